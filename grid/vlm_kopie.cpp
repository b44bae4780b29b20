// The three clipboard copies: the current row, the active column and every row, as tab-separated text
// without a title row. A column naming a field the table lacks fails with the table's own error.
#include "export/text_kopie.h"
#include "grid/db_grid_vlm.h"
#include "grid/presypacie_hodiny.h"

#include <QApplication>
#include <QClipboard>

// The field of each column written, nullptr for the hidden ones.
std::vector<const TField*> TDbGridVLM::rowFields() const
{
    std::vector<const TField*> polia(std::size_t(FColumns.Count()), nullptr);
    for (int d = 0; d < FColumns.Count(); ++d) {
        if (!FColumns[d].Visible()) continue;
        const TField* f = ColumnField(d);
        polia[std::size_t(d)] = f ? f : &FTabulka->FieldByName(FColumns[d].FieldName());
    }
    return polia;
}

namespace {

// A TAB follows every written column but the collection's last, so a hidden last column leaves one.
void pripisRiadok(TTextKopie& k, int iRiadok, const std::vector<const TField*>& iPolia)
{
    const std::size_t posledny = iPolia.size() - 1;
    for (std::size_t d = 0; d < iPolia.size(); ++d) {
        if (!iPolia[d]) continue;
        k.Bunka(*iPolia[d], iRiadok);
        if (d != posledny) k.Znak(u'\t');
    }
}

} // namespace

QString TDbGridVLM::rowText(int iRiadok, const std::vector<const TField*>& iPolia) const
{
    TTextKopie k;
    if (!iPolia.empty()) pripisRiadok(k, iRiadok, iPolia);
    return k.Text;
}

QString TDbGridVLM::RowText() const
{
    if (!HasCurrentRecord()) return {};
    return rowText(FTabulka->CurrentRow(), rowFields());
}

// The walk reads rows by position and never moves the cursor, so the current row stays as it was.
QString TDbGridVLM::ColumnText() const
{
    if (!HasCurrentRecord()) return {};
    const int aktivny = ActiveTitleIndex();
    const TField* pole = nullptr;
    if (aktivny > 0) {
        pole = ColumnField(aktivny - 1);
        if (!pole) pole = &FTabulka->FieldByName(FColumns[aktivny - 1].FieldName());
    } else if (!KeyField().isEmpty()) {
        pole = FTabulka->FindField(KeyField());
    }
    TTextKopie k;
    if (!pole) return k.Text;
    const int pocet = FTabulka->RecordCount();
    for (int p = 0; p < pocet; ++p) {
        k.Bunka(*pole, FTabulka->RowAt(p));
        k.KoniecRiadku();
    }
    return k.Text;
}

QString TDbGridVLM::GridText() const
{
    if (!HasCurrentRecord()) return {};
    const std::vector<const TField*> polia = rowFields();
    TTextKopie k;
    const int pocet = FTabulka->RecordCount();
    for (int p = 0; p < pocet; ++p) {
        if (!polia.empty()) pripisRiadok(k, FTabulka->RowAt(p), polia);
        k.KoniecRiadku();
    }
    return k.Text;
}

void TDbGridVLM::toClipboard(const QString& iText)
{
    QClipboard* schranka = QGuiApplication::clipboard();
    schranka->clear();
    schranka->setText(iText);
}

void TDbGridVLM::CopyRowToClipboard()
{
    if (HasCurrentRecord()) toClipboard(RowText());
}

void TDbGridVLM::CopyColumnToClipboard()
{
    if (!HasCurrentRecord()) return;
    TPresypacieHodiny hodiny;
    toClipboard(ColumnText());
}

void TDbGridVLM::CopyGridToClipboard()
{
    if (!HasCurrentRecord()) return;
    TPresypacieHodiny hodiny;
    toClipboard(GridText());
}
