/*
 * Derives a report's page layout and usable width from its paper, orientation and margins, and
 * finds a band by name.
 */
#include "print/zostava.h"

QPageLayout TZostava::Rozlozenie() const
{
    return QPageLayout(Papier, Orientacia, Okraje, QPageLayout::Millimeter);
}

double TZostava::SirkaTlace() const
{
    return Rozlozenie().paintRect(QPageLayout::Millimeter).width();
}

const TPas* TZostava::Pas(const QString& iMeno) const
{
    for (const TPas& p : Pasy)
        if (!p.Meno.isEmpty() && p.Meno.compare(iMeno, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}
