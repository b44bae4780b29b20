/*
 * Streams a whole generated transfer to XmlOutput. write emits the header, then the four record
 * groups in a fixed order, then the related cases, and finally checks that the number of records
 * written for each table equals the plan. writeRecord recurses through child tables. next_ holds
 * the next ordinal for each table, so both record ids and the case snapshots in CaseContext::start
 * come from it, and writing records in another order renumbers them. Each column passes through
 * writeColumn, where fillRate, emptyRate and danglingRate decide whether and how it appears, and
 * references are resolved by referencedOrdinal.
 */
#include "transfer_writer.h"

#include "column_values.h"
#include "documents.h"
#include "text_kinds.h"
#include "xml_output.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {
// Separate salts give the header and the reference choices random streams of their own, apart from
// the other streams derived from the same plan seed.
constexpr std::uint64_t kHeaderSalt = 0x11EAD;
constexpr std::uint64_t kReferenceSalt = 0x4EF;

struct AlwaysFilled {
    const char* table;
    const char* columns;
};
// Columns every record of these tables carries: what the case views list, name and describe records by.
const AlwaysFilled kAlwaysFilled[] = {
    {"SPISY", "CISLO,ROK,CISLO_TEXT,OPRAVNENY,POVINNY,STAV_EK,PRIDELENY,VYBAVENY,ZAEVIDOVANE,ZAEVIDOVAL,"
              "AKTUALIZACIA,PODANIE_DATUM,POZNAMKA_SHORT,VARIABILNY_SYMBOL"},
    {"DOKUMENTY", "PREDMET,URAD,VYTVORIL,SABLONA,DATUM,PC,INTERNY"},
    {"NA_VEDOMIE", "ADRESAR,DRUH_ZASIELKY,DATUM,HLAVNY,CIAROVY_KOD"},
    {"DOKUMENTY_SIGNED", "IS_SIGNED,FILENAME,MIME_TYPE"},
    {"POKLADNA", "DATUM,OPERACIA,POPIS,DRUH_DOKLADU,DOKLAD_CISLO,OPERACIA_TEXT,PRIJEM,VYDAJ"},
    {"POSTA", "DATUM,ODOSIELATEL,PREDMET,ADRESAR,CISLO"},
    {"POSTA_SPISY", "POSTA,CISLO"},
    {"ARDACO_MESSAGES", "RECEIVED,CREATED,SENDER_ID,MESSAGE_SUBJECT,MESSAGE_TYPE_ID"},
    {"ARDACO_MESSAGES_SPISY", "ARDACO_MESSAGES"},
    {"OBALKY",
     "CISLO_BALICKA,DATUM_ODOSLANIA,CIAROVY_KOD,ADRESAR,DRUH_ZASIELKY,CENA,ZAUCTOVANA,RIADOK1,RIADOK2,RIADOK3"},
    {"OBALKY2", "NA_VEDOMIE"},
    {"ARDACO_OUTBOX", "CREATED,ADRESAR,MESSAGE_SUBJECT,SENT,STAV"},
    {"EMAIL_MESSAGES", "RECEIVED,SENDER,MESSAGE_SUBJECT,RECIPIENT"},
    {"EMAIL_MESSAGES_SPISY", "EMAIL_MESSAGES"},
    {"EMAIL_OUTBOX", "CREATED,ADRESAR,MESSAGE_SUBJECT,SENT,FILES_COUNT,FILES_SIZE,STAV"},
    {"SMS", "ADRESAR,DATUM,PRIJEMCA,SPRAVA,STAV,ODOSLANE"},
    {"DENNIK", "DATUM,PREDMET,VYBAVUJE,VYBAVENE"},
    {"NASTENKA", "DATUM,POVINNY,PREDMET,SPRACOVANA"},
    {"ADRESAR_NAVSTEVY", "TYP,ADRESAR,DATUM_OD,DATUM_DO,OBSAH,UZIVATEL"},
    {"SPISY_POV", "ADRESAR,VZTAH"},
    {"SPISY_OPR", "ADRESAR,VZTAH"},
    {"ROZSUDKY", "VYDAL,CISLO,DATUM,TYP,ADRESAR"},
    {"ROZHODNUTIA_SUDOV", "NAZOV,CISLO,ER,ADRESAR,DATUM_VYDANIA,DATUM_PRIJATIA"},
    {"JAZDY", "UCEL,VODIC,DATUM"},
    {"JAZDY_SPISY", "JAZDA,SUMA"},
    {"PREDAJ", "DATUM,NAZOV,VYBAVUJE,VLASTNIK,PREDANE"},
    {"PRILOHY", "ADRESAR,DATUM,POPIS,PRILOHY_TYPY"},
    {"PRILOHY_SPISY", "PRILOHA"},
    {"ADRESAR", "MENO,NAZOV_UPLNY,ADRESA1,ADRESA2,PSC,MESTO,ICO,RODNE_CISLO,ULICA,PLATNY"},
    {"ADRESAR3", "MENO,PRIEZVISKO"},
    {"UZIVATELIA", "UZIVATEL,ZNACKA,PLATNY"},
    {"ARDACO_EDESK_INFO", "GENERAL_DATA_URI,NAZOV_UPLNY"},
    {"UKONY", "PREDMET,DATUM,ADRESAR"}};

bool listed(const char* list, std::string_view name)
{
    // An exact match against a comma-separated list: CISLO matches in "CISLO,ROK" but not in
    // "CISLO_TEXT,ROK", and an empty list matches nothing.
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (rest.substr(0, comma) == name) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

bool listedAsAlwaysFilled(int table, int column)
{
    const TPrenosStlpec& c = PrenosStlpce[column];
    // A required column always counts, and so does NAZOV in any code-list table. Otherwise the
    // first kAlwaysFilled entry for the table decides, and a table without an entry fills nothing
    // by default.
    if (c.Povinny) return true;
    if (PrenosTabulky[table].Skupina == psCiselniky && std::strcmp(c.Stlpec, "NAZOV") == 0) return true;
    for (const AlwaysFilled& a : kAlwaysFilled)
        if (std::strcmp(a.table, PrenosTabulky[table].Tabulka) == 0) return listed(a.columns, c.Stlpec);
    return false;
}

// Decided once per column: the writer asks for every value of every record.
bool alwaysFilled(int column)
{
    // Built on the first call by walking each table's column range; the vector is indexed by
    // global column number.
    static const auto answers = [] {
        std::vector<bool> a(PocetPrenosStlpcov, false);
        for (int t = 0; t < PocetPrenosTabuliek; ++t)
            for (int c = PrenosTabulky[t].PrvyStlpec; c < PrenosTabulky[t].PrvyStlpec + PrenosTabulky[t].PocetStlpcov;
                 ++c)
                a[std::size_t(c)] = listedAsAlwaysFilled(t, c);
        return a;
    }();
    return answers[std::size_t(column)];
}

// Columns that name the debtor or creditor of the case they sit in.
enum class Party { None, Debtor, Creditor };
Party partyOf(const char* table, std::string_view column)
{
    struct Rule {
        const char* table;
        const char* column;
        Party party;
    };
    // Only these seven table and column pairs name a party; every other reference is Party::None.
    static const Rule rules[] = {{"SPISY", "POVINNY", Party::Debtor},     {"SPISY", "OPRAVNENY", Party::Creditor},
                                 {"SPISY_POV", "ADRESAR", Party::Debtor}, {"SPISY_OPR", "ADRESAR", Party::Creditor},
                                 {"KALENDAR", "POVINNY", Party::Debtor},  {"NASTENKA", "POVINNY", Party::Debtor},
                                 {"PREDAJ", "VLASTNIK", Party::Debtor}};
    for (const Rule& r : rules)
        if (std::strcmp(r.table, table) == 0 && column == r.column) return r.party;
    return Party::None;
}
} // namespace

TransferWriter::TransferWriter(const TransferPlan& plan, XmlOutput& out)
    : plan_(plan), out_(out), payloads_(plan.zlibLevel)
{}

void TransferWriter::write()
{
    out_.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">");
    writeHeader();
    // Groups go out in this fixed order, and records take their ordinals and ids from next_ as
    // they are written, so reordering the groups would renumber them.
    for (TPrenosSkupina group : {psCiselniky, psAdresar, psSpolocneZaznamy, psSpisy}) writeGroup(group);
    writeRelatedCases();
    out_.raw("\n</PrenosSpisov>\n");
    // The count check runs after the closing tag has been written, so a mismatch raises
    // std::logic_error with the document already complete in the output.
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (next_[std::size_t(t)] != plan_.count(t))
            throw std::logic_error(std::string("record count of ") + PrenosTabulky[t].Tabulka
                                   + " differs from the plan");
}

void TransferWriter::writeHeader()
{
    // The header draws from a seed of its own, so its timestamp does not depend on draws made
    // anywhere else.
    Rng rng(mixSeed({plan_.seed, kHeaderSalt}));
    char created[32];
    std::snprintf(created, sizeof created, "%sT%02d:%02d:%02d",
                  isoDate(daysFromCivil(2026, 3, 2) + rng.between(0, 9)).c_str(), int(rng.between(7, 17)),
                  int(rng.between(0, 59)), int(rng.between(0, 59)));
    out_.newline(1);
    out_.raw("<Hlavicka>");
    out_.valueElement(2, "Vytvorene", created);
    out_.valueElement(2, "Program", "Kalden");
    out_.valueElement(2, "VerziaProgramu", "26.1.0.412");
    out_.valueElement(2, "PocetSpisov", std::to_string(plan_.count(tableIndex("SPISY"))));
    out_.newline(2);
    out_.raw("<Exekutor>");
    out_.valueElement(3, "Nazov", "JUDr. Peter Kováč");
    out_.valueElement(3, "Ico", officeIco());
    out_.valueElement(3, "Adresa", "Národná 12");
    out_.valueElement(3, "Psc", "010 01");
    out_.valueElement(3, "Mesto", "Žilina");
    out_.valueElement(3, "Telefon", "+421 41 562 34 56");
    out_.valueElement(3, "Email", "urad@exekutor-kovac.sk");
    out_.newline(2);
    out_.raw("</Exekutor>");
    out_.newline(1);
    out_.raw("</Hlavicka>");
}

void TransferWriter::writeGroup(TPrenosSkupina group)
{
    const char* container = PrenosSkupiny[group];
    out_.newline(1);
    out_.raw('<');
    out_.raw(container);
    out_.raw('>');
    for (int table : plan_.topLevel(group))
        for (std::int64_t i = 0; i < plan_.count(table); ++i)
            writeRecord(table, 2, table == tableIndex("ADRESAR") ? next_[std::size_t(table)] : -1, nullptr);
    out_.newline(1);
    out_.raw("</");
    out_.raw(container);
    out_.raw('>');
}

void TransferWriter::writeRecord(int table, int depth, std::int64_t subjectOrdinal, CaseContext* parentCase)
{
    // Ordinals run from 0 for each table across the whole file, in writing order.
    const std::int64_t ordinal = next_[std::size_t(table)]++;
    ++stats_.records;
    const TPrenosTabulka& t = PrenosTabulky[table];

    // A case opens its own context: its number, its parties, and where each table stood when it began.
    CaseContext ownCase;
    CaseContext* kase = parentCase;
    if (table == tableIndex("SPISY")) {
        ownCase = makeCase(plan_, ordinal);
        // The snapshot is taken after this case has claimed its own ordinal, so start holds, for
        // each table, the first ordinal any record of this case can get.
        ownCase.start = next_;
        kase = &ownCase;
    }

    RecordContext rc(plan_, table, ordinal, subjectOrdinal, kase);
    out_.newline(depth);
    out_.raw('<');
    out_.raw(t.Element);
    out_.raw(" id=\"");
    out_.decimal(rc.id);
    out_.raw("\">");

    const Files files = planFiles(rc);
    for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) writeColumn(rc, c, depth + 1, files);
    for (int child : plan_.childrenOf(table)) {
        const std::int64_t n = plan_.childCount(child, ordinal);
        // Children inherit the subject ordinal and the case pointer. ownCase lives in this stack
        // frame, so the pointer stays valid only while the children are being written.
        for (std::int64_t i = 0; i < n; ++i) writeRecord(child, depth + 1, subjectOrdinal, kase);
    }
    // Acts are written only by the case record itself, after all of its children.
    if (kase == &ownCase) writeActs(ownCase, depth + 1);

    out_.newline(depth);
    out_.raw("</");
    out_.raw(t.Element);
    out_.raw('>');
}

bool TransferWriter::wanted(RecordContext& rc, int column)
{
    // The checks come in this order because only the last one consumes a draw from rc.rng;
    // reordering them would change every later random value of the record.
    if (alwaysFilled(column)) return true;
    // The name and type of a record's file are kept whenever it has one: the payload may rely on them.
    if (!rc.files.empty() && PrenosStlpce[column].Typ == ptText) {
        const TextKind kind = textColumn(column).kind;
        if (kind == TextKind::FileName || kind == TextKind::Mime) return true;
    }
    return rc.rng.chance(plan_.fillRate);
}

void TransferWriter::writeColumn(RecordContext& rc, int column, int depth, const Files& files)
{
    const TPrenosStlpec& c = PrenosStlpce[column];
    if (c.Typ == ptBinarny) {
        // Binary columns bypass wanted and leftEmpty: each planned file bound to this column is
        // written, and a column without one is omitted.
        for (const auto& [fileColumn, spec] : files) {
            if (fileColumn != column) continue;
            const PayloadResult r = payloads_.write(out_, depth, c.Element, spec);
            ++stats_.values;
            ++stats_.payloads;
            if (spec.compression == Compression::Gzip) {
                ++stats_.gzipPayloads;
                stats_.gzipContentBytes += r.contentBytes;
                stats_.gzipPackedBytes += r.encodedBytes;
            }
            stats_.payloadBytes += r.contentBytes;
            stats_.base64Bytes += r.base64Bytes;
        }
        return;
    }
    if (!wanted(rc, column)) return;
    // Required columns are never left empty; for other columns the empty draw is made only once
    // the column is wanted.
    if (!c.Povinny && leftEmpty(rc.rng, depth, c.Element)) return;
    if (c.Typ == ptId) {
        if (c.Odkaz >= 0) {
            // When a dangling reference is drawn, it replaces the normal choice; otherwise the id
            // is that of a record chosen by referencedOrdinal.
            if (const auto id = dangling(rc.rng, c.Odkaz)) {
                value_ = std::to_string(*id);
            } else {
                if (plan_.count(c.Odkaz) == 0) return; // never point at a table the file leaves empty
                value_ = std::to_string(TransferPlan::idOf(c.Odkaz, referencedOrdinal(rc, column, c.Odkaz)));
            }
        } else {
            // An identifier of a record outside the transfer (an invoice, a setting): any number.
            value_ = std::to_string(rc.rng.between(1, 999999));
        }
    } else if (!scalarValue(rc, column, value_)) {
        return;
    }
    out_.valueElement(depth, c.Element, value_);
    ++stats_.values;
}

bool TransferWriter::leftEmpty(Rng& rng, int depth, std::string_view element)
{
    // A rate of zero or less disables empty columns and makes no draw.
    if (plan_.emptyRate <= 0 || !rng.chance(plan_.emptyRate)) return false;
    // Left out, <Name></Name> or <Name/>: a reader meets all three.
    const std::uint64_t form = rng.below(3);
    // Form 0 writes nothing, yet the column still counts as handled, so writeColumn skips it.
    if (form == 1) out_.valueElement(depth, element, "");
    if (form == 2) {
        out_.newline(depth);
        out_.raw('<');
        out_.raw(element);
        out_.raw("/>");
    }
    return true;
}

std::optional<std::int64_t> TransferWriter::dangling(Rng& rng, int table)
{
    if (plan_.danglingRate <= 0 || !rng.chance(plan_.danglingRate)) return std::nullopt;
    // Past the table's last record, inside its block of identifiers.
    return TransferPlan::idOf(table, plan_.count(table) + std::int64_t(rng.below(1000)));
}

std::int64_t TransferWriter::referencedOrdinal(RecordContext& rc, int column, int target)
{
    const std::int64_t n = plan_.count(target);
    // Seeded from the column and the record's ordinal, so the record chosen does not depend on how
    // many draws rc.rng made before.
    Rng rng(mixSeed({plan_.seed, kReferenceSalt, std::uint64_t(column), std::uint64_t(rc.ordinal)}));
    if (const CaseContext* kase = rc.kase) {
        static const int adresar = tableIndex("ADRESAR");
        static const int spisy = tableIndex("SPISY");
        if (target == adresar && kase->povinny >= 0) {
            const Party party = partyOf(PrenosTabulky[rc.table].Tabulka, PrenosStlpce[column].Stlpec);
            // The case record and the first link of each party name the case's own parties.
            const bool firstLink = rc.table == spisy || rc.ordinal == kase->start[std::size_t(rc.table)];
            // A party column that misses its 50 % draw falls through to the general choice below.
            if (party == Party::Debtor && (firstLink || rng.chance(0.5))) return kase->povinny;
            if (party == Party::Creditor && (firstLink || rng.chance(0.5))) return kase->opravneny;
            // An address-book reference from a column that names no party picks a case party 60 %
            // of the time: the debtor with probability 0.45 overall and the creditor with 0.15.
            if (party == Party::None && rng.chance(0.6)) return rng.chance(0.75) ? kase->povinny : kase->opravneny;
        }
        if (target == spisy) return kase->ordinal;
        // Records of the same case written so far (a document's act, an instalment's payment...).
        const std::int64_t from = kase->start[std::size_t(target)], to = next_[std::size_t(target)];
        if (PrenosTabulky[target].Skupina == psSpisy && to > from && rng.chance(0.8))
            return from + std::int64_t(rng.below(std::uint64_t(to - from)));
    }
    // Code lists whose first entry is the usual one: Slovakia, the euro.
    static const int staty = tableIndex("STATY"), meny = tableIndex("MENY");
    if ((target == staty || target == meny) && rng.chance(0.9)) return 0;
    // n is positive here because writeColumn returns before calling this function when the target
    // table is empty.
    return std::int64_t(rng.below(std::uint64_t(n)));
}
