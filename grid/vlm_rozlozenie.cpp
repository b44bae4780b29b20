// The column order in the user's settings: one value per column index, holding the field name of the
// column there, under the grid's top-level window. Nothing else is kept.
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"

#include <QSettings>

QString TDbGridVLM::FormName() const
{
    return window()->objectName();
}

QString TDbGridVLM::menoHodnotyRozlozenia(int i) const
{
    return FormName() + u'/' + objectName() + QStringLiteral(".Column[%1].FieldName").arg(i);
}

void TDbGridVLM::SaveColumnsPosition()
{
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("Kalden"));
    for (int i = 0; i < FColumns.Count(); ++i) s.setValue(menoHodnotyRozlozenia(i), FColumns[i].FieldName());
}

// Stops at the first index whose stored name no column has: an empty value (discarded, or never saved)
// or a field the grid no longer shows. The active index stays where it is, the column under it may change.
void TDbGridVLM::LoadColumnsPosition()
{
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("Kalden"));
    FColumns.BeginUpdate();
    bool presunute = false;
    for (int i = 0; i < FColumns.Count(); ++i) {
        const QString meno = s.value(menoHodnotyRozlozenia(i)).toString();
        // A column without a field is never pulled forward by an empty value.
        const int index = meno.isEmpty() ? -1 : GetColumnIndex(meno);
        if (index < 0) break;
        if (index == i) continue;
        FColumns.Move(index, i);
        presunute = true;
    }
    if (presunute) {
        for (int d = 0; d < FColumns.Count(); ++d) FColumns[d].SetTitleColor(std::nullopt);
        SetActiveTitleIndex(TDbGridMorva::ActiveTitleIndex());
    }
    FColumns.EndUpdate();
}

void TDbGridVLM::DeleteColumnsPosition()
{
    if (!ZobrazOtazku(this, QString::fromUtf8("Chcete vymazať uložené pozície stĺpcov a pri opätovnom otvorení okna sa "
                                              "obnovili pôvodné pozície?")))
        return;
    QSettings s(QStringLiteral("Velmora"), QStringLiteral("Kalden"));
    for (int i = 0; i < FColumns.Count(); ++i) s.setValue(menoHodnotyRozlozenia(i), QString());
}
