/*
 * Turns a grid into a printable table report. TlacoveStlpce reads the visible, bound columns with
 * their widths in millimetres. KopirujRiadky copies each row's shown texts into a text-only table
 * with fields P0, P1, ... ZostavaTabulky builds a title band, a page header of column titles, a
 * data band of [Data.Pn] cells and a page footer, turning the page to landscape and then scaling
 * columns with zmensi when they are too wide. TlacTabulky runs these steps in order and gives the
 * copy to the report as "Data" by pointer, so the copy must live until SpustiZostavu returns.
 */
#include "print/tlac_tabulky.h"

#include "dataset/mem_table.h"
#include "dataset/mem_table_model.h"
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "print/meranie.h"
#include "print/zostava_tlace.h"

#include <numeric>

namespace {

// The cell font also sets the minimum width of a date column in zmensi.
const TPismoTlace PismoTitulku{QStringLiteral("Arial"), 12, true, false};
const TPismoTlace PismoHlavicky{QStringLiteral("Arial"), 8, true, false};
const TPismoTlace PismoBunky{QStringLiteral("Arial"), 8, false, false};
const TPismoTlace PismoPaty{QStringLiteral("Arial"), 7, false, false};

// Builds a literal text object (Doslovny set), so brackets in a title print as written; callers
// clear Doslovny where expressions are wanted.
TObjektPasu text(const QRectF& iMiesto, const QString& iText, const TPismoTlace& iPismo, Qt::Alignment iZarovnanie)
{
    TObjektPasu o;
    o.Miesto = iMiesto;
    o.Text = iText;
    o.Doslovny = true;
    o.Pismo = iPismo;
    o.Zarovnanie = iZarovnanie;
    return o;
}

// Right when the grid shows the column right-aligned, centred when centred, else left.
Qt::Alignment zarovnanie(const TDbGridVLM& iGrid, int iStlpec)
{
    Qt::Alignment a;
    // The column's own alignment wins; otherwise the model's alignment for the first row stands
    // for the whole column, and with no rows the invalid index yields no flags, hence left.
    if (const auto vlastne = iGrid.Columns()[iStlpec].Alignment()) a = *vlastne;
    else a = iGrid.Model().index(0, iStlpec).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    // Vertical bits are dropped, and anything neither right nor centred, justify included, becomes
    // left.
    if (a & Qt::AlignRight) return Qt::AlignRight;
    if (a & Qt::AlignHCenter) return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// Scales the columns down to iSirka mm: a date column keeps at least the width of a date (or its own,
// when narrower), the others share what is left in proportion. When the dates alone do not fit, all
// columns are scaled alike.
void zmensi(std::vector<TTlacStlpec>& ioStlpce, double iSirka)
{
    TMeranie meranie;
    // A date's width in the cell font, converted from points to mm, plus both inner gaps and half
    // a millimetre to spare.
    const double datum = meranie.SirkaBodov(QStringLiteral("00.00.0000"), PismoBunky) / BodovNaMm + 2 * MedzeraX + 0.5;
    // Marks date columns held at their minimum; each pass fixes more of them until the
    // proportional factor no longer pushes any unfixed date column below its minimum.
    std::vector<bool> pevny(ioStlpce.size(), false);
    for (;;) {
        double pevne = 0, ostatne = 0;
        for (std::size_t i = 0; i < ioStlpce.size(); ++i) {
            if (pevny[i]) pevne += std::min(ioStlpce[i].Sirka, datum);
            else ostatne += ioStlpce[i].Sirka;
        }
        // Falls back to uniform scaling when the fixed dates already take the whole width, or when
        // nothing is left to scale.
        if (pevne >= iSirka || ostatne <= 0) break;
        // Example, width 100 mm: a date column of 25 (minimum 20) and others totalling 200 give a
        // factor of 100/225 = 0.44, which makes the date 11 < 20, so it is fixed; the next pass
        // gives 80/200 = 0.4, and the result is 20 + 80.
        const double pomer = (iSirka - pevne) / ostatne;
        bool zmena = false;
        for (std::size_t i = 0; i < ioStlpce.size(); ++i)
            if (!pevny[i] && ioStlpce[i].Datum && ioStlpce[i].Sirka * pomer < std::min(ioStlpce[i].Sirka, datum))
                pevny[i] = zmena = true;
        if (zmena) continue;
        for (std::size_t i = 0; i < ioStlpce.size(); ++i)
            ioStlpce[i].Sirka = pevny[i] ? std::min(ioStlpce[i].Sirka, datum) : ioStlpce[i].Sirka * pomer;
        return;
    }
    // Fallback: every column is multiplied by the same factor, so the total comes to exactly
    // iSirka.
    double sucet = 0;
    for (const TTlacStlpec& c : ioStlpce) sucet += c.Sirka;
    for (TTlacStlpec& c : ioStlpce) c.Sirka *= iSirka / sucet;
}

} // namespace

std::vector<TTlacStlpec> TlacoveStlpce(const TDbGridVLM& iGrid)
{
    std::vector<TTlacStlpec> stlpce;
    for (int i = 0; i < iGrid.Columns().Count(); ++i) {
        const TVLMColumn& c = iGrid.Columns()[i];
        const TField* f = iGrid.ColumnField(i);
        // Hidden columns and columns without a field are skipped, so positions in the result
        // differ from grid column indexes; Pole keeps the field index instead.
        if (!c.Visible() || !f) continue;
        // Narrow columns are widened before conversion, e.g. 12 px becomes 20 px, about 5.3 mm.
        const int pixely = std::max(iGrid.ColumnWidth(i), NajmensiaSirkaTlace);
        const bool datum = f->DataType() == TFieldType::ftDate || f->DataType() == TFieldType::ftDateTime;
        stlpce.push_back({&c, pixely * MmNaPixel, f->Index(), c.Title().Caption, zarovnanie(iGrid, i), datum});
    }
    return stlpce;
}

void KopirujRiadky(TMemTable& iZdroj, const std::vector<TTlacStlpec>& iStlpce, TMemTable& oKopia)
{
    // Rebuilds the copy from scratch with one wide memo field per printed column, named by
    // position, which the [Data.Pn] cells of ZostavaTabulky read.
    oKopia.ClearFields();
    for (std::size_t i = 0; i < iStlpce.size(); ++i)
        oKopia.AddField(QStringLiteral("P%1").arg(i), TFieldType::ftWideMemo);
    oKopia.Open();
    // Read by position in the current order: the cursor stays where the user left it, and the grid
    // has nothing to hear.
    for (int poz = 0; poz < iZdroj.RecordCount(); ++poz) {
        // Maps the position in the current order to the row index that the field accessors take.
        const int r = iZdroj.RowAt(poz);
        const int ciel = oKopia.AppendRaw();
        for (std::size_t i = 0; i < iStlpce.size(); ++i) {
            const TField& f = iZdroj.Field(iStlpce[i].Pole);
            // Non-memo fields give their display text; a memo uses its OnGetText handler when one
            // is set, otherwise its whole stored string.
            const QString hodnota = !f.IsMemo()   ? f.DisplayTextAt(r)
                                    : f.OnGetText ? f.OnGetText(f, r, false)
                                                  : f.AsStringAt(r);
            // Empty values are not written, leaving the copy's field as it was appended.
            if (hodnota.isEmpty()) continue;
            const QByteArray utf8 = hodnota.toUtf8();
            oKopia.Field(int(i)).SetUtf8At(ciel, std::string_view(utf8.constData(), std::size_t(utf8.size())));
        }
    }
}

// iStlpce is taken by value, so scaling changes only this copy and not the caller's columns.
TZostava ZostavaTabulky(std::vector<TTlacStlpec> iStlpce, const QString& iTitulok, const QPageSize& iPapier,
                        const QDateTime& iCas)
{
    TZostava z;
    z.Nazov = QStringLiteral("Tabulka");
    z.Titulok = iTitulok;
    z.Papier = iPapier;
    z.Okraje = QMarginsF(10, 10, 10, 10);
    z.Data = {QStringLiteral("Data")};
    const double sucet = std::accumulate(iStlpce.begin(), iStlpce.end(), 0.0,
                                         [](double s, const TTlacStlpec& c) { return s + c.Sirka; });
    // Decides on landscape from the unscaled total before the usable width is read, because
    // SirkaTlace depends on Orientacia.
    if (sucet > SirkaNaVysku) z.Orientacia = QPageLayout::Landscape;
    const double sirka = z.SirkaTlace();
    // Columns shrink only when still too wide after turning; narrower tables keep their grid
    // widths.
    if (sucet > sirka) zmensi(iStlpce, sirka);

    TPas titul{TDruhPasu::NadpisZostavy, QStringLiteral("ReportTitle1"), {}, {}, 12, false, false, false, {}};
    titul.Objekty.push_back(text({0, 0, sirka, 7}, iTitulok, PismoTitulku, Qt::AlignLeft | Qt::AlignTop));
    // The header and data bands grow (Rastie), so a wrapped title or a long memo makes the whole
    // row taller, and DoVyskyPasu keeps every cell as tall as its band so the frames line up.
    TPas hlavicka{TDruhPasu::HlavickaStrany, QStringLiteral("PageHeader1"), {}, {}, 5.5, true, false, false, {}};
    TPas data{
        TDruhPasu::HlavneData, QStringLiteral("MasterData1"), QStringLiteral("Data"), {}, 4.5, true, false, false, {}};
    double x = 0;
    for (std::size_t i = 0; i < iStlpce.size(); ++i) {
        const TTlacStlpec& c = iStlpce[i];
        TObjektPasu t = text({x, 0, c.Sirka, 5.5}, c.Titulok, PismoHlavicky, Qt::AlignCenter);
        t.Ramcek = RamVsetky;
        t.Vypln = QColor(224, 224, 224);
        // A title wider than its column wraps and the heading grows, rather than the title being cut.
        t.Rastie = true;
        t.DoVyskyPasu = true;
        hlavicka.Objekty.push_back(std::move(t));
        TObjektPasu b =
            text({x, 0, c.Sirka, 4.5}, QStringLiteral("[Data.P%1]").arg(i), PismoBunky, c.Zarovnanie | Qt::AlignTop);
        b.Doslovny = false;
        b.Ramcek = RamVsetky;
        b.Rastie = true;
        b.DoVyskyPasu = true;
        data.Objekty.push_back(std::move(b));
        x += c.Sirka;
    }
    TPas pata{TDruhPasu::PataStrany, QStringLiteral("PageFooter1"), {}, {}, 5, false, false, false, {}};
    pata.Objekty.push_back(text(
        {0, 1, sirka, 4}, TextPatyZostavy() + QStringLiteral("   ") + iCas.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
        PismoPaty, Qt::AlignLeft | Qt::AlignTop));
    // Doslovny is cleared so the page number and count are resolved per page; the count is filled
    // in once it is known.
    TObjektPasu strana = text({0, 1, sirka, 4}, QStringLiteral("Strana [Page#] z [TotalPages#]"), PismoPaty,
                              Qt::AlignRight | Qt::AlignTop);
    strana.Doslovny = false;
    pata.Objekty.push_back(std::move(strana));
    z.Pasy = {std::move(titul), std::move(hlavicka), std::move(data), std::move(pata)};
    return z;
}

void TlacTabulky(const TViewerData& /*iData*/, TDbGridVLM& iGrid, const QString& iNadpis, const QString& iPodnadpis)
{
    TMemTable* zdroj = iGrid.DataSource();
    // A grid without an active table prints nothing, silently; an active table with no current row
    // gets the notice instead.
    if (!zdroj || !zdroj->Active()) return;
    if (zdroj->CurrentRow() < 0) {
        ZobrazOznam(iGrid.window(), QString::fromUtf8(NieJeCoTlacit));
        return;
    }
    const std::vector<TTlacStlpec> stlpce = TlacoveStlpce(iGrid);
    // Example: iPodnadpis "A" and iNadpis "B" give "A - B"; with no subtitle the title is just
    // "B".
    const QString titulok = iPodnadpis.isEmpty() ? iNadpis : iPodnadpis + QStringLiteral(" - ") + iNadpis;
    TMemTable kopia(QStringLiteral("Data"));
    KopirujRiadky(*zdroj, stlpce, kopia);
    auto zostava = NovaZostava();
    // The layout takes the paper and time that the new report already holds, so it has to replace
    // Navrh after NovaZostava has set them.
    zostava->Navrh = ZostavaTabulky(stlpce, titulok, zostava->Navrh.Papier, zostava->Vstup.Teraz);
    zostava->Vstup.Data = {{QStringLiteral("Data"), &kopia}};
    SpustiZostavu(*zostava, iGrid.window());
}
