// Nacitaj: one streaming pass over a transfer file into the store's tables.
#include "store/overovanie_suborov.h"
#include "store/platforma_suborov.h"
#include "store/rozpocet_pamate.h"
#include "store/smerovanie.h"
#include "store/struktura_tabuliek.h"
#include "store/viewer_data.h"
#include "store/zapis_tabuliek.h"
#include "transfer/prenos_hodnoty.h"
#include "transfer/prenos_subor.h"
#include "transfer/skratenie.h"
#include "transfer/xml_citac.h"

#include <QFileInfo>
#include <array>
#include <deque>
#include <optional>

namespace {

const QString Neuplny = QStringLiteral("Súbor XML je neúplný.");

QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The "id" attribute as a 64-bit integer; 0 when absent or not an integer.
qint64 identifikator(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool zaporne = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) zaporne = s[i++] == '-';
    if (i == s.size()) return 0;
    constexpr quint64 desatina = quint64(std::numeric_limits<qint64>::max()) / 10;
    const unsigned poslednaCifra = zaporne ? 8 : 7;
    quint64 h = 0;
    for (; i < s.size(); ++i) {
        const unsigned d = unsigned(static_cast<unsigned char>(s[i])) - unsigned('0');
        if (d > 9 || h > desatina || (h == desatina && d > poslednaCifra)) return 0;
        h = h * 10 + d;
    }
    return zaporne ? qint64(0 - h) : qint64(h);
}

// Why the file cannot be read, in the user's words rather than the system's. Only a regular file is
// read: a FIFO would hold the window until something writes into it, a device never ends.
QString PrecoSaNedaOtvorit(const QString& iSubor, TDruhCesty iDruh, const QString& iChyba)
{
    switch (iDruh) {
    case TDruhCesty::Priecinok: return QStringLiteral("%1 je priečinok, nie súbor.").arg(iSubor);
    case TDruhCesty::Rura: return QStringLiteral("%1 je pomenovaná rúra (FIFO), nie súbor.").arg(iSubor);
    case TDruhCesty::Zariadenie: return QStringLiteral("%1 je zariadenie, nie súbor.").arg(iSubor);
    case TDruhCesty::Soket: return QStringLiteral("%1 je soket, nie súbor.").arg(iSubor);
    case TDruhCesty::Iny: return QStringLiteral("%1 nie je obyčajný súbor.").arg(iSubor);
    case TDruhCesty::Nic:
    case TDruhCesty::Subor: break;
    }
    const QFileInfo f(iSubor);
    if (!f.exists()) return QStringLiteral("Súbor %1 neexistuje.").arg(iSubor);
    if (!f.isReadable()) return QStringLiteral("Súbor %1 sa nedá čítať: chýba oprávnenie.").arg(iSubor);
    return QStringLiteral("Súbor %1 sa nedá otvoriť (%2).").arg(iSubor, iChyba);
}

} // namespace

class TViewerData::TNacitanie {
public:
    // iOverovanie: the workers that verify embedded files; none: each is verified where it is read.
    // iZapis: where the values go into the tables (perhaps on a thread of its own).
    TNacitanie(TViewerData& iData, TPrenosXmlReader& iReader, const QIODevice& iSubor, TViewerPriebeh iPriebeh,
               TOverovanieSuborov* iOverovanie, TZapisTabuliek& iZapis)
        : D(iData), R(iReader), W(iZapis), FPriebeh(std::move(iPriebeh)), FVelkost(iSubor.size()),
          FOverovanie(iOverovanie)
    {
        for (int t = 0; t < PocetPrenosTabuliek; ++t) FRiadkov[size_t(t)] = D.FTabulky[size_t(t)]->PhysicalCount();
        FRiadkovUkonov = D.FUkony->PhysicalCount();
        FRiadkovSuvisiacich = D.FSuvisiace->PhysicalCount();
    }

    void koren()
    {
        if (R.Dalsi() != xuZaciatok || R.NazovUtf8() != "PrenosSpisov")
            throw EViewerData(QStringLiteral(
                "Súbor nie je XML prenosu spisu z programu Kalden (chýba koreňový element PrenosSpisov)."));
        D.FVerzia = OverVerziu(R.Atribut(u"xmlns"), R.Atribut(u"verzia"));
        FNajnovsia = D.FVerzia == QLatin1String(NajnovsiaVerzia);
        TPrenosXmlUdalost u;
        while ((u = R.Dalsi()) == xuZaciatok) {
            const int g = skupinaKontajnera();
            if (g >= 0) skupina(TPrenosSkupina(g));
            else if (R.NazovUtf8() == "Hlavicka") hlavicka();
            else if (R.NazovUtf8() == "SuvisiaceSpisy") suvisiace();
            else {
                D.pridajUpozornenie(QStringLiteral("Neznámy element ") + nazov() + QStringLiteral(" bol preskočený."));
                preskoc();
            }
        }
        // What was read is kept, but a file that stops before its root ends must not pass for whole.
        if (u == xuKoniecDokumentu)
            D.pridajUpozornenie(QStringLiteral("Súbor je neúplný: končí skôr, než sa uzavrie koreňový element "
                                               "PrenosSpisov. Zobrazuje sa len to, čo sa z neho podarilo načítať."),
                                true);
        porovnajPocetSpisov();
    }

    void priebeh()
    {
        if (!FPriebeh || FVelkost <= 0) return;
        const int p = int(std::min<qint64>(100, R.PoziciaVstupu() * 100 / FVelkost));
        if (p == FPercento) return;
        FPercento = p;
        // While files read before this point are being verified, the report waits for them: a load
        // that fails at one of them must not have reported more than the load on one thread.
        if (FPrevzatych < FPridanych) FOdlozenyPriebeh.push_back({p, FPridanych});
        else ohlas(p);
    }

    // Takes back every file still being verified; the first failure in file order ends the load.
    void dokonci()
    {
        if (FOverovanie)
            while (prevezmi(true)) {}
    }

    void koniec()
    {
        if (FPriebeh) FPriebeh(100);
    }

private:
    // The report may let the user's window paint: the tables are left alone while it runs.
    void ohlas(int p)
    {
        W.Pockaj();
        FPriebeh(p);
    }

    // The header says how many cases the export holds; a different count read means cases are missing
    // (or the header is wrong), and the user is told both numbers.
    void porovnajPocetSpisov()
    {
        W.Pockaj();
        bool cislo = false;
        const qint64 uvedeny = D.HodnotaHlavicky(QStringLiteral("PocetSpisov")).trimmed().toLongLong(&cislo);
        const int nacitany = D.FTabulky[IndexSpisov]->PhysicalCount();
        if (cislo && uvedeny != nacitany)
            D.pridajUpozornenie(QStringLiteral("Počet spisov podľa hlavičky je %1, v súbore sa ich načítalo %2.")
                                    .arg(uvedeny)
                                    .arg(nacitany),
                                true);
    }

    // The element's name as a warning quotes it.
    QString nazov() const { return SkratenyText(R.NazovUtf8()); }

    int skupinaKontajnera() const
    {
        // No container has a long name; a hostile one of any length is not widened to compare it.
        if (R.NazovUtf8().size() > 64) return -1;
        const QString nazov = FNajnovsia ? R.Nazov() : NazovElementu(D.FVerzia, QString(), R.Nazov());
        for (int g = 0; g < 4; ++g)
            if (nazov == QLatin1String(PrenosSkupiny[g])) return g;
        return -1;
    }

    void neznamyElement(std::string_view iKontext)
    {
        D.pridajUpozornenie(
            QStringLiteral("Neznámy element %1/%2 bol preskočený (súbor je pravdepodobne z novšej verzie programu).")
                .arg(utf8(iKontext), nazov()));
        preskoc();
    }

    // Skips the element whose start tag the reader has just returned.
    void preskoc()
    {
        for (int hlbka = 1; hlbka > 0;) {
            switch (R.Dalsi()) {
            case xuZaciatok: ++hlbka; break;
            case xuKoniec: --hlbka; break;
            case xuKoniecDokumentu: throw EViewerData(Neuplny);
            }
        }
    }

    // The next event must close a value element; otherwise it holds markup.
    void lenHodnota(const QString& iSprava)
    {
        if (R.Dalsi() != xuKoniec) throw EViewerData(iSprava);
    }

    void hlavicka()
    {
        while (R.Dalsi() == xuZaciatok) {
            if (R.NazovUtf8() == "Exekutor") {
                while (R.Dalsi() == xuZaciatok) polozkaHlavicky("Exekutor", QStringLiteral("Exekutor"));
            } else {
                polozkaHlavicky("Hlavicka", {});
            }
        }
    }

    // An entry named by the element (after iPredpona); a name no export writes, one longer than a line,
    // is skipped with a warning instead of becoming an entry as long as itself.
    void polozkaHlavicky(std::string_view iKontext, const QString& iPredpona)
    {
        if (R.NazovUtf8().size() > MaxNazovPolozky) {
            neznamyElement(iKontext);
            return;
        }
        const QString nazovPolozky = iPredpona + R.Nazov();
        if (R.Dalsi() == xuKoniec) {
            D.nastavHlavicku(nazovPolozky, R.Text());
        } else {
            // A child with children of its own: the nested element just started, then the rest.
            preskoc();
            preskoc();
        }
    }

    void skupina(TPrenosSkupina g)
    {
        while (R.Dalsi() == xuZaciatok) {
            const int t = IndexTabulkySkupiny(D.FVerzia, g, R.NazovUtf8());
            if (t < 0) neznamyElement(PrenosSkupiny[g]);
            else zaznam(t, 0);
        }
    }

    void zaznam(int t, qint64 p)
    {
        const TPrenosTabulka& tab = PrenosTabulky[t];
        TMemTable& mt = *D.FTabulky[t];
        const qint64 j = identifikator(R.AtributUtf8("id"));
        const int riadok = W.Pridaj(mt, FRiadkov[size_t(t)]);
        W.Cele(mt.Field(0), riadok, j);
        const int prvePole = tab.Nadradena >= 0 ? 2 : 1;
        if (tab.Nadradena >= 0 && p != 0) W.Cele(mt.Field(1), riadok, p);

        TPrenosXmlUdalost u;
        while ((u = R.Dalsi()) == xuZaciatok) {
            const std::string_view nazov = R.NazovUtf8();
            const TSmer smer =
                FNajnovsia ? SmerElementuNajnovsej(t, nazov, FNavrhy[size_t(t)]) : SmerElementu(D.FVerzia, t, nazov);
            if (smer.Stlpec >= 0) hodnota(t, smer.Stlpec, mt.Field(prvePole + smer.Stlpec - tab.PrvyStlpec), riadok, j);
            else if (smer.Podtabulka >= 0) zaznam(smer.Podtabulka, j);
            else if (t == IndexSpisov && nazov == "Ukony") ukony(j);
            else neznamyElement(tab.Element);
        }
        if (u != xuKoniec) throw EViewerData(Neuplny);
        priebeh();
    }

    void hodnota(int t, int c, TField& f, int riadok, qint64 j)
    {
        const TPrenosStlpec& s = PrenosStlpce[c];
        if (s.Typ == ptBinarny && FOverovanie) {
            overVoVlakne(t, c, f, riadok, j);
            return;
        }
        if (s.Typ == ptBinarny) {
            const qint64 strop = FRozpocet < 0 ? -1 : std::max<qint64>(0, FRozpocet - FPouzite);
            const QString element = QLatin1String(s.Element);
            TObalSuboru obal = PrecitajObal(R, element);
            TOverenyObsah obsah = OverObsah(R.TextUtf8(), obal, element, strop);
            FPouzite += obsah.Velkost;
            auto vs = std::make_unique<TViewerSubor>();
            vs->NastavObsah(std::move(obsah));
            vs->NazovSuboru = std::move(obal.NazovSuboru);
            vs->Mime = std::move(obal.Mime);
            vs->Tab = t;
            vs->Stlpec = c;
            vs->Jedin = j;
            D.FSubory.push_back(std::move(vs));
            W.Cele(f, riadok, qint64(D.FSubory.size()));
            return;
        }
        if (R.Dalsi() != xuKoniec)
            throw EViewerData(QStringLiteral("Element %1/%2 má obsahovať len hodnotu.")
                                  .arg(QLatin1String(PrenosTabulky[t].Element), QLatin1String(s.Element)));
        const std::string_view text = R.TextUtf8();
        try {
            uloz(s.Typ, f, riadok, text);
        } catch (const EConvertError&) {
            D.pridajUpozornenie(
                QStringLiteral("Hodnota \"%1\" v elemente %2/%3 nemá správny formát a nezobrazí sa.")
                    .arg(SkratenyText(text), QLatin1String(PrenosTabulky[t].Element), QLatin1String(s.Element)));
        }
    }

    void overVoVlakne(int t, int c, TField& f, int riadok, qint64 j)
    {
        const TPrenosStlpec& s = PrenosStlpce[c];
        auto u = std::make_unique<TOverovanieSuborov::TUloha>();
        u->Element = QLatin1String(s.Element);
        u->Obal = PrecitajObal(R, u->Element);
        u->Base64 = FOverovanie->VolnyText();
        R.VymenText(u->Base64);
        // Room set aside for the content while it is in flight, so that files verified side by side
        // stay within the budget together; a declared size deflate cannot reach is not believed.
        const qint64 dekodovanych = qint64(u->Base64.size() / 4 * 3 + 2);
        u->Rezerva =
            u->Obal.Gzip && u->Obal.Velkost >= 0 ? std::min(u->Obal.Velkost, dekodovanych * 1032) : dekodovanych;
        u->Strop = FRozpocet < 0 ? -1 : std::max<qint64>(0, FRozpocet - FPouzite - FRezervovane);
        FRezervovane += u->Rezerva;

        auto vs = std::make_unique<TViewerSubor>();
        vs->NazovSuboru = u->Obal.NazovSuboru;
        vs->Mime = u->Obal.Mime;
        vs->Tab = t;
        vs->Stlpec = c;
        vs->Jedin = j;
        FCiele.push_back(vs.get());
        D.FSubory.push_back(std::move(vs));
        W.Cele(f, riadok, qint64(D.FSubory.size()));

        // A small file costs less to verify than to hand over.
        if (u->Base64.size() < MaloBase64) {
            try {
                u->Obsah = OverObsah(u->Base64, u->Obal, u->Element, u->Strop);
            } catch (...) {
                u->Chyba = std::current_exception();
            }
            u->Hotova = true;
        }
        FOverovanie->Pridaj(std::move(u));
        ++FPridanych;
        while (prevezmi(false)) {}
        while (FOverovanie->VLete() > MaxVLete || FOverovanie->BajtovVLete() > MaxBajtovVLete) prevezmi(true);
    }

    // The oldest file once verified (waiting for it when iCakaj): its failure ends the load, its content
    // goes to its place, and progress that waited for it is reported.
    bool prevezmi(bool iCakaj)
    {
        const std::unique_ptr<TOverovanieSuborov::TUloha> u = FOverovanie->VezmiNajstarsiu(iCakaj);
        if (!u) return false;
        if (u->Chyba) std::rethrow_exception(u->Chyba);
        FRezervovane -= u->Rezerva;
        FPouzite += u->Obsah.Velkost;
        // Cannot happen while the workers keep to their limits; the caller tells which file broke it.
        if (FRozpocet >= 0 && FPouzite > FRozpocet) throw ENedostatokPamate({}, FPouzite);
        FCiele.front()->NastavObsah(std::move(u->Obsah));
        FCiele.pop_front();
        ++FPrevzatych;
        while (!FOdlozenyPriebeh.empty() && FOdlozenyPriebeh.front().second <= FPrevzatych) {
            const int p = FOdlozenyPriebeh.front().first;
            FOdlozenyPriebeh.pop_front();
            ohlas(p);
        }
        return true;
    }

    void uloz(TPrenosTypStlpca iTyp, TField& f, int riadok, std::string_view text)
    {
        switch (iTyp) {
        case ptId:
        case ptCele: W.Cele(f, riadok, TextNaCele(text)); break;
        case ptBool: W.Cele(f, riadok, TextNaBool(text) ? 1 : 0); break;
        case ptDesatinne:
        case ptRealne: W.Realne(f, riadok, TextNaDesatinne(text)); break;
        case ptDatum: W.Cele(f, riadok, TextNaDatum(text)); break;
        case ptCas: W.Cele(f, riadok, TextNaCas(text)); break;
        case ptDatumCas: W.Cele(f, riadok, TextNaDatumCas(text)); break;
        case ptText: W.Text(f, riadok, text); break;
        case ptBinarny: break;
        }
    }

    void ukony(qint64 s)
    {
        while (R.Dalsi() == xuZaciatok) {
            if (R.NazovUtf8() == "Ukon") {
                ukon(s);
            } else {
                D.pridajUpozornenie(QStringLiteral("Neznámy element Ukony/") + nazov()
                                    + QStringLiteral(" bol preskočený."));
                preskoc();
            }
        }
        priebeh();
    }

    void ukon(qint64 s)
    {
        TMemTable& mt = *D.FUkony;
        const int riadok = W.Pridaj(mt, FRiadkovUkonov);
        W.Cele(mt.Field(0), riadok, identifikator(R.AtributUtf8("id")));
        W.Cele(mt.Field(1), riadok, s);
        while (R.Dalsi() == xuZaciatok) {
            const int i = poleUkonu(R.NazovUtf8());
            if (i < 0) {
                D.pridajUpozornenie(QStringLiteral("Neznámy element Ukon/") + nazov()
                                    + QStringLiteral(" bol preskočený."));
                preskoc();
                continue;
            }
            const TPoleTabulky& p = PolaUkonov[i];
            lenHodnota(QStringLiteral("Element Ukon/") + QLatin1String(p.Pole)
                       + QStringLiteral(" má obsahovať len hodnotu."));
            const std::string_view text = R.TextUtf8();
            try {
                uloz(typUkonu(p.Typ), mt.Field(i), riadok, text);
            } catch (const EConvertError&) {
                D.pridajUpozornenie(QStringLiteral("Hodnota \"%1\" v elemente Ukon/%2 nemá správny formát.")
                                        .arg(SkratenyText(text), QLatin1String(p.Pole)));
            }
        }
    }

    static int poleUkonu(std::string_view iElement)
    {
        for (int i = 0; i < int(std::size(PolaUkonov)); ++i)
            if (!PolaUkonov[i].Element.empty() && PolaUkonov[i].Element == iElement) return i;
        return -1;
    }

    // Acts convert Booleans, dates and integers as the model's types do; everything else is text.
    static TPrenosTypStlpca typUkonu(TFieldType iTyp)
    {
        switch (iTyp) {
        case TFieldType::ftBoolean: return ptBool;
        case TFieldType::ftDate: return ptDatum;
        case TFieldType::ftLargeint: return ptCele;
        default: return ptText;
        }
    }

    void suvisiace()
    {
        TMemTable& mt = *D.FSuvisiace;
        while (R.Dalsi() == xuZaciatok) {
            if (R.NazovUtf8() != "SuvisiaciSpis") {
                preskoc();
                continue;
            }
            const int riadok = W.Pridaj(mt, FRiadkovSuvisiacich);
            W.Cele(mt.Field(0), riadok, identifikator(R.AtributUtf8("id")));
            while (R.Dalsi() == xuZaciatok) {
                int i = 1;
                while (i < int(std::size(PolaSuvisiacich)) && PolaSuvisiacich[i].Element != R.NazovUtf8()) ++i;
                if (i == int(std::size(PolaSuvisiacich))) {
                    preskoc();
                    continue;
                }
                lenHodnota(QStringLiteral("Element SuvisiaciSpis/") + QLatin1String(PolaSuvisiacich[i].Pole)
                           + QStringLiteral(" má obsahovať len hodnotu."));
                // Assigned as text: the field converts it, and a malformed number ends the load.
                const std::string_view text = R.TextUtf8();
                TField& f = mt.Field(i);
                if (f.DataType() == TFieldType::ftLargeint) {
                    if (text.empty()) W.Vymaz(f, riadok);
                    else W.Cele(f, riadok, TextNaCele(text));
                } else {
                    W.Text(f, riadok, text);
                }
            }
        }
    }

    static inline const int IndexSpisov = 102;
    static constexpr std::size_t MaxNazovPolozky = 256;

    TViewerData& D;
    TPrenosXmlReader& R;
    TZapisTabuliek& W;
    TViewerPriebeh FPriebeh;
    qint64 FVelkost;
    int FPercento = -1;
    bool FNajnovsia = false;
    const qint64 FRozpocet = RozpocetPamate(); // bytes of embedded files the load may keep; -1: any
    qint64 FPouzite = 0;
    std::array<int, PocetPrenosTabuliek> FNavrhy{};  // per table, the column expected next
    std::array<int, PocetPrenosTabuliek> FRiadkov{}; // rows of each table, counted as they are added
    int FRiadkovUkonov = 0, FRiadkovSuvisiacich = 0;

    TOverovanieSuborov* FOverovanie;
    static constexpr std::size_t MaloBase64 = 1024;
    static constexpr std::size_t MaxBajtovVLete = std::size_t(64) << 20;
    const std::size_t MaxVLete = FOverovanie ? 4 * std::size_t(PocetOverovacichVlakien()) + 4 : 0;
    std::deque<TViewerSubor*> FCiele; // files whose content is being verified, in file order
    qint64 FRezervovane = 0;
    qint64 FPridanych = 0, FPrevzatych = 0;
    std::deque<std::pair<int, qint64>> FOdlozenyPriebeh; // percentage, files that must be verified first
};

template <class F> void TViewerData::zapamatajZlyhanie(F&& iNacitanie)
{
    // The information about the file tells a failed load from a good one, and why it failed.
    try {
        iNacitanie();
    } catch (const EKalden& e) {
        FChybaNacitania = e.Message();
        throw;
    } catch (const std::exception& e) {
        FChybaNacitania = QString::fromUtf8(e.what());
        throw;
    } catch (...) {
        FChybaNacitania = QStringLiteral("Nastala neočakávaná chyba.");
        throw;
    }
}

void TViewerData::Nacitaj(const QString& iSubor, TViewerPriebeh iPriebeh)
{
    vyprazdni();
    FSubor = iSubor;
    FChraneny = {};
    zapamatajZlyhanie([&] {
        // Read-only: nothing ever writes the transfer.
        QFile subor(iSubor);
        TDruhCesty druh;
        QString chyba;
        if (!OtvorBeznySubor(subor, druh, chyba)) throw EFileError(PrecoSaNedaOtvorit(iSubor, druh, chyba));
        FChraneny = TChranenySubor(subor.handle());
        nacitajZo(subor, std::move(iPriebeh));
    });
}

void TViewerData::Nacitaj(QIODevice& iVstup, const QString& iNazov, TViewerPriebeh iPriebeh)
{
    vyprazdni();
    FSubor = iNazov;
    FChraneny = {};
    zapamatajZlyhanie([&] { nacitajZo(iVstup, std::move(iPriebeh)); });
}

void TViewerData::nacitajZo(QIODevice& iVstup, TViewerPriebeh iPriebeh)
{
    // Running out of memory ends the load like any damage, and frees what it had read: the memory is
    // wanted back, and a half-read store would only show what happened to fit.
    auto uvolni = [this] {
        const QString subor = FSubor;
        vyprazdni();
        FSubor = subor;
    };
    try {
        nacitajSoVlaknami(iVstup, std::move(iPriebeh));
    } catch (const ENedostatokPamate&) {
        uvolni();
        throw;
    } catch (const std::bad_alloc&) {
        uvolni();
        throw ENedostatokPamate(QStringLiteral("Nedostatok pamäte pri načítaní súboru."), 0);
    } catch (const std::length_error&) {
        uvolni();
        throw ENedostatokPamate(QStringLiteral("Nedostatok pamäte pri načítaní súboru."), 0);
    }
}

void TViewerData::nacitajSoVlaknami(QIODevice& iVstup, TViewerPriebeh iPriebeh)
{
    const int vlakien = PocetOverovacichVlakien();
    const qint64 zaciatok = iVstup.pos();
    if (vlakien == 0 || iVstup.isSequential()) {
        nacitajCely(iVstup, std::move(iPriebeh), 0);
        return;
    }
    int ohlasenych = 0;
    bool zlyhalPriebeh = false;
    TViewerPriebeh pocitany;
    if (iPriebeh)
        pocitany = [&](int p) {
            try {
                iPriebeh(p);
            } catch (...) {
                zlyhalPriebeh = true;
                throw;
            }
            ++ohlasenych;
        };
    std::exception_ptr chyba;
    try {
        nacitajCely(iVstup, pocitany, vlakien);
        return;
    } catch (...) {
        chyba = std::current_exception();
    }
    // The reader ran ahead of the file that failed, so the store holds more than a load on one thread
    // would have left, and a later failure may have come first. A failed load is rare: it is read
    // again on one thread, which leaves exactly its store and its message, and progress already
    // reported is passed over (a failure of the report itself comes again at the same report).
    const QString subor = FSubor;
    vyprazdni();
    FSubor = subor;
    if (!iVstup.seek(zaciatok)) std::rethrow_exception(chyba);
    TViewerPriebeh opakovany;
    if (iPriebeh)
        opakovany = [&](int p) {
            if (ohlasenych > 0) {
                --ohlasenych;
                return;
            }
            if (zlyhalPriebeh) std::rethrow_exception(chyba);
            iPriebeh(p);
        };
    nacitajCely(iVstup, opakovany, 0);
}

namespace {
constexpr int VlakienNaCitanieVopred = 3;
} // namespace

void TViewerData::nacitajCely(QIODevice& iVstup, TViewerPriebeh iPriebeh, int iVlakien)
{
    TPrenosXmlReader reader(&iVstup);
    std::optional<TOverovanieSuborov> overovanie;
    if (iVlakien > 0) overovanie.emplace(iVlakien);

    // Bound views hear of the new data once, at the end, whatever the outcome.
    for (auto& t : FTabulky) t->DisableControls();
    FUkony->DisableControls();
    FSuvisiace->DisableControls();
    struct TZapniOvladace {
        TViewerData& d;
        ~TZapniOvladace()
        {
            for (auto& t : d.FTabulky) t->EnableControls();
            d.FUkony->EnableControls();
            d.FSuvisiace->EnableControls();
            d.uzavriUpozornenia();
        }
    } zapni{*this};
    // With threads the tables are written on one of their own while this one routes and converts the
    // values; with a third, the file is read ahead on another. Both are stopped, whatever the outcome,
    // before the views hear of the tables. On two cores reading ahead cost more than it gave (each
    // event is copied once more, and three busy threads share two cores).
    TZapisTabuliek zapis(iVlakien > 0);
    TNacitanie nacitanie(*this, reader, iVstup, std::move(iPriebeh), overovanie ? &*overovanie : nullptr, zapis);
    if (iVlakien >= VlakienNaCitanieVopred) reader.CitajVopred();

    nacitanie.koren();
    nacitanie.dokonci();
    zapis.Pockaj();
    doplnNazvyAMime();
    nacitanie.koniec();
}
