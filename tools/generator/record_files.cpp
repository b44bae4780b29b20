// Which binary columns of a record carry an embedded file, and what that file is.
#include "transfer_writer.h"

#include "subject.h"
#include "text_utils.h"

#include <cstring>
#include <span>

namespace {
using K = ContentKind;
// Document columns hold a mix of kinds, as an office's files do: mostly PDFs, then scans, office files,
// signed and packed files. A kind listed more than once is drawn more often; the sample takes them in
// turn, so that its first records show every kind.
const ContentKind kDocumentMix[] = {K::Pdf, K::Docx, K::Tiff, K::Pdf, K::SignedPdf, K::Jpeg, K::Pdf, K::Pdf, K::Pdf};
// Repeats weight the draw: Pdf is 4 of the 9 attachment kinds and 2 of the 4 mail-file kinds.
const ContentKind kAttachmentMix[] = {K::Pdf, K::Zip, K::Png, K::Tiff, K::Pdf, K::Jpeg, K::Docx, K::Pdf, K::Pdf};
const ContentKind kMailFileMix[] = {K::Pdf, K::Docx, K::Png, K::Pdf};

// A cell matches an entry by table and column name; a title, when set, replaces the record's topic
// as the document title.
struct FileKind {
    const char* table;
    const char* column;
    ContentKind kind;
    const char* title = nullptr;
    std::span<const ContentKind> mix = {}; // when not empty, the kinds drawn instead of `kind`
};
// What each binary column holds; columns not listed hold XML messages.
const FileKind kFileKinds[] = {{"DOKUMENTY", "DOKUMENT", K::Pdf, nullptr, kDocumentMix},
                               {"DOKUMENTY_SIGNED", "CONTENT", K::SignedPdf},
                               {"KATASTER_LV", "PDF", K::Pdf},
                               {"UPVS_PRILOHY", "PDF", K::Pdf},
                               {"UPVS_PRILOHY", "PDF_SIGNED", K::SignedPdf},
                               {"PRILOHY_BIN", "PRILOHA", K::Pdf, nullptr, kAttachmentMix},
                               {"PRILOHY_BIN", "UMIESTNENIE", K::Text, "Umiestnenie originálu prílohy"},
                               {"ARDACO_OUTBOX_FILES", "CONTENT", K::Pdf},
                               {"EMAIL_OUTBOX_FILES", "CONTENT", K::Pdf, nullptr, kMailFileMix},
                               {"EMAIL_MESSAGES_OBJ", "BIN", K::Eml},
                               {"ARDACO_MESSAGES_OBJ", "BIN", K::Pdf},
                               {"FORM_XML_PRILOHY", "OBSAH", K::Pdf},
                               {"ORSR", "HTML", K::Html, "Výpis z obchodného registra"},
                               {"SABLONY", "SABLONA", K::Rtf, "Šablóna dokumentu"},
                               {"SOC_POIST", "RESULT_TEXT", K::Text},
                               {"SOC_POIST", "ZIADOST_TEXT", K::Text},
                               {"SOC_POIST_DETAILY", "ERRORS", K::Text},
                               {"SOC_POIST_DETAILY", "WARNINGS", K::Text},
                               {"DOKUMENTY_PARAMS", "BIN_BLOB", K::Text},
                               {"SOC_POIST_PLATBY", "SUBOR", K::Text}};

// gzipShare is the chance that a file of this kind is written gzip-compressed.
struct KindTraits {
    ContentKind kind;
    const char* extension;
    const char* mime;
    double gzipShare;
};
// Files that are compressed already are seldom gzip-compressed again.
const KindTraits kKindTraits[] = {
    {K::Pdf, ".pdf", "application/pdf", 0.3},
    {K::Text, ".txt", "text/plain", 0.7},
    {K::Xml, ".xml", "application/xml", 0.7},
    {K::Html, ".html", "text/html", 0.7},
    {K::Rtf, ".rtf", "application/rtf", 0.7},
    {K::Png, ".png", "image/png", 0.1},
    {K::Jpeg, ".jpg", "image/jpeg", 0.1},
    {K::Tiff, ".tif", "image/tiff", 0.3},
    {K::Docx, ".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document", 0.1},
    {K::Eml, ".eml", "message/rfc822", 0.7},
    {K::Zip, ".zip", "application/zip", 0.1},
    {K::SignedPdf, ".pdf.p7m", "application/pkcs7-mime", 0.3}};

// Linear search by name, first match wins; an unlisted column gets an Xml entry with empty names.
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
    // An unlisted kind falls back to the first entry, the PDF traits.
    return kKindTraits[0];
}

// Columns from which the viewer completes a file's name or type when the payload does not carry it.
bool hasNameColumn(int table)
{
    // The table counts as named when any one of these columns exists in it.
    static const char* const names[] = {"FILENAME", "NAZOV_SUBORU", "XML_FORMULAR_FILENAME", "NAME"};
    for (const char* n : names)
        if (columnIndex(table, n) >= 0) return true;
    return false;
}

int binaryColumnCount(int table)
{
    const TPrenosTabulka& t = PrenosTabulky[table];
    int n = 0;
    // Counts the ptBinarny columns in the table's own column range.
    for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) n += PrenosStlpce[c].Typ == ptBinarny;
    return n;
}

// Folds diacritics and lowercases, keeps only a–z and 0–9, turns each run of other characters into
// one underscore (none at the start), stops at 40 characters and trims trailing underscores:
// "Order no. 5" gives "order_no_5".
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
    // Payload-heavy plans fill only the two bulk cells, and only while prepared payloads remain;
    // no draw is taken.
    if (plan_.shape == Shape::PayloadHeavy) {
        const bool bulkCell = (rc.table == tableIndex("DOKUMENTY") && name == "DOKUMENT")
                              || (rc.table == tableIndex("PRILOHY_BIN") && name == "PRILOHA");
        return bulkCell && heavyNext_ < plan_.heavyPayloads.size();
    }
    // Ordinal 0 of a full plan fills every binary column without a draw; other records draw once
    // per binary column.
    if (plan_.full && rc.ordinal == 0) return true; // every binary column carries a file somewhere
    const bool document = rc.table == tableIndex("DOKUMENTY") && name == "DOKUMENT";
    // With payloadChance 0.7 a DOKUMENT cell is filled with chance 0.95 and other cells with 0.7;
    // at 0.1 or below DOKUMENT keeps the plain chance.
    return rc.rng.chance(document && plan_.payloadChance > 0.1 ? 0.95 : plan_.payloadChance);
}

PayloadSpec TransferWriter::documentFile(RecordContext& rc, int column, bool nameColumnOnly)
{
    PayloadSpec spec;
    const FileKind& fileKind = fileKindOf(rc.table, column);
    // The sample cycles through the mix by ordinal: ordinal 10 in the nine-kind document mix takes
    // index 1, Docx.
    spec.kind = fileKind.mix.empty() ? fileKind.kind
                : plan_.sample       ? fileKind.mix[std::size_t(rc.ordinal) % fileKind.mix.size()]
                                     : rc.rng.pick(fileKind.mix);
    const KindTraits& traits = traitsOf(spec.kind);
    // Gzip with the kind's share, otherwise an even split between no compression and an absent
    // compression marker: for PDF, 0.3, 0.35 and 0.35.
    spec.compression = rc.rng.chance(traits.gzipShare) ? Compression::Gzip
                       : rc.rng.chance(0.5)            ? Compression::None
                                                       : Compression::Absent;
    // The size is the mean scaled by 0.5 plus a unit draw; 0 leaves documents at their natural
    // size.
    spec.size = plan_.payloadSize > 0 ? std::size_t(double(plan_.payloadSize) * (0.5 + rc.rng.unit())) : 0;
    spec.seed = rc.rng.next();
    spec.document.title = fileKind.title ? std::string(fileKind.title) : rc.topic();
    spec.document.date = isoDate(rc.day());
    // Inside a case the addressee is the case's debtor, with no addressee when the address book is
    // empty; outside a case it is the record's own subject.
    if (rc.kase) {
        spec.document.caseNumber = rc.kase->number;
        if (rc.kase->povinny >= 0)
            spec.document.addressee = subjectOfRecord(plan_, tableIndex("ADRESAR"), rc.kase->povinny).fullName();
    } else {
        spec.document.addressee = rc.subject().fullName();
    }
    std::string name = slugOf(rc.topic()) + "_" + std::to_string(rc.ordinal + 1);
    // Tables with several binary columns add the column to keep names apart: topic "order_no_5",
    // ordinal 6, column PDF_SIGNED gives "order_no_5_7_pdf_signed.pdf.p7m".
    if (binaryColumnCount(rc.table) > 1) name += "_" + lowerAscii(PrenosStlpce[column].Stlpec);
    name += traits.extension;
    // Exports from older installations kept the full path of the original file.
    if (!plan_.sample && rc.rng.chance(0.1)) name = "C:\\Kalden\\Dokumenty\\" + name;
    // The record keeps the full name and type even when the payload leaves them out, for its own
    // name columns.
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
    // Tables without files return no files and draw nothing.
    if (!t.MaSubory) return files;
    const bool nameColumnOnly = hasNameColumn(rc.table) && binaryColumnCount(rc.table) == 1;
    for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) {
        if (PrenosStlpce[c].Typ != ptBinarny || !takesFile(rc, c)) continue;
        if (plan_.shape == Shape::PayloadHeavy) {
            // heavyNext_ is shared across records, so prepared payloads are consumed in the order
            // cells are written; takesFile has already checked that one remains.
            const PayloadSpec& spec = plan_.heavyPayloads[heavyNext_++];
            rc.files.push_back({c, spec.fileName, spec.mime});
            files.emplace_back(c, spec);
        } else {
            files.emplace_back(c, documentFile(rc, c, nameColumnOnly));
        }
    }
    return files;
}
