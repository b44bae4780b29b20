/*
 * Turns a report's bands and data into pages of placed elements. TRozkladac walks the main data
 * bands in template order. For each row it prints the band, its child bands and its detail data
 * bands recursively, and after the rows it prints the band's footer bands. Every band goes through
 * priprav, which expands texts and grows heights, then through tlacPas, which places the band or
 * splits it with rozdel and umiestni. Pages open with zacniStranu and close with dokonciStranu,
 * which puts the footers at the bottom. Texts holding the page count are recorded in Doplnenia;
 * Rozloz then fills them in or has another pass run knowing the count.
 */
#include "print/rozlozenie.h"

#include "dataset/mem_table.h"
#include "print/meranie.h"

#include <algorithm>
#include <map>

namespace {

// Slack for comparing millimetre positions, so that a band ending exactly at the limit still fits
// despite rounding.
constexpr double Tolerancia = 1e-6;

// One object of a band as it prints this time.
struct TObjektVyskytu {
    const TObjektPasu* Objekt;
    QRectF Miesto; // within the band
    QString Text;
    // Places in Text reported by RozvinText for the page count, handed to DoplnPocetStran after
    // the first pass.
    std::vector<int> MiestaPoctuStran;
    // Set when the expansion used the current page, so umiestni expands the text again on the page
    // where it lands.
    bool ZavisiOdStrany = false;
};

struct TVyskyt {
    std::vector<TObjektVyskytu> Objekty;
    double Vyska = 0;
};

// Where a first-pass text waits for the page count.
struct TDoplnenie {
    // 0-based page index and the element's index in that page's Prvky, taken just before the
    // element is appended.
    int Strana;
    std::size_t Prvok;
    std::vector<int> Miesta;
};

class TRozkladac {
public:
    // pocetStran is -1 in the first pass and the previous pass's page count later; page-count
    // expressions see this value.
    TRozkladac(const TZostava& z, const TVstupZostavy& v, int pocetStran)
        : FZostava(z), FVstup(v), PocetStran(pocetStran)
    {
        FDokument.Nazov = z.Titulok.isEmpty() ? z.Nazov : z.Titulok;
        FDokument.Rozlozenie = z.Rozlozenie();
        const QRectF tlac = FDokument.Rozlozenie.paintRect(QPageLayout::Millimeter);
        Lavy = tlac.left();
        Vrch = tlac.top();
        Spodok = tlac.bottom();
        // Every data set starts on its first row, or -1 when its table is missing, inactive or
        // empty; tlacData moves only the entry of the set it walks.
        for (const TDataZostavy& d : FVstup.Data)
            Riadky.push_back(d.Tabulka && d.Tabulka->Active() && d.Tabulka->RecordCount() > 0 ? d.Tabulka->RowAt(0)
                                                                                              : -1);
        // All page footers are placed at the page bottom, so their heights add up to the space
        // kept free below the content.
        for (const TPas& p : FZostava.Pasy)
            if (p.Druh == TDruhPasu::PataStrany) VyskaPaty += p.Vyska;
    }

    TDokumentTlace Rozloz()
    {
        for (const TPas& p : FZostava.Pasy)
            if (p.Druh == TDruhPasu::HlavneData) tlacData(p);
        if (FDokument.Strany.empty()) zacniStranu();
        // Title bands print also over no data.
        dokonciStranu();
        // In the first pass, when no growing text was measured with the count, the layout is final
        // and the placeholders get the real number of pages. Otherwise the free Rozloz lays out
        // again, and later passes expand the count directly.
        if (PocetStran < 0 && !MeranyPocetStran) {
            for (const TDoplnenie& d : Doplnenia)
                DoplnPocetStran(FDokument.Strany[std::size_t(d.Strana)].Prvky[d.Prvok].Text, d.Miesta,
                                int(FDokument.Strany.size()));
        }
        return std::move(FDokument);
    }

    // A growing text used the page count, which the first pass did not know.
    bool MeranyPocetStran = false;

private:
    int indexDat(const QString& iMeno) const
    {
        for (std::size_t i = 0; i < FVstup.Data.size(); ++i)
            if (FVstup.Data[i].Meno.compare(iMeno, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    }

    // Strana is the number of pages started so far, which is the current page's 1-based number.
    // Pocet gives the rows printed so far of the named data band, matched case-insensitively, and
    // 0 for a band not yet printed.
    TKontextVyrazu kontext(int iRiadok) const
    {
        TKontextVyrazu k;
        k.Data = &FVstup.Data;
        k.Riadky = &Riadky;
        k.Premenne = &FVstup.Premenne;
        k.Strana = int(FDokument.Strany.size());
        k.PocetStran = PocetStran;
        k.Teraz = FVstup.Teraz;
        k.Riadok = iRiadok;
        k.Pocet = [this](const QString& pas) {
            for (const auto& [meno, pocet] : Pocty)
                if (meno.compare(pas, Qt::CaseInsensitive) == 0) return pocet;
            return 0;
        };
        return k;
    }

    // The band's objects with their texts, and the band's height.
    TVyskyt priprav(const TPas& iPas, int iRiadok)
    {
        TVyskyt v;
        v.Vyska = iPas.Vyska;
        const TKontextVyrazu k = kontext(iRiadok);
        for (const TObjektPasu& o : iPas.Objekty) {
            TObjektVyskytu ov{&o, o.Miesto, {}, {}, false};
            if (o.Druh == TDruhPrvku::Text) {
                if (o.Doslovny) {
                    ov.Text = o.Text;
                } else {
                    TRozvinutyText r = RozvinText(o.Text, k, o.Format);
                    // A zero date with skry-nulu set prints nothing, and any page-count places are
                    // dropped with it.
                    if (o.SkryNulu && r.NulovyDatum) r = {};
                    ov.Text = std::move(r.Text);
                    ov.MiestaPoctuStran = std::move(r.MiestaPoctuStran);
                    ov.ZavisiOdStrany = r.ZavisiOdStrany;
                }
                // Only a growing object in a growing band changes height. It is measured inside
                // the inner gaps and never drops below its template height.
                if (iPas.Rastie && o.Rastie) {
                    // The text was measured while the count was still unknown, so the layout must
                    // be redone once it is known.
                    if (!ov.MiestaPoctuStran.empty()) MeranyPocetStran = true;
                    const double h =
                        FMeranie.Vyska(ov.Text, o.Pismo, o.Miesto.width() - 2 * MedzeraX, o.Zalamovat) + 2 * MedzeraY;
                    ov.Miesto.setHeight(std::max(o.Miesto.height(), h));
                    v.Vyska = std::max(v.Vyska, ov.Miesto.bottom());
                }
            }
            v.Objekty.push_back(std::move(ov));
        }
        natiahni(v, iPas.Vyska);
        return v;
    }

    // Objects that take the band's height follow it when it grew, keeping their gap to its bottom.
    static void natiahni(TVyskyt& v, double iNavrh)
    {
        for (TObjektVyskytu& o : v.Objekty)
            if (o.Objekt->DoVyskyPasu) {
                const double medzera = std::max(0.0, iNavrh - o.Objekt->Miesto.bottom());
                o.Miesto.setHeight(std::max(o.Miesto.height(), v.Vyska - medzera - o.Miesto.top()));
            }
    }

    void zacniStranu()
    {
        FDokument.Strany.emplace_back();
        Y = Vrch;
        // Title bands print on the first page only and page headers on every page, both evaluated
        // with row 0.
        const bool prva = FDokument.Strany.size() == 1;
        for (const TPas& p : FZostava.Pasy)
            if (p.Druh == TDruhPasu::NadpisZostavy && prva) umiestni(priprav(p, 0));
        for (const TPas& p : FZostava.Pasy)
            if (p.Druh == TDruhPasu::HlavickaStrany) umiestni(priprav(p, 0));
        // Where the content starts, so tlacPas can tell a page that holds only title and header
        // bands.
        ZaciatokObsahu = Y;
    }

    void dokonciStranu()
    {
        // Footers start from the fixed line above the bottom, not from where the content ended, so
        // they stand at the same place on every page.
        Y = Spodok - VyskaPaty;
        for (const TPas& p : FZostava.Pasy)
            if (p.Druh == TDruhPasu::PataStrany) umiestni(priprav(p, 0));
    }

    void novaStrana()
    {
        dokonciStranu();
        zacniStranu();
    }

    double limit() const { return Spodok - VyskaPaty; }

    // Puts the band at the current position of the current page.
    void umiestni(const TVyskyt& v)
    {
        TStranaTlace& s = FDokument.Strany.back();
        // 0-based index of the page, kept for Doplnenia.
        const int strana = int(FDokument.Strany.size()) - 1;
        for (const TObjektVyskytu& o : v.Objekty) {
            const TObjektPasu& n = *o.Objekt;
            TPrvokStrany p;
            p.Druh = n.Druh;
            // Band coordinates become page coordinates by adding the printable area's left edge
            // and the current Y.
            p.Miesto = o.Miesto.translated(Lavy, Y);
            p.Pismo = FDokument.Pismo(n.Pismo);
            p.Zalamovat = n.Zalamovat;
            p.Ramcek = n.Ramcek;
            p.Zarovnanie = n.Zarovnanie;
            p.HrubkaCiary = float(n.HrubkaCiary);
            p.Farba = n.Farba;
            p.Vypln = n.Vypln;
            std::vector<int> miesta = o.MiestaPoctuStran;
            // Expanding again uses the current row and page, and its page-count places replace
            // those found by priprav.
            if (o.ZavisiOdStrany && !n.Doslovny) {
                // The band may have moved to a later page since its texts were made.
                TRozvinutyText r = RozvinText(n.Text, kontext(Riadok), n.Format);
                p.Text = std::move(r.Text);
                miesta = std::move(r.MiestaPoctuStran);
            } else {
                p.Text = o.Text;
            }
            // Recorded before the push, so s.Prvky.size() is the index the element gets.
            if (!miesta.empty()) Doplnenia.push_back({strana, s.Prvky.size(), std::move(miesta)});
            s.Prvky.push_back(std::move(p));
        }
        Y += v.Vyska;
    }

    // Places a data-side band, moving to a new page or splitting it where it does not fit.
    void tlacPas(const TPas& iPas)
    {
        TVyskyt v = priprav(iPas, Riadok);
        if (FDokument.Strany.empty()) zacniStranu();
        for (;;) {
            if (Y + v.Vyska <= limit() + Tolerancia) {
                umiestni(v);
                return;
            }
            // A page counts as empty when only title and header bands stand on it.
            const bool prazdna = Y <= ZaciatokObsahu + Tolerancia;
            // A band that may not split starts a new page; it splits there only when taller than a page.
            if (!prazdna && !iPas.Rozdelit) {
                novaStrana();
                continue;
            }
            TVyskyt zvysok;
            TVyskyt cast = rozdel(v, limit() - Y, zvysok);
            // Nothing fits below the content already placed, so the band tries again on a new
            // page.
            if (cast.Objekty.empty() && !prazdna) {
                novaStrana();
                continue;
            }
            // On an empty page, a split whose rest is as tall as the band would repeat on every
            // new page, so the band prints whole and runs past the limit.
            if (cast.Objekty.empty() || (prazdna && zvysok.Vyska >= v.Vyska - Tolerancia)) {
                // Not even a line fits an empty page: it prints as it is.
                umiestni(v);
                return;
            }
            umiestni(cast);
            // A split whose rest has no height ends here without a new page.
            if (zvysok.Vyska <= Tolerancia) return;
            novaStrana();
            v = std::move(zvysok);
        }
    }

    // The part of the band that fits in iVyska, and in oZvysok the rest (height 0 when nothing is left).
    TVyskyt rozdel(const TVyskyt& v, double iVyska, TVyskyt& oZvysok)
    {
        TVyskyt cast;
        cast.Vyska = iVyska;
        oZvysok = {};
        bool obsah = false;
        for (const TObjektVyskytu& o : v.Objekty) {
            const QRectF& r = o.Miesto;
            // Objects ending above the cut go wholly into the part.
            if (r.bottom() <= iVyska + Tolerancia) {
                cast.Objekty.push_back(o);
                obsah = true;
                continue;
            }
            // Objects starting below the cut move to the rest, shifted up by the cut.
            if (r.top() >= iVyska - Tolerancia) {
                TObjektVyskytu z = o;
                z.Miesto.translate(0, -iVyska);
                oZvysok.Vyska = std::max(oZvysok.Vyska, z.Miesto.bottom());
                oZvysok.Objekty.push_back(std::move(z));
                continue;
            }
            // An object across the cut is cut in two: the first half ends at the cut, and the
            // second starts at 0 in the rest.
            TObjektVyskytu prva = o, druha = o;
            prva.Miesto.setBottom(iVyska);
            druha.Miesto = QRectF(r.left(), 0, r.width(), r.bottom() - iVyska);
            double potrebna = 0;
            if (o.Objekt->Druh == TDruhPrvku::Text && !o.Text.isEmpty()) {
                const TObjektPasu& n = *o.Objekt;
                const auto riadky = FMeranie.Riadky(o.Text, n.Pismo, r.width() - 2 * MedzeraX, n.Zalamovat);
                // Room for lines inside the first half, after the object's top and its two inner
                // gaps.
                const double miesto = iVyska - r.top() - 2 * MedzeraY;
                int vojde = 0;
                while (vojde < int(riadky.size())
                       && riadky[std::size_t(vojde)].Vrch + riadky[std::size_t(vojde)].Vyska <= miesto + Tolerancia)
                    ++vojde;
                if (vojde < int(riadky.size())) {
                    // The text is cut where the first line that does not fit starts; line breaks
                    // at the end of the first half are dropped.
                    const int rez = riadky[std::size_t(vojde)].Zaciatok;
                    prva.Text = o.Text.left(rez);
                    while (prva.Text.endsWith(u'\n') || prva.Text.endsWith(u'\r')) prva.Text.chop(1);
                    druha.Text = o.Text.mid(rez);
                    // The second half needs the height from that line's top to the last line's
                    // bottom, plus the gaps.
                    const double zvysnyText =
                        riadky.back().Vrch + riadky.back().Vyska - riadky[std::size_t(vojde)].Vrch;
                    potrebna = zvysnyText + 2 * MedzeraY;
                    // The part holds content only when at least one line stayed in it.
                    if (vojde > 0) obsah = true;
                } else {
                    // All lines fit, so the second half keeps only its frame, with no text and no
                    // needed height.
                    druha.Text.clear();
                    obsah = true;
                }
                // Neither half gets the page count filled in later.
                prva.MiestaPoctuStran.clear();
                druha.MiestaPoctuStran.clear();
            } else if (o.Objekt->Druh != TDruhPrvku::Text && !o.Objekt->DoVyskyPasu) {
                potrebna = druha.Miesto.height();
            }
            if (o.Objekt->Druh == TDruhPrvku::Text) druha.Miesto.setHeight(std::max(potrebna, 0.0));
            oZvysok.Vyska = std::max(oZvysok.Vyska, druha.Miesto.top() + potrebna);
            cast.Objekty.push_back(std::move(prva));
            oZvysok.Objekty.push_back(std::move(druha));
        }
        // Nothing with height is left, so the part is the whole band, its height clipped to the
        // cut.
        if (oZvysok.Vyska <= Tolerancia) {
            oZvysok = {};
            cast.Vyska = std::min(iVyska, v.Vyska);
            return cast;
        }
        // Frames that took the band's height go on to the rest's bottom.
        for (TObjektVyskytu& o : oZvysok.Objekty)
            if (o.Objekt->DoVyskyPasu) o.Miesto.setHeight(std::max(o.Miesto.height(), oZvysok.Vyska - o.Miesto.top()));
        // A part holding only cut frames or lines, with no text line and no whole object, is
        // reported empty, so tlacPas moves the band on instead.
        if (!obsah) cast.Objekty.clear();
        return cast;
    }

    void tlacData(const TPas& iPas)
    {
        const int d = indexDat(iPas.Data);
        const TMemTable* t = d >= 0 ? FVstup.Data[std::size_t(d)].Tabulka : nullptr;
        // A band whose data set is unknown, missing or inactive prints no rows, but its footers
        // still print.
        const int pocet = t && t->Active() ? t->RecordCount() : 0;
        // The count that Pocet reports restarts at 0 each time the band is walked, so a detail
        // band counts per owner row.
        int& vytlacene = Pocty[iPas.Meno];
        vytlacene = 0;
        for (int i = 0; i < pocet; ++i) {
            // Expressions on this data set see row i through Riadky.
            Riadky[std::size_t(d)] = t->RowAt(i);
            // nova-strana puts every row after the first on a new page.
            if (iPas.NovaStrana && i > 0) novaStrana();
            // Counted before printing, so the band's own row is included in the count.
            ++vytlacene;
            // Riadok is the 1-based number of the row being printed. It is saved and restored so
            // nested detail bands leave the outer row number in place.
            const int predosly = Riadok;
            Riadok = i + 1;
            tlacPas(iPas);
            tlacPrislusne(iPas, TDruhPasu::Dcersky);
            // Detail data bands naming this band print in full for each row, to any depth; an
            // unnamed band matches detail bands without an owner.
            for (const TPas& p : FZostava.Pasy)
                if (p.Druh == TDruhPasu::DetailData && p.Patri.compare(iPas.Meno, Qt::CaseInsensitive) == 0)
                    tlacData(p);
            Riadok = predosly;
        }
        // Footers follow the last row, which is still the current one in Riadky.
        tlacPrislusne(iPas, TDruhPasu::Pata);
    }

    void tlacPrislusne(const TPas& iPas, TDruhPasu iDruh)
    {
        // Bands without a name have no child or footer bands.
        if (iPas.Meno.isEmpty()) return;
        for (const TPas& p : FZostava.Pasy)
            if (p.Druh == iDruh && p.Patri.compare(iPas.Meno, Qt::CaseInsensitive) == 0) tlacPas(p);
    }

    const TZostava& FZostava;
    const TVstupZostavy& FVstup;
    const int PocetStran;
    TDokumentTlace FDokument;
    TMeranie FMeranie;
    std::vector<int> Riadky;
    // Rows printed per data band name, read by Pocet.
    std::map<QString, int> Pocty;
    std::vector<TDoplnenie> Doplnenia;
    double Lavy = 0, Vrch = 0, Spodok = 0, VyskaPaty = 0;
    // Y is the top of the next band on the current page.
    double Y = 0, ZaciatokObsahu = 0;
    int Riadok = 0;
};

} // namespace

TDokumentTlace Rozloz(const TZostava& iZostava, const TVstupZostavy& iVstup)
{
    // First pass with the count unknown; when no growing text measured it, the placeholders are
    // already filled.
    TRozkladac prvy(iZostava, iVstup, -1);
    TDokumentTlace d = prvy.Rozloz();
    if (!prvy.MeranyPocetStran) return d;
    // A growing text holds the page count: lay out again knowing it, until the count stays.
    for (int pokus = 0; pokus < 3; ++pokus) {
        // At most three more passes follow, each with the previous count; if the count still
        // changes, the last result is returned.
        const int pocet = int(d.Strany.size());
        TRozkladac dalsi(iZostava, iVstup, pocet);
        d = dalsi.Rozloz();
        if (int(d.Strany.size()) == pocet) break;
    }
    return d;
}
