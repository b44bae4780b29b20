// The headless output over arbitrary bytes: the load, then every table as --table prints it and the
// detail of its first records as --detail prints it. Nothing may crash, and no control character but
// TAB and LF may reach the output.
#include "app/vystup.h"
#include "presentation/detail_zaznamu.h"
#include "presentation/vazba_tabulky.h"
#include "store/viewer_data.h"

#include <QBuffer>
#include <cstdio>
#include <cstdlib>

namespace {

// Walks the output byte by byte and aborts on the first forbidden one: any byte below 0x20 except
// TAB and LF, and DEL (0x7F).
void overVystup(const char* iData, std::size_t iDlzka)
{
    for (std::size_t i = 0; i < iDlzka; ++i) {
        const auto c = static_cast<unsigned char>(iData[i]);
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) std::abort();
        // In UTF-8, 0xC2 followed by 0x80–0x9F encodes U+0080–U+009F, the C1 controls. For
        // example, C2 85 aborts while C2 A0 passes. A 0xC2 that is the last byte is not checked.
        if (c == 0xC2 && i + 1 < iDlzka && static_cast<unsigned char>(iData[i + 1]) <= 0x9F) std::abort();
    }
}

void vypisVsetko(const TViewerData& iData, FILE* iKam)
{
    TRiadokVystupu riadok(iKam);
    // The pass with t = -1 writes the acts table (TabulkaUkonov); the passes 0 to
    // PocetPrenosTabuliek-1 write the transfer tables. Empty tables are skipped.
    for (int t = -1; t < PocetPrenosTabuliek; ++t) {
        const int tab = t < 0 ? TabulkaUkonov : t;
        if ((t < 0 ? iData.Ukony().PhysicalCount() : iData.Pocet(t)) == 0) continue;
        TMemTable kopia;
        NaplnTabulku(iData, tab, kopia);
        const std::vector<TStlpecTabulky> stlpce = StlpceTabulky(iData, kopia, tab);
        for (int i = 0; i < kopia.RecordCount(); ++i) {
            for (const TStlpecTabulky& s : stlpce) VypisPole(riadok, kopia.Field(s.Pole), kopia.RowAt(i));
            riadok.Koniec();
        }
        // The acts table gets only its rows, not the detail pass.
        if (t < 0) continue;
        for (int i = 0; i < std::min(3, kopia.RecordCount()); ++i) {
            TDetailZaznamu detail;
            // Prazdne is true only for the second record, so both of its values reach the detail
            // within the first three records.
            detail.Prazdne = i == 1;
            detail.Zobraz(iData, t, kopia.Field(0).AsLargeIntAt(kopia.RowAt(i)));
            TMemTable& polia = detail.Polia();
            for (int r = 0; r < polia.RecordCount(); ++r) {
                riadok.Bunka(polia.Field(0).AsStringAt(polia.RowAt(r)));
                riadok.BunkaUtf8(polia.Field(1).AsUtf8At(polia.RowAt(r)));
                riadok.Koniec();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TViewerData store;
    QBuffer b;
    b.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    b.open(QIODevice::ReadOnly);
    try {
        store.Nacitaj(b, QStringLiteral("fuzz.xml"), [](int) {});
    } catch (const EKalden&) {
        // A failed load leaves nothing to print, so the run ends here.
        return 0;
    }
    char* text = nullptr;
    std::size_t dlzka = 0;
    // open_memstream grows its own buffer. After fclose, text and dlzka hold the whole output,
    // which the buffer's caller frees with free.
    FILE* kam = open_memstream(&text, &dlzka);
    try {
        vypisVsetko(store, kam);
    } catch (const EKalden&) {}
    std::fclose(kam);
    overVystup(text, dlzka);
    std::free(text);
    return 0;
}
