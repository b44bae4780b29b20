// Code texts as the display text of a memory-table field.
#include "presentation/ponuky.h"

#include "dataset/mem_table.h"

namespace {

// The list's text of the cell's value; empty when it has none. Integer cells are looked up by
// number, so a repaint or a filter pass builds no text for codes the list holds.
QString textBunky(const TZoznamPonuky& iZoznam, const TField& iPole, int iRiadok)
{
    switch (iPole.DataType()) {
    case TFieldType::ftLargeint:
    case TFieldType::ftInteger: return iZoznam.text(iPole.AsLargeIntAt(iRiadok));
    default: return iZoznam.text(iPole.AsStringAt(iRiadok).trimmed());
    }
}

} // namespace

TViewerTextPonuky::TViewerTextPonuky(QString iZaradenie, const TZoznamPonuky* iZoznam)
    : FZaradenie(std::move(iZaradenie)), FZoznam(iZoznam)
{}

QString TViewerTextPonuky::operator()(const TField& Sender, int iRiadok, bool DisplayText) const
{
    if (DisplayText && FZoznam && !Sender.IsNullAt(iRiadok)) {
        QString text = textBunky(*FZoznam, Sender, iRiadok);
        if (!text.isEmpty()) return text;
    }
    return Sender.AsStringAt(iRiadok);
}

bool PripojTextPonuky(TField& iField, const QString& iTabulka, const TPonuky& iPonuky)
{
    const QString zaradenie = iPonuky.zaradenieStlpca(iTabulka, iField.FieldName());
    if (zaradenie.isEmpty()) return false;
    iField.OnGetText = TViewerTextPonuky(zaradenie, iPonuky.zoznam(zaradenie));
    return true;
}

bool PripojTextPonuky(TField& iField, const QString& iTabulka)
{
    return PripojTextPonuky(iField, iTabulka, PonukyProgramu());
}
