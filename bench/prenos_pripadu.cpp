/*
 * Generates a deterministic XML transfer for the benchmark: code lists, an address book, records
 * shared by cases, then one element per case holding its nested records and acts. A buffered
 * writer keeps a stack of the table records currently open, so each column name is turned into the
 * element name of the table on top, and it writes to the file each time its buffer passes one
 * mebibyte. Every record id comes from one formula over table index, case and ordinal, so a
 * reference such as a post link or an envelope's addressee is computed directly, as long as both
 * sides use the same pocty counts. Each section seeds its own generator, so extra draws in one
 * section do not shift the values of another.
 */
#include "bench/prenos_pripadu.h"

#include "transfer/prenos_model.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Deterministic numbers (splitmix64): the same transfer every time.
class TNahoda {
public:
    explicit TNahoda(std::uint64_t iSemienko) : FStav(iSemienko) {}
    // Each call advances the state by a fixed odd constant and scrambles it with two
    // multiply-xorshift rounds, so a given seed always yields the same sequence.
    std::uint64_t dalsie()
    {
        std::uint64_t z = (FStav += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Reduces a draw modulo n, giving 0 to n-1; n must be positive, since a zero modulus is
    // undefined.
    int pod(int n) { return int(dalsie() % std::uint64_t(n)); }
    // True when a draw in 0..99 falls below iPercent: sanca(70) is true for draws 0 to 69.
    bool sanca(int iPercent) { return pod(100) < iPercent; }
    // Picks one entry by a drawn index from a fixed-size list; the pointer stays valid because the
    // lists hold string literals.
    template <std::size_t N> const char* vyber(const std::array<const char*, N>& iZoznam)
    {
        return iZoznam[std::size_t(pod(int(N)))];
    }

private:
    std::uint64_t FStav;
};

// Fixed pools of names, places and texts that the generators draw from to fill text columns.
const std::array<const char*, 24> Priezviska = {"Nováková", "Horváth", "Kováč",   "Baláž",  "Tóth",   "Varga",
                                                "Molnár",   "Lukáč",   "Šimko",   "Čierny", "Ďurica", "Ľupták",
                                                "Žilinský", "Kráľ",    "Mráz",    "Polák",  "Hudec",  "Benková",
                                                "Gajdoš",   "Kollár",  "Marková", "Urban",  "Vlček",  "Oravec"};
const std::array<const char*, 16> Mena = {"Ján",     "Mária",    "Peter",  "Eva",  "Jozef", "Anna",  "Michal", "Zuzana",
                                          "Ľubomír", "Katarína", "Štefan", "Jana", "Tomáš", "Lucia", "Dušan",  "Ivana"};
const std::array<const char*, 12> Mesta = {"Bratislava", "Košice", "Prešov",  "Žilina", "Nitra",  "Banská Bystrica",
                                           "Trnava",     "Martin", "Trenčín", "Poprad", "Zvolen", "Považská Bystrica"};
const std::array<const char*, 10> Ulice = {"Hlavná",   "Štúrova", "Mierová",      "Záhradná", "Školská",
                                           "Nábrežie", "Lipová",  "Kpt. Nálepku", "Dlhá",     "Šafárikova"};
const std::array<const char*, 8> Firmy = {"Stavby", "Obchod",  "Doprava", "Služby",
                                          "Agro",   "Reality", "Energia", "Textil"};
const std::array<const char*, 12> Predmety = {"Upovedomenie o začatí exekúcie",
                                              "Exekučný príkaz na zrážky zo mzdy",
                                              "Výzva na zaplatenie",
                                              "Žiadosť o súčinnosť",
                                              "Upovedomenie o spôsobe vykonania exekúcie",
                                              "Príkaz na úhradu trov",
                                              "Oznámenie o zastavení exekúcie",
                                              "Súpis hnuteľných vecí",
                                              "Dražobná vyhláška",
                                              "Vyúčtovanie trov exekúcie",
                                              "Potvrdenie o doručení",
                                              "Odpoveď banky"};
const std::array<const char*, 6> Poznamky = {"bez poznámky",      "urgovať do konca mesiaca", "povinný nereaguje",
                                             "dohodnuté splátky", "čaká na rozhodnutie súdu", "overiť adresu"};

// One table's ids fill a block of a billion and one case's a block of ten million, so up to 100
// cases fit per table and ordinals must stay below ten million for ids to stay unique.
constexpr qint64 BlokTabulky = 1'000'000'000, BlokSpisu = 10'000'000;

// Identifiers by table, case and ordinal; acts take the block after the last table.
qint64 id(int iTab, int iSpis, qint64 n)
{
    // Example: table index 2, case 3, ordinal 5 gives 3,000,000,000 + 30,000,000 + 6 =
    // 3,030,000,006; ordinal 0 maps to the block start plus 1.
    return qint64(iTab + 1) * BlokTabulky + qint64(iSpis) * BlokSpisu + n + 1;
}
// Tables by name, remembered by the address of the name's literal: names are asked in every loop.
int tab(const char* iNazov)
{
    // Keyed by pointer, not by content, so only calls passing the same literal hit the cache;
    // another pointer to equal text falls back to the strcmp search and adds its own entry.
    static std::unordered_map<const char*, int> zname;
    if (const auto z = zname.find(iNazov); z != zname.end()) return z->second;
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (std::strcmp(PrenosTabulky[t].Tabulka, iNazov) == 0) return zname[iNazov] = t;
    // An unknown table name throws, which stops the whole write through ZapisPrenosPripadu.
    throw std::runtime_error(std::string("no table ") + iNazov);
}

// Records as XML elements, columns named by their database names.
class TXml {
public:
    // One map per transfer table caches column element names; the file is truncated on open and a
    // failed open throws.
    explicit TXml(const QString& iCesta) : FSubor(iCesta), FStlpce(PocetPrenosTabuliek)
    {
        if (!FSubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write " + iCesta.toStdString());
        // Reserving twice the flush threshold keeps appends from reallocating between flushes in
        // the usual case.
        FBuffer.reserve(1 << 21);
    }
    // Writes what is still buffered when the writer goes out of scope, so the last partial
    // mebibyte reaches the file.
    ~TXml() { vyprazdni(); }

    void text(std::string_view iText)
    {
        FBuffer.append(iText);
        // Flushes once the buffer exceeds 1 MiB, bounding it to about that much plus the last
        // appended piece.
        if (FBuffer.size() > (1u << 20)) vyprazdni();
    }
    // Pushes the table before writing the opening tag; later hodnota calls resolve columns against
    // the table on top, so a nested record such as OBALKY2 inside OBALKY switches the column set
    // until koniec pops it.
    void zaciatok(int iTab, qint64 iJedin)
    {
        FZasobnik.push_back(iTab);
        text("<");
        text(PrenosTabulky[iTab].Element);
        text(" id=\"");
        text(std::to_string(iJedin));
        text("\">");
    }
    // Closes the innermost open record with its table's element name; each call must pair with an
    // earlier zaciatok.
    void koniec()
    {
        text("</");
        text(PrenosTabulky[FZasobnik.back()].Element);
        text(">\n");
        FZasobnik.pop_back();
    }
    // Writes an element whose name is given directly, with no column lookup; acts use it, since
    // their element names are not among the table columns.
    void element(const char* iElement, std::string_view iHodnota)
    {
        text("<");
        text(iElement);
        text(">");
        // Escapes &, < and > byte by byte; every other byte, including UTF-8 multibyte sequences,
        // is copied as it is.
        for (char c : iHodnota) {
            switch (c) {
            case '&': text("&amp;"); break;
            case '<': text("&lt;"); break;
            case '>': text("&gt;"); break;
            default: FBuffer.push_back(c);
            }
        }
        text("</");
        text(iElement);
        text(">");
    }
    void hodnota(const char* iStlpec, std::string_view iHodnota) { element(elementStlpca(iStlpec), iHodnota); }
    void hodnota(const char* iStlpec, qint64 iHodnota) { hodnota(iStlpec, std::string_view(std::to_string(iHodnota))); }
    void hodnota(const char* iStlpec, double iHodnota)
    {
        char b[32];
        // Always two decimals: 1.2 + 37/100.0 is written as 1.57.
        std::snprintf(b, sizeof b, "%.2f", iHodnota);
        hodnota(iStlpec, std::string_view(b));
    }
    // Days from 1 January 2015.
    void datum(const char* iStlpec, int iDen) { hodnota(iStlpec, std::string_view(datumText(iDen))); }
    void datumCas(const char* iStlpec, int iDen, int iMinuta)
    {
        char b[16];
        // The minute count is split into hours and minutes with hours wrapped modulo 24: 1439
        // gives T23:59:00 and 1500 gives T01:00:00.
        std::snprintf(b, sizeof b, "T%02d:%02d:00", iMinuta / 60 % 24, iMinuta % 60);
        hodnota(iStlpec, std::string_view(datumText(iDen) + b));
    }
    // Negative day counts give days before the base day, which birth dates use.
    static std::string datumText(int iDen)
    {
        return QDate(2015, 1, 1).addDays(iDen).toString(Qt::ISODate).toStdString();
    }

private:
    // Needs an open record; searches the current table's slice of PrenosStlpce, from PrvyStlpec
    // for PocetStlpcov entries, caches the hit by the literal's address, and throws naming table
    // and column when the slice lacks it.
    const char* elementStlpca(const char* iStlpec)
    {
        const int t = FZasobnik.back();
        auto& zname = FStlpce[std::size_t(t)];
        if (const auto z = zname.find(iStlpec); z != zname.end()) return z->second;
        const TPrenosTabulka& pt = PrenosTabulky[t];
        for (int c = pt.PrvyStlpec; c < pt.PrvyStlpec + pt.PocetStlpcov; ++c)
            if (std::strcmp(PrenosStlpce[c].Stlpec, iStlpec) == 0) return zname[iStlpec] = PrenosStlpce[c].Element;
        throw std::runtime_error(std::string("no column ") + pt.Tabulka + "." + iStlpec);
    }
    // A short write throws; the buffer is cleared only after a complete write.
    void vyprazdni()
    {
        if (FSubor.write(FBuffer.data(), qint64(FBuffer.size())) != qint64(FBuffer.size()))
            throw std::runtime_error("cannot write " + FSubor.fileName().toStdString());
        FBuffer.clear();
    }

    QFile FSubor;
    std::string FBuffer;
    // Table indexes of the records currently open, innermost last.
    std::vector<int> FZasobnik;
    // Column elements by the address of the column name's literal.
    std::vector<std::unordered_map<const char*, const char*>> FStlpce;
};

// How many records of each kind a case gets.
struct TPocty {
    // Counts per case: documents, post items, acts, and one shared count for every other kind of
    // record.
    int dokumenty, posta, ukony, ostatne;
};

TPocty pocty(const TTvarPrenosu& iTvar, int iSpis)
{
    // Case 0 is the large case and takes the configured counts unchanged.
    if (iSpis == 0) return {iTvar.Dokumenty, iTvar.Posta, iTvar.Ukony, iTvar.Ostatne};
    // Other cases get a hundredth, at least 1: with defaults 20000 documents give 200 and 1000
    // other records give 10, while 50 would give 1.
    auto maly = [](int n) { return std::max(1, n / 100); };
    return {maly(iTvar.Dokumenty), maly(iTvar.Posta), maly(iTvar.Ukony), maly(iTvar.Ostatne)};
}

struct TCiselniky {
    // Code-list sizes; references into a list draw an ordinal below its count, so these must equal
    // the number of records zapisCiselniky writes.
    static constexpr int Uzivatelia = 20, Stavy = 5, Sablony = 20, Tituly = 5, Druhy = 5, Poznamky = 5, TypyPriloh = 5,
                         Staty = 5, Schranky = 100;
};

std::string meno(TNahoda& n)
{
    return std::string(n.vyber(Priezviska)) + " " + n.vyber(Mena);
}

void zapisCiselniky(TXml& x)
{
    // Seed 1 belongs to the code lists alone; all code-list ids sit in case block 0.
    TNahoda n(1);
    x.text("<Ciselniky>\n");
    struct TZoznam {
        const char* tabulka;
        const char* stlpec;
        int pocet;
        const char* predpona;
    };
    const TZoznam zoznamy[] = {
        {"STAVY_EK", "NAZOV", TCiselniky::Stavy, "Stav konania "},
        {"SABLONY", "NAZOV", TCiselniky::Sablony, "Šablóna písomnosti "},
        {"EX_TIT", "NAZOV", TCiselniky::Tituly, "Exekučný titul druhu "},
        {"DRUHY_ZASIELOK", "NAZOV", TCiselniky::Druhy, "Doporučená zásielka "},
        {"DORUCENKA_POZNAMKA", "NAZOV", TCiselniky::Poznamky, "Adresát neznámy "},
        {"PRILOHY_TYPY", "NAZOV", TCiselniky::TypyPriloh, "Príloha typu "},
        {"STATY", "NAZOV", TCiselniky::Staty, "Štát "},
    };
    for (int i = 0; i < TCiselniky::Uzivatelia; ++i) {
        x.zaciatok(tab("UZIVATELIA"), id(tab("UZIVATELIA"), 0, i));
        x.hodnota("UZIVATEL", meno(n));
        x.hodnota("PLATNY", qint64(1));
        x.koniec();
    }
    // Each listed table gets pocet records whose one named column holds the prefix plus a number
    // counted from 1.
    for (const TZoznam& z : zoznamy)
        for (int i = 0; i < z.pocet; ++i) {
            x.zaciatok(tab(z.tabulka), id(tab(z.tabulka), 0, i));
            x.hodnota(z.stlpec, std::string(z.predpona) + std::to_string(i + 1));
            x.koniec();
        }
    for (int i = 0; i < TCiselniky::Schranky; ++i) {
        x.zaciatok(tab("ARDACO_EDESK_INFO"), id(tab("ARDACO_EDESK_INFO"), 0, i));
        x.hodnota("GENERAL_DATA_URI", "ico://sk/" + std::to_string(30000000 + i));
        x.hodnota("NAZOV_UPLNY", std::string(n.vyber(Firmy)) + " " + n.vyber(Priezviska) + " a.s.");
        x.koniec();
    }
    x.text("</Ciselniky>\n");
}

// These helpers draw an existing id from case block 0 of a table, so references land inside what
// the earlier sections wrote when the counts agree.
qint64 subjekt(TNahoda& n, const TTvarPrenosu& t)
{
    return id(tab("ADRESAR"), 0, n.pod(t.Subjekty));
}
qint64 uzivatel(TNahoda& n)
{
    return id(tab("UZIVATELIA"), 0, n.pod(TCiselniky::Uzivatelia));
}
qint64 zoCiselnika(TNahoda& n, const char* iTabulka, int iPocet)
{
    return id(tab(iTabulka), 0, n.pod(iPocet));
}

void zapisAdresar(TXml& x, const TTvarPrenosu& t)
{
    // Seed 2 belongs to the address book.
    TNahoda n(2);
    const int adresar = tab("ADRESAR");
    x.text("<Adresar>\n");
    for (int i = 0; i < t.Subjekty; ++i) {
        x.zaciatok(adresar, id(adresar, 0, i));
        // Every fifth subject (i = 0, 5, 10, …) is a firm with ICO and DIC; the rest are persons
        // with a birth number and birth date.
        const bool firma = i % 5 == 0;
        const std::string m = firma ? std::string(n.vyber(Firmy)) + " " + n.vyber(Priezviska) + " s.r.o." : meno(n);
        x.hodnota("MENO", m);
        x.hodnota("NAZOV_UPLNY", m);
        x.hodnota("ULICA", n.vyber(Ulice));
        x.hodnota("ORIENTACNE_CISLO", std::to_string(1 + n.pod(120)));
        x.hodnota("ADRESA1", std::string(n.vyber(Ulice)) + " " + std::to_string(1 + n.pod(120)));
        x.hodnota("PSC", std::to_string(80000 + n.pod(19999)));
        x.hodnota("MESTO", n.vyber(Mesta));
        x.hodnota("STAT", zoCiselnika(n, "STATY", TCiselniky::Staty));
        // Firms get legal-form codes 2 to 5, persons 1.
        x.hodnota("PRAVNA_FORMA", qint64(firma ? 2 + n.pod(4) : 1));
        x.hodnota("PLATNY", qint64(n.sanca(90)));
        if (firma) {
            x.hodnota("ICO", std::to_string(30000000 + n.pod(9999999)));
            x.hodnota("DIC", std::to_string(2020000000 + n.pod(99999999)));
        } else {
            x.hodnota("RODNE_CISLO", std::to_string(500101 + n.pod(400000)) + "/" + std::to_string(1000 + n.pod(8999)));
            // Birth dates fall up to 25000 days before the base day.
            x.datum("DATUM_NARODENIA", -n.pod(25000));
        }
        if (n.sanca(10)) x.hodnota("POZNAMKA", n.vyber(Poznamky));
        // UID runs from 1 to Subjekty in record order.
        x.hodnota("UID", qint64(i + 1));
        x.koniec();
    }
    x.text("</Adresar>\n");
}

void zapisSpolocne(TXml& x, const TTvarPrenosu& t)
{
    // Shared records are written before the cases; the per-case loop uses the same pocty counts as
    // zapisSpis, so the ids written here are the ones each case links to.
    TNahoda n(3);
    const int posta = tab("POSTA"), obalky = tab("OBALKY"), obalky2 = tab("OBALKY2"), spravy = tab("ARDACO_MESSAGES");
    const int emaily = tab("EMAIL_MESSAGES"), jazdy = tab("JAZDY"), prilohy = tab("PRILOHY"), bin = tab("PRILOHY_BIN");
    const int naVedomie = tab("NA_VEDOMIE");
    x.text("<SpolocneZaznamy>\n");
    // Runs MaleSpisy + 1 times; s = 0 is the large case.
    for (int s = 0; s <= t.MaleSpisy; ++s) {
        const TPocty p = pocty(t, s);
        for (int i = 0; i < p.posta; ++i) {
            x.zaciatok(posta, id(posta, s, i));
            x.datum("DATUM", 2000 + n.pod(1500));
            x.hodnota("PREDMET", n.vyber(Predmety));
            // About 70% of post items refer to a subject; the rest carry only a name.
            if (n.sanca(70)) x.hodnota("ADRESAR", subjekt(n, t));
            else x.hodnota("NAZOV_UPLNY", meno(n));
            x.hodnota("CISLO", qint64(i + 1));
            x.koniec();
        }
        for (int i = 0; i < p.ostatne; ++i) {
            x.zaciatok(obalky, id(obalky, s, i));
            x.hodnota("CISLO_BALICKA", qint64(1000 + i));
            x.hodnota("ZAUCTOVANA", qint64(n.sanca(50)));
            x.hodnota("DRUH_ZASIELKY", zoCiselnika(n, "DRUHY_ZASIELOK", TCiselniky::Druhy));
            x.hodnota("CENA", 1.2 + n.pod(500) / 100.0);
            x.hodnota("POPIS_OBALKY", n.vyber(Predmety));
            if (n.sanca(50)) x.hodnota("ADRESAR", subjekt(n, t));
            x.hodnota("RIADOK1", meno(n));
            x.hodnota("RIADOK2", std::string(n.vyber(Ulice)) + " " + std::to_string(1 + n.pod(99)));
            x.hodnota("RIADOK3", n.vyber(Mesta));
            x.hodnota("CIAROVY_KOD", "RR" + std::to_string(100000000 + i) + "SK");
            x.datum("DATUM_ODOSLANIA", 2000 + n.pod(1500));
            if (n.sanca(60)) x.datum("DATUM_DORUCENIA", 2010 + n.pod(1500));
            if (n.sanca(20))
                x.hodnota("DORUCENKA_POZNAMKA", zoCiselnika(n, "DORUCENKA_POZNAMKA", TCiselniky::Poznamky));
            // Addressed to a document's addressee of the same case.
            x.zaciatok(obalky2, id(obalky2, s, i));
            // zapisDokumenty writes one NA_VEDOMIE record per document of the case, so any ordinal
            // below p.dokumenty names an existing one.
            x.hodnota("NA_VEDOMIE", id(naVedomie, s, n.pod(p.dokumenty)));
            x.koniec();
            // Two closes: first the nested OBALKY2 record, then its OBALKY record.
            x.koniec();
        }
        // Messages and e-mails each get half of the other-record count, the same halves the _SPISY
        // link tables use in zapisSpis.
        for (int i = 0; i < p.ostatne / 2; ++i) {
            x.zaciatok(spravy, id(spravy, s, i));
            x.hodnota("UID", qint64(i + 1));
            x.datumCas("RECEIVED", 2000 + n.pod(1500), n.pod(1440));
            x.datumCas("CREATED", 2000 + n.pod(1500), n.pod(1440));
            // Sender numbers range over 20 more values than the 100 boxes written in
            // zapisCiselniky, so some senders match no box.
            x.hodnota("SENDER_ID", "ico://sk/" + std::to_string(30000000 + n.pod(TCiselniky::Schranky + 20)));
            if (n.sanca(70)) x.hodnota("MESSAGE_SUBJECT", n.vyber(Predmety));
            x.hodnota("MESSAGE_TYPE_ID", qint64(1 + n.pod(5)));
            x.hodnota("SENDER_REFERENCE", "EX " + std::to_string(s + 1) + "/2024");
            x.hodnota("RECIPIENT_REFERENCE", std::to_string(n.pod(100000)));
            x.koniec();
        }
        for (int i = 0; i < p.ostatne / 2; ++i) {
            x.zaciatok(emaily, id(emaily, s, i));
            x.hodnota("UID", qint64(i + 1));
            x.datumCas("RECEIVED", 2000 + n.pod(1500), n.pod(1440));
            x.hodnota("SENDER", std::string("podatelna@") + n.vyber(Firmy) + ".sk");
            x.hodnota("RECIPIENT", "exekutor@urad.sk");
            x.hodnota("MESSAGE_SUBJECT", n.vyber(Predmety));
            x.koniec();
        }
        // Trips get a fifth of the count but at least one, the same count JAZDY_SPISY links to.
        for (int i = 0; i < std::max(1, p.ostatne / 5); ++i) {
            x.zaciatok(jazdy, id(jazdy, s, i));
            x.datum("DATUM", 2000 + n.pod(1500));
            x.hodnota("UCEL", std::string("Súpis majetku - ") + n.vyber(Mesta));
            x.hodnota("VODIC", meno(n));
            x.koniec();
        }
        for (int i = 0; i < p.ostatne; ++i) {
            x.zaciatok(prilohy, id(prilohy, s, i));
            x.hodnota("ADRESAR", subjekt(n, t));
            x.datum("DATUM", 2000 + n.pod(1500));
            x.hodnota("POPIS", n.vyber(Predmety));
            x.hodnota("PRILOHY_TYPY", zoCiselnika(n, "PRILOHY_TYPY", TCiselniky::TypyPriloh));
            // Even i gets one binary record, odd i gets two.
            for (int k = 0; k < 1 + i % 2; ++k) {
                // Ordinals 2i and 2i+1 give each attachment its own pair, so ids never collide: i
                // = 3 uses 6 and 7.
                x.zaciatok(bin, id(bin, s, 2 * i + k));
                x.hodnota("VELKOST", qint64(1000 + n.pod(100000)));
                x.koniec();
            }
            x.koniec();
        }
    }
    x.text("</SpolocneZaznamy>\n");
}

// Acts are written as plain elements inside the open SPISY record; element() bypasses the record
// stack, so no table lookup takes place.
void zapisUkony(TXml& x, const TTvarPrenosu& t, int s, const TPocty& p, TNahoda& n)
{
    const int dokumenty = tab("DOKUMENTY"), rucne = tab("UKONY");
    const std::string cislo = "EX " + std::to_string(s + 1) + "/2024";
    x.text("<Ukony>\n");
    for (int i = 0; i < p.ukony; ++i) {
        x.text("<Ukon id=\"");
        // Acts take the id block of the table index just past the last transfer table.
        x.text(std::to_string(id(PocetPrenosTabuliek, s, i)));
        x.text("\">");
        // Half stand for documents, a quarter for hand-written acts, the rest for inquiries the export
        // does not carry (their source is looked for and not found).
        const int druh = i % 4;
        static const char* const Typy[] = {"D", "D", "U", "B"};
        x.element("Typ", Typy[druh]);
        x.element("TypId", std::to_string(1 + n.pod(40)));
        x.element("Datum", TXml::datumText(2000 + n.pod(1500)));
        x.element("Predmet", n.vyber(Predmety));
        const qint64 adresat = subjekt(n, t);
        x.element("Adresat", std::to_string(adresat));
        x.element("AdresatNazov", meno(n));
        const bool sledovat = n.sanca(60);
        x.element("SledovatDorucenie", sledovat ? "1" : "0");
        if (sledovat) x.element("DatumDorucenia", TXml::datumText(2010 + n.pod(1500)));
        x.element("Pozitiv", n.sanca(30) ? "1" : "0");
        x.element("Archiv", n.sanca(10) ? "1" : "0");
        // Document acts refer to an existing DOKUMENTY id, hand-written acts to one of the case's
        // max(1, o/2) UKONY records, and the rest to an SCB id with the act's ordinal; for example
        // i = 6 gives druh 2, type "U" and a UKONY reference.
        if (druh < 2) x.element("ZdrojDokument", std::to_string(id(dokumenty, s, n.pod(p.dokumenty))));
        else if (druh == 2) x.element("ZdrojId", std::to_string(id(rucne, s, n.pod(std::max(1, p.ostatne / 2)))));
        else x.element("ZdrojId", std::to_string(id(tab("SCB"), s, i)));
        // The case reference uses block 0 with the case number as ordinal, the id zapisSpis gives
        // the case.
        x.element("Spis", std::to_string(id(tab("SPISY"), 0, s)));
        x.element("SpisCisloText", cislo);
        x.element("Suvisiaci", "0");
        x.text("</Ukon>\n");
    }
    x.text("</Ukony>\n");
}

// Writes inside the open SPISY record and continues the case's own generator sequence.
void zapisDokumenty(TXml& x, const TTvarPrenosu& t, int s, const TPocty& p, TNahoda& n)
{
    const int dokumenty = tab("DOKUMENTY"), naVedomie = tab("NA_VEDOMIE"), podpisane = tab("DOKUMENTY_SIGNED");
    for (int i = 0; i < p.dokumenty; ++i) {
        x.zaciatok(dokumenty, id(dokumenty, s, i));
        x.hodnota("PREDMET", n.vyber(Predmety));
        x.hodnota("URAD", subjekt(n, t));
        x.hodnota("VYTVORIL", uzivatel(n));
        x.hodnota("SABLONA", zoCiselnika(n, "SABLONY", TCiselniky::Sablony));
        x.datum("DATUM", 2000 + n.pod(1500));
        x.hodnota("PC", qint64(i + 1));
        x.hodnota("INTERNY", qint64(i % 7 == 0));
        // Each document nests exactly one NA_VEDOMIE record with the same ordinal, which the
        // OBALKY2 references rely on.
        x.zaciatok(naVedomie, id(naVedomie, s, i));
        x.hodnota("ADRESAR", subjekt(n, t));
        x.hodnota("HLAVNY", qint64(1));
        x.datum("DATUM", 2000 + n.pod(1500));
        x.hodnota("CIAROVY_KOD", "RR" + std::to_string(200000000 + i) + "SK");
        x.koniec();
        // Every fourth document (i = 0, 4, 8, …) nests a signed record.
        if (i % 4 == 0) {
            x.zaciatok(podpisane, id(podpisane, s, i));
            x.hodnota("IS_SIGNED", qint64(1));
            x.koniec();
        }
        // Closes the document only after its nested records.
        x.koniec();
    }
}

void zapisSpis(TXml& x, const TTvarPrenosu& t, int s)
{
    // Each case has its own seed, 100 + s, so no case's values depend on another case's draws.
    TNahoda n(100 + std::uint64_t(s));
    const TPocty p = pocty(t, s);
    const int spisy = tab("SPISY");
    x.zaciatok(spisy, id(spisy, 0, s));
    x.hodnota("CISLO_TEXT", "EX " + std::to_string(s + 1) + "/2024");
    x.hodnota("OPRAVNENY", subjekt(n, t));
    x.hodnota("POVINNY", subjekt(n, t));
    x.hodnota("STAV_EK", zoCiselnika(n, "STAVY_EK", TCiselniky::Stavy));
    x.hodnota("PRIDELENY", uzivatel(n));
    x.hodnota("VYBAVENY", qint64(0));
    x.hodnota("POZNAMKA_SHORT", n.vyber(Poznamky));
    // Registration days rise with the case number: 1800 + s days after the base day.
    x.datum("ZAEVIDOVANE", 1800 + s);
    zapisDokumenty(x, t, s, p, n);

    // Writes iPocet records of one table with ids from this case's block; iHodnoty fills each, and
    // its hodnota calls resolve against this table because it is on top of the stack.
    auto zaznamy = [&](const char* iTabulka, int iPocet, auto&& iHodnoty) {
        const int tb = tab(iTabulka);
        for (int i = 0; i < iPocet; ++i) {
            x.zaciatok(tb, id(tb, s, i));
            iHodnoty(i);
            x.koniec();
        }
    };
    const int o = p.ostatne;
    // Links every POSTA record of the case in order, since both sides use p.posta.
    zaznamy("POSTA_SPISY", p.posta, [&](int i) {
        x.hodnota("POSTA", id(tab("POSTA"), s, i));
        x.hodnota("CISLO", qint64(i + 1));
    });
    zaznamy("POKLADNA", o, [&](int i) {
        x.datum("DATUM", 2000 + n.pod(1500));
        x.datum("DATUM_ZAUCTOVANIA", 2000 + n.pod(1500));
        x.hodnota("DRUH_DOKLADU", i % 2 ? "PPD" : "VPD");
        x.hodnota("DOKLAD_CISLO", qint64(i + 1));
        x.hodnota("OPERACIA_TEXT", "Úhrada pohľadávky");
        x.hodnota("POPIS", n.vyber(Predmety));
        x.hodnota("SADZBA_DPH", 20.0);
        x.hodnota("PRIJEM_ZAKLAD", n.pod(100000) / 100.0);
        x.hodnota("PRIJEM_DPH", n.pod(20000) / 100.0);
        x.hodnota("PRIJEM", n.pod(120000) / 100.0);
        x.hodnota("OSTATNE", n.pod(1000) / 100.0);
        if (i % 10 == 0) x.hodnota("ZOBRAZIT", qint64(1));
    });
    zaznamy("ARDACO_MESSAGES_SPISY", o / 2,
            [&](int i) { x.hodnota("ARDACO_MESSAGES", id(tab("ARDACO_MESSAGES"), s, i)); });
    // Each outbox record nests one file record with the same ordinal.
    zaznamy("ARDACO_OUTBOX", o / 2, [&](int i) {
        x.datumCas("CREATED", 2000 + n.pod(1500), n.pod(1440));
        x.hodnota("ADRESAR", subjekt(n, t));
        x.hodnota("MESSAGE_SUBJECT", n.vyber(Predmety));
        x.hodnota("SENDER_REFERENCE", "EX " + std::to_string(s + 1) + "/2024");
        x.hodnota("STAV", qint64(1 + n.pod(4)));
        const int subory = tab("ARDACO_OUTBOX_FILES");
        x.zaciatok(subory, id(subory, s, i));
        x.hodnota("FILENAME", "priloha.pdf");
        x.koniec();
    });
    zaznamy("EMAIL_MESSAGES_SPISY", o / 2,
            [&](int i) { x.hodnota("EMAIL_MESSAGES", id(tab("EMAIL_MESSAGES"), s, i)); });
    zaznamy("EMAIL_OUTBOX", o / 2, [&](int) {
        x.datumCas("CREATED", 2000 + n.pod(1500), n.pod(1440));
        x.hodnota("ADRESAR", subjekt(n, t));
        x.hodnota("MESSAGE_SUBJECT", n.vyber(Predmety));
        x.hodnota("FILES_COUNT", qint64(1 + n.pod(3)));
        x.hodnota("FILES_SIZE", qint64(n.pod(5000000)));
        x.hodnota("STAV", qint64(1 + n.pod(3)));
    });
    zaznamy("SMS", o, [&](int) {
        x.hodnota("ADRESAR", subjekt(n, t));
        x.datumCas("DATUM", 2000 + n.pod(1500), n.pod(1440));
        x.hodnota("PRIJEMCA", "+42190" + std::to_string(1000000 + n.pod(8999999)));
        x.hodnota("SPRAVA", std::string("Vážený klient, ") + n.vyber(Predmety) + ". " + n.vyber(Poznamky));
        x.hodnota("STAV", qint64(n.pod(4)));
    });
    zaznamy("DENNIK", o, [&](int) {
        x.datum("DATUM", 2000 + n.pod(1500));
        x.hodnota("PREDMET", n.vyber(Poznamky));
        x.hodnota("VYBAVUJE", uzivatel(n));
        x.hodnota("VYBAVENE", qint64(n.sanca(50)));
    });
    zaznamy("NASTENKA", o / 2, [&](int) {
        x.datumCas("DATUM", 2000 + n.pod(1500), n.pod(1440));
        x.hodnota("POVINNY", subjekt(n, t));
        x.hodnota("PREDMET", n.vyber(Predmety));
    });
    zaznamy("ADRESAR_NAVSTEVY", o / 2, [&](int) {
        x.hodnota("TYP", qint64(1 + n.pod(3)));
        x.hodnota("ADRESAR", subjekt(n, t));
        x.datumCas("DATUM_OD", 2000 + n.pod(1500), n.pod(1440));
        x.hodnota("OBSAH", n.vyber(Poznamky));
        x.hodnota("UZIVATEL", uzivatel(n));
    });
    // Iterates over literal pointers, so tab's pointer-keyed cache still hits on later calls.
    for (const char* ucastnici : {"SPISY_POV", "SPISY_OPR"})
        zaznamy(ucastnici, std::max(1, o / 5), [&](int) { x.hodnota("ADRESAR", subjekt(n, t)); });
    zaznamy("ROZSUDKY", std::max(1, o / 5), [&](int i) {
        x.hodnota("TYP", zoCiselnika(n, "EX_TIT", TCiselniky::Tituly));
        x.datum("DATUM", 2000 + n.pod(1500));
        x.hodnota("ADRESAR", subjekt(n, t));
        x.hodnota("VYDAL", "Okresný súd");
        x.hodnota("CISLO", std::to_string(i + 1) + "C/" + std::to_string(10 + i % 10) + "/2019");
    });
    zaznamy("ROZHODNUTIA_SUDOV", std::max(1, o / 5), [&](int i) {
        x.datum("DATUM_VYDANIA", 2000 + n.pod(1500));
        x.hodnota("NAZOV", "Uznesenie");
        x.hodnota("ADRESAR", subjekt(n, t));
        x.hodnota("CISLO", std::to_string(i + 1) + "Er/" + std::to_string(i % 99) + "/2020");
    });
    zaznamy("KALENDAR", o, [&](int i) {
        x.hodnota("CISLO", qint64(i + 1));
        x.hodnota("POVINNY", subjekt(n, t));
        x.datum("DATUM", 2000 + i);
        x.hodnota("SUMA", 50.0 + n.pod(10000) / 100.0);
    });
    zaznamy("JAZDY_SPISY", std::max(1, o / 5), [&](int i) {
        x.hodnota("JAZDA", id(tab("JAZDY"), s, i));
        x.hodnota("PERCENTO", qint64(100));
        x.hodnota("SUMA", n.pod(10000) / 100.0);
    });
    zaznamy("PREDAJ", o / 2, [&](int) {
        x.datum("DATUM", 2000 + n.pod(1500));
        x.hodnota("NAZOV", std::string("Osobné motorové vozidlo, ") + n.vyber(Mesta));
        x.hodnota("PREDANE", qint64(n.sanca(30)));
        x.hodnota("VYBAVUJE", uzivatel(n));
        x.hodnota("VLASTNIK", subjekt(n, t));
    });
    // Links attachments 0 to o-1, the same count zapisSpolocne writes to PRILOHY.
    zaznamy("PRILOHY_SPISY", o, [&](int i) { x.hodnota("PRILOHA", id(tab("PRILOHY"), s, i)); });
    // These are the records hand-written acts in zapisUkony refer to, hence the same max(1, o/2).
    zaznamy("UKONY", std::max(1, o / 2), [&](int) {
        x.hodnota("PREDMET", n.vyber(Predmety));
        x.datum("DATUM", 2000 + n.pod(1500));
        x.hodnota("ADRESAR", subjekt(n, t));
    });
    // Acts come last, still inside the case record that the following koniec closes.
    zapisUkony(x, t, s, p, n);
    x.koniec();
}

} // namespace

// The same id zapisSpis writes for case 0.
qint64 JedinVelkehoSpisu()
{
    return id(tab("SPISY"), 0, 0);
}

void ZapisPrenosPripadu(const QString& iCesta, const TTvarPrenosu& iTvar)
{
    // The writer flushes on destruction when this function returns; a failure to open or write
    // throws std::runtime_error.
    TXml x(iCesta);
    x.text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">\n");
    // Sections go in reference order: code lists and address book first, then shared records, then
    // the cases that refer to all of them.
    zapisCiselniky(x);
    zapisAdresar(x, iTvar);
    zapisSpolocne(x, iTvar);
    x.text("<Spisy>\n");
    for (int s = 0; s <= iTvar.MaleSpisy; ++s) zapisSpis(x, iTvar, s);
    x.text("</Spisy>\n</PrenosSpisov>\n");
}
