// Excel: a real workbook through libxlsxwriter in its constant-memory mode, which writes each row to
// a temporary file as it comes instead of holding the sheet. A bold, frozen title row; numbers and
// dates as typed cells in their display format, so that the spreadsheet sums and sorts them.
#include "grid/export_bunky.h"
#include "grid/export_subor.h"
#include "grid/export_zapisovace.h"
#include "transfer/chyby.h"

#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>
#include <xlsxwriter.h>

namespace {

// What a cell of the spreadsheet holds at most.
constexpr std::size_t NajviacZnakov = 32767;

// The first iZnakov characters of UTF-8 text (never half a character).
std::string_view orez(std::string_view t, std::size_t iZnakov)
{
    std::size_t znakov = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xc0) != 0x80 && znakov++ == iZnakov) return t.substr(0, i);
    return t;
}

class TXlsx : public TZapisovacExportu {
public:
    TXlsx(const TExportZdroj& z, const QString& iCesta) : FZdroj(z), FBunky(z), FCesta(iCesta)
    {
        // Its temporary files go beside the export, where there is room for it, not into a small /tmp.
        FPriecinok = QFile::encodeName(QFileInfo(iCesta).absolutePath()).toStdString();
        lxw_workbook_options o{};
        o.constant_memory = LXW_TRUE;
        o.tmpdir = FPriecinok.data();
        o.use_zip64 = LXW_TRUE;
        FKniha.reset(workbook_new_opt(QFile::encodeName(iCesta).constData(), &o));
        if (!FKniha) throw EFileError(TextChybyZapisu(iCesta, QStringLiteral("zošit sa nedá vytvoriť")));
        FHarok = workbook_add_worksheet(FKniha.get(), nullptr);
        FTucne = workbook_add_format(FKniha.get());
        format_set_bold(FTucne);
        FPrazdny = workbook_add_format(FKniha.get());
        format_set_align(FPrazdny, LXW_ALIGN_LEFT);
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            const TStlpecBuniek& s = FBunky.Stlpec(i);
            lxw_format* f = nullptr;
            if (s.Druh != TDruhBunky::Text) {
                auto& ulozeny = FFormaty[s.FormatCisla];
                if (!ulozeny) {
                    ulozeny = workbook_add_format(FKniha.get());
                    format_set_num_format(ulozeny, s.FormatCisla.c_str());
                }
                f = ulozeny;
            }
            FFormatStlpca.push_back(f);
            const int sirka = z.Stlpce[std::size_t(i)].Sirka;
            if (sirka > 0) over(worksheet_set_column_pixels(FHarok, lxw_col_t(i), lxw_col_t(i), uint32_t(sirka), nullptr));
        }
        worksheet_freeze_panes(FHarok, 1, 0);
    }
    void Zaciatok() override
    {
        for (std::size_t i = 0; i < FZdroj.Stlpce.size(); ++i) text(0, lxw_col_t(i), Utf8(FZdroj.Stlpce[i].Titulok), FTucne);
    }
    void Riadok(int r) override
    {
        ++FRiadok;
        bool prazdny = true;
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            if (FBunky.Prazdna(i, r)) continue;
            double hodnota;
            if (FBunky.Stlpec(i).Druh != TDruhBunky::Text && FBunky.Hodnota(i, r, hodnota)) {
                over(worksheet_write_number(FHarok, FRiadok, lxw_col_t(i), hodnota, FFormatStlpca[std::size_t(i)]));
                prazdny = false;
            } else if (text(FRiadok, lxw_col_t(i), FBunky.Text(i, r), nullptr)) {
                prazdny = false;
            }
        }
        // A row without a value still counts: one blank cell keeps it in the sheet.
        if (prazdny && FBunky.Pocet() > 0) over(worksheet_write_blank(FHarok, FRiadok, 0, FPrazdny));
    }
    void Koniec() override
    {
        // Closing writes the file and frees the workbook, also when it fails.
        over(workbook_close(FKniha.release()));
    }

private:
    // Whether there was a text to write.
    bool text(lxw_row_t r, lxw_col_t c, std::string_view t, lxw_format* f)
    {
        if (t.empty()) return false;
        FText.assign(orez(t, NajviacZnakov));
        over(worksheet_write_string(FHarok, r, c, FText.c_str(), f));
        return true;
    }
    void over(lxw_error e) const
    {
        if (e == LXW_NO_ERROR) return;
        if (e == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
            throw EFileError(TextChybyZapisu(FCesta, QStringLiteral("hárok zošita pojme najviac %1 riadkov").arg(LXW_ROW_MAX)));
        throw EFileError(TextChybyZapisu(FCesta, QString::fromUtf8(lxw_strerror(e))));
    }

    const TExportZdroj& FZdroj;
    TBunkyExportu FBunky;
    QString FCesta;
    std::string FPriecinok, FText;
    // A workbook never closed (a failure, a cancel) is freed without writing anything more.
    struct TUvolni { void operator()(lxw_workbook* k) const { lxw_workbook_free(k); } };
    std::unique_ptr<lxw_workbook, TUvolni> FKniha;
    lxw_worksheet* FHarok = nullptr;
    lxw_format* FTucne = nullptr;
    lxw_format* FPrazdny = nullptr;
    std::map<std::string, lxw_format*> FFormaty;
    std::vector<lxw_format*> FFormatStlpca;
    lxw_row_t FRiadok = 0;
};

} // namespace

std::unique_ptr<TZapisovacExportu> ZapisovacXlsx(const TExportZdroj& iZdroj, const QString& iCesta)
{
    return std::make_unique<TXlsx>(iZdroj, iCesta);
}
