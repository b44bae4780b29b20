/*
 * Keeps the document's font list free of duplicates, so items can refer to fonts by index, and
 * lists the text items of one page.
 */
#include "print/strana.h"

std::uint16_t TDokumentTlace::Pismo(const TPismoTlace& iPismo)
{
    for (std::size_t i = 0; i < Pisma.size(); ++i)
        if (Pisma[i] == iPismo) return std::uint16_t(i);
    Pisma.push_back(iPismo);
    return std::uint16_t(Pisma.size() - 1);
}

std::vector<const TPrvokStrany*> TDokumentTlace::Texty(int iStrana) const
{
    std::vector<const TPrvokStrany*> texty;
    // A page number outside the document gives an empty list rather than failing.
    if (iStrana < 0 || iStrana >= int(Strany.size())) return texty;
    for (const TPrvokStrany& p : Strany[std::size_t(iStrana)].Prvky)
        if (p.Druh == TDruhPrvku::Text) texty.push_back(&p);
    return texty;
}
