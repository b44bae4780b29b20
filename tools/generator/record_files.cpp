// Which binary columns of a record carry an embedded file, and what that file is.
#include "transfer_writer.h"

#include "subject.h"
#include "text_utils.h"

#include <cstring>
#include <span>

namespace {
struct FileKind {
    const char* table;
    const char* column;
    ContentKind kind;
    const char* title = nullptr;
};
// What each binary column holds; columns not listed hold XML messages.
const FileKind kFileKinds[] = {{"DOKUMENTY", "DOKUMENT", ContentKind::Pdf},
                               {"DOKUMENTY_SIGNED", "CONTENT", ContentKind::Pdf},
                               {"KATASTER_LV", "PDF", ContentKind::Pdf},
                               {"UPVS_PRILOHY", "PDF", ContentKind::Pdf},
                               {"UPVS_PRILOHY", "PDF_SIGNED", ContentKind::Pdf},
                               {"PRILOHY_BIN", "PRILOHA", ContentKind::Pdf},
                               {"PRILOHY_BIN", "UMIESTNENIE", ContentKind::Text, "Umiestnenie originálu prílohy"},
                               {"ARDACO_OUTBOX_FILES", "CONTENT", ContentKind::Pdf},
                               {"EMAIL_OUTBOX_FILES", "CONTENT", ContentKind::Pdf},
                               {"EMAIL_MESSAGES_OBJ", "BIN", ContentKind::Text},
                               {"ARDACO_MESSAGES_OBJ", "BIN", ContentKind::Pdf},
                               {"FORM_XML_PRILOHY", "OBSAH", ContentKind::Pdf},
                               {"ORSR", "HTML", ContentKind::Html, "Výpis z obchodného registra"},
                               {"SABLONY", "SABLONA", ContentKind::Rtf, "Šablóna dokumentu"},
                               {"SOC_POIST", "RESULT_TEXT", ContentKind::Text},
                               {"SOC_POIST", "ZIADOST_TEXT", ContentKind::Text},
                               {"SOC_POIST_DETAILY", "ERRORS", ContentKind::Text},
                               {"SOC_POIST_DETAILY", "WARNINGS", ContentKind::Text},
                               {"DOKUMENTY_PARAMS", "BIN_BLOB", ContentKind::Text},
                               {"SOC_POIST_PLATBY", "SUBOR", ContentKind::Text}};

struct KindTraits {
    ContentKind kind;
    const char* extension;
    const char* mime;
    double gzipShare;
};
const KindTraits kKindTraits[] = {{ContentKind::Pdf, ".pdf", "application/pdf", 0.3},
                                  {ContentKind::Text, ".txt", "text/plain", 0.7},
                                  {ContentKind::Xml, ".xml", "application/xml", 0.7},
                                  {ContentKind::Html, ".html", "text/html", 0.7},
                                  {ContentKind::Rtf, ".rtf", "application/rtf", 0.7}};

const FileKind& fileKindOf(int table, int column)
{
    static const FileKind xmlMessage{"", "", ContentKind::Xml};
    for (const FileKind& f : kFileKinds)
        if (std::strcmp(f.table, PrenosTabulky[table].Tabulka) == 0
            && std::strcmp(f.column, PrenosStlpce[column].Stlpec) == 0)
            return f;
    return xmlMessage;
}

const KindTraits& traitsOf(ContentKind kind)
{
    for (const KindTraits& t : kKindTraits)
        if (t.kind == kind) return t;
    return kKindTraits[0];
}

// Columns from which the viewer completes a file's name or type when the payload does not carry it.
bool hasNameColumn(int table)
{
    static const char* const names[] = {"FILENAME", "NAZOV_SUBORU", "XML_FORMULAR_FILENAME", "NAME"};
    for (const char* n : names)
        if (columnIndex(table, n) >= 0) return true;
    return false;
}

int binaryColumnCount(int table)
{
    const TPrenosTabulka& t = PrenosTabulky[table];
    int n = 0;
    for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) n += PrenosStlpce[c].Typ == ptBinarny;
    return n;
}

std::string slugOf(std::string_view text)
{
    std::string slug;
    for (char c : lowerAscii(foldDiacritics(text))) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) slug.push_back(c);
        else if (!slug.empty() && slug.back() != '_') slug.push_back('_');
        if (slug.size() >= 40) break;
    }
    while (!slug.empty() && slug.back() == '_') slug.pop_back();
    return slug;
}
} // namespace

bool TransferWriter::takesFile(RecordContext& rc, int column)
{
    const std::string_view name = PrenosStlpce[column].Stlpec;
    if (plan_.shape == Shape::PayloadHeavy) {
        const bool bulkCell = (rc.table == tableIndex("DOKUMENTY") && name == "DOKUMENT")
                              || (rc.table == tableIndex("PRILOHY_BIN") && name == "PRILOHA");
        return bulkCell && heavyNext_ < plan_.heavyPayloads.size();
    }
    if (plan_.full && rc.ordinal == 0) return true; // every binary column carries a file somewhere
    const bool document = rc.table == tableIndex("DOKUMENTY") && name == "DOKUMENT";
    return rc.rng.chance(document && plan_.payloadChance > 0.1 ? 0.95 : plan_.payloadChance);
}

PayloadSpec TransferWriter::documentFile(RecordContext& rc, int column, bool nameColumnOnly)
{
    PayloadSpec spec;
    const FileKind& fileKind = fileKindOf(rc.table, column);
    spec.kind = fileKind.kind;
    const KindTraits& traits = traitsOf(spec.kind);
    spec.compression = rc.rng.chance(traits.gzipShare) ? Compression::Gzip
                       : rc.rng.chance(0.5)            ? Compression::None
                                                       : Compression::Absent;
    spec.size = plan_.payloadSize > 0 ? std::size_t(double(plan_.payloadSize) * (0.5 + rc.rng.unit())) : 0;
    spec.seed = rc.rng.next();
    spec.document.title = fileKind.title ? std::string(fileKind.title) : rc.topic();
    spec.document.date = isoDate(rc.day());
    if (rc.kase) {
        spec.document.caseNumber = rc.kase->number;
        if (rc.kase->povinny >= 0)
            spec.document.addressee = subjectOfRecord(plan_, tableIndex("ADRESAR"), rc.kase->povinny).fullName();
    } else {
        spec.document.addressee = rc.subject().fullName();
    }
    std::string name = slugOf(rc.topic()) + "_" + std::to_string(rc.ordinal + 1);
    if (binaryColumnCount(rc.table) > 1) name += "_" + lowerAscii(PrenosStlpce[column].Stlpec);
    name += traits.extension;
    // Exports from older installations kept the full path of the original file.
    if (!plan_.sample && rc.rng.chance(0.1)) name = "C:\\Kalden\\Dokumenty\\" + name;
    rc.files.push_back({column, name, traits.mime});
    // A name the record's own columns give is often left out of the payload (the viewer completes it).
    const bool omitted = nameColumnOnly && !plan_.sample && rc.rng.chance(0.4);
    spec.fileName = omitted ? std::string() : name;
    spec.mime = omitted ? std::string() : traits.mime;
    return spec;
}

TransferWriter::Files TransferWriter::planFiles(RecordContext& rc)
{
    Files files;
    const TPrenosTabulka& t = PrenosTabulky[rc.table];
    if (!t.MaSubory) return files;
    const bool nameColumnOnly = hasNameColumn(rc.table) && binaryColumnCount(rc.table) == 1;
    for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) {
        if (PrenosStlpce[c].Typ != ptBinarny || !takesFile(rc, c)) continue;
        if (plan_.shape == Shape::PayloadHeavy) {
            const PayloadSpec& spec = plan_.heavyPayloads[heavyNext_++];
            rc.files.push_back({c, spec.fileName, spec.mime});
            files.emplace_back(c, spec);
        } else {
            files.emplace_back(c, documentFile(rc, c, nameColumnOnly));
        }
    }
    return files;
}
