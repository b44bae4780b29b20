#include "export/exportuj.h"

#include "export/export_subor.h"

#include <algorithm>
#include <vector>

bool Exportuj(const TExportZdroj& iZdroj, TFormatExportu iFormat, const QString& iCesta,
              const TPriebehExportu& iPriebeh, const QString& iText, const TTvorbaZapisovaca& iTvorba)
{
    const TMemTable& t = *iZdroj.Tabulka;
    // The order as it stands now: what the user saw, even if the table is re-sorted while writing.
    std::vector<int> riadky(std::size_t(t.RecordCount()));
    for (int i = 0; i < int(riadky.size()); ++i) riadky[std::size_t(i)] = t.RowAt(i);
    const int pocet = int(riadky.size());
    auto hlas = [&](int iPozicia) {
        bool pokracovat = true;
        if (iPriebeh) iPriebeh(0, pocet, iPozicia, iText, pokracovat);
        return pokracovat;
    };

    TDocasnyVedla docasny(iCesta);
    {
        // The writer goes before the temporary file: it may hold it open.
        const auto zapisovac = iTvorba(iFormat, iZdroj, docasny.Cesta());
        zapisovac->Zaciatok();
        const int krok = std::max(1, pocet / 100);
        for (int i = 0; i < pocet; ++i) {
            if (i % krok == 0 && !hlas(i)) return false;
            SkontrolujPrerusenie();
            zapisovac->Riadok(riadky[std::size_t(i)]);
        }
        zapisovac->Koniec();
    }
    docasny.Umiestni();
    hlas(pocet);
    return true;
}
