/*
 * Reads a report template from XML into a TZostava. TCitanie expects a zostava root element whose
 * attributes give the names, paper, orientation, margins and default font. The root holds data
 * elements naming data sets and pas elements holding text and ciara objects. Every problem throws
 * EKalden with the reader's line number through chyba. After reading, each band's owner must exist
 * and no band may belong to itself, which kruhPasov checks; NacitajZostavu takes the XML from the
 * program's resources by report name.
 */
#include "print/sablona.h"

#include "print/zostava_tlace.h"
#include "transfer/chyby.h"

#include <QFile>
#include <QXmlStreamReader>
#include <utility>
#include <vector>

namespace {

// Template names of band kinds, matched exactly, letter case included.
struct TDruhPasuSablony {
    const char* Meno;
    TDruhPasu Druh;
};
const TDruhPasuSablony DruhyPasov[] = {
    {"nadpis-zostavy", TDruhPasu::NadpisZostavy},
    {"hlavicka-strany", TDruhPasu::HlavickaStrany},
    {"hlavne-data", TDruhPasu::HlavneData},
    {"detail-data", TDruhPasu::DetailData},
    {"dcersky", TDruhPasu::Dcersky},
    {"pata", TDruhPasu::Pata},
    {"pata-strany", TDruhPasu::PataStrany},
};

struct TZarovnanieSablony {
    const char* Meno;
    Qt::Alignment Zarovnanie;
};
// Horizontal alignment names; stred is in both tables, so the table passed decides its meaning.
const TZarovnanieSablony Zarovnania[] = {
    {"vlavo", Qt::AlignLeft},
    {"stred", Qt::AlignHCenter},
    {"vpravo", Qt::AlignRight},
};
const TZarovnanieSablony ZvisleZarovnania[] = {
    {"hore", Qt::AlignTop},
    {"stred", Qt::AlignVCenter},
    {"dole", Qt::AlignBottom},
};

class TCitanie {
public:
    explicit TCitanie(const QByteArray& xml) : FCitac(xml) {}

    TZostava citaj()
    {
        // Anything but a zostava root element is rejected before any attribute is read.
        if (!FCitac.readNextStartElement() || FCitac.name() != QLatin1String("zostava"))
            chyba(QStringLiteral("chýba prvok zostava"));
        zostava();
        // Direct children of the root; readNextStartElement stops at the root's end tag.
        while (FCitac.readNextStartElement()) {
            if (FCitac.name() == QLatin1String("data")) {
                // Only the data set's name is kept; any content of the element is skipped.
                FZostava.Data.push_back(atribut("meno"));
                FCitac.skipCurrentElement();
            } else if (FCitac.name() == QLatin1String("pas")) {
                pas();
            } else {
                chyba(QStringLiteral("neznámy prvok ") + FCitac.name().toString());
            }
        }
        // Reader errors, markup inside a text element among them, stop the loop and are reported
        // here.
        if (FCitac.hasError()) chyba(FCitac.errorString());
        // Owners are checked once all bands are read, so a band may name one defined later.
        for (const TPas& p : FZostava.Pasy)
            if (!p.Patri.isEmpty() && !FZostava.Pas(p.Patri))
                chyba(QStringLiteral("pás ") + p.Patri + QStringLiteral(" neexistuje"));
        kruhPasov();
        return std::move(FZostava);
    }

private:
    [[noreturn]] void chyba(const QString& iText) const
    {
        throw EKalden(QStringLiteral("Chybná šablóna zostavy (riadok %1): %2").arg(FCitac.lineNumber()).arg(iText));
    }

    // A band is printed with every band whose name it names (names compared as the layout compares
    // them; a detail band without an owner goes with a data band without a name). A band that belongs
    // to itself, directly or through others, is never printed, or for a detail band printed within
    // itself without end.
    void kruhPasov() const
    {
        const std::size_t n = FZostava.Pasy.size();
        // Whether band iPrislusny belongs to band iPas. A detail band matches even with an empty
        // owner, which equals only an empty name; other bands need a non-empty owner.
        const auto patri = [&](std::size_t iPrislusny, std::size_t iPas) {
            const TPas& p = FZostava.Pasy[iPrislusny];
            return (p.Druh == TDruhPasu::DetailData || !p.Patri.isEmpty())
                   && p.Patri.compare(FZostava.Pasy[iPas].Meno, Qt::CaseInsensitive) == 0;
        };
        // Otvoreny marks bands on the current path; Hotovy bands are fully explored and are not
        // walked again.
        enum : std::uint8_t { Novy, Otvoreny, Hotovy };
        std::vector<std::uint8_t> stav(n, Novy);
        // Depth first without recursion: a template may hold many bands. Each entry is a band and the
        // next band to try as its detail.
        std::vector<std::pair<std::size_t, std::size_t>> cesta;
        for (std::size_t koren = 0; koren < n; ++koren) {
            if (stav[koren] != Novy) continue;
            cesta.push_back({koren, 0});
            stav[koren] = Otvoreny;
            while (!cesta.empty()) {
                auto& [pas, dalsi] = cesta.back();
                // Every candidate has been tried, so the band leaves the path.
                if (dalsi == n) {
                    stav[pas] = Hotovy;
                    cesta.pop_back();
                    continue;
                }
                // The index moves on before the check, so after a detail band returns, the entry
                // resumes at the next candidate.
                const std::size_t d = dalsi++;
                if (!patri(d, pas)) continue;
                // Reaching a band still on the path closes a loop. An unnamed detail band without
                // an owner belongs to itself and is reported as bez mena.
                if (stav[d] == Otvoreny) {
                    const QString& meno = FZostava.Pasy[d].Meno;
                    chyba(QStringLiteral("pás %1 patrí sám sebe")
                              .arg(meno.isEmpty() ? QStringLiteral("bez mena") : meno));
                }
                if (stav[d] == Novy) {
                    stav[d] = Otvoreny;
                    cesta.push_back({d, 0});
                }
            }
        }
    }

    // An attribute that is present but empty gives the empty string, not the default.
    QString atribut(const char* iMeno, const QString& iPredvolene = {}) const
    {
        const QXmlStreamAttributes a = FCitac.attributes();
        return a.hasAttribute(QLatin1String(iMeno)) ? a.value(QLatin1String(iMeno)).toString() : iPredvolene;
    }

    // An absent or empty attribute gives the default; any other text must parse as a number.
    double cislo(const char* iMeno, double iPredvolene = 0) const
    {
        const QString t = atribut(iMeno);
        if (t.isEmpty()) return iPredvolene;
        bool ok = false;
        const double d = t.toDouble(&ok);
        if (!ok) chyba(QStringLiteral("%1 nie je číslo: %2").arg(QLatin1String(iMeno), t));
        return d;
    }

    // Only the exact value 1 turns a flag on.
    bool ano(const char* iMeno) const { return atribut(iMeno) == QLatin1String("1"); }

    void zostava()
    {
        FZostava.Nazov = atribut("nazov");
        FZostava.Titulok = atribut("titulok");
        const QString papier = atribut("papier", QStringLiteral("A4"));
        // Only A4 paper is accepted.
        if (papier != QLatin1String("A4")) chyba(QStringLiteral("neznámy papier ") + papier);
        FZostava.Papier = QPageSize(QPageSize::A4);
        FZostava.Orientacia =
            atribut("orientacia") == QLatin1String("na-sirku") ? QPageLayout::Landscape : QPageLayout::Portrait;
        const QStringList okraje = atribut("okraje", QStringLiteral("10 10 10 10")).split(u' ', Qt::SkipEmptyParts);
        if (okraje.size() != 4) chyba(QStringLiteral("okraje majú štyri čísla: ľavý, horný, pravý, dolný"));
        FZostava.Okraje =
            QMarginsF(okraje[0].toDouble(), okraje[1].toDouble(), okraje[2].toDouble(), okraje[3].toDouble());
        // Default font for text objects that name none.
        Predvolene.Rodina = atribut("pismo", QStringLiteral("Arial"));
        Predvolene.Body = cislo("velkost", 10);
    }

    void pas()
    {
        TPas p;
        const QString druh = atribut("druh");
        bool znamy = false;
        // The kind is required and must be one of DruhyPasov.
        for (const TDruhPasuSablony& d : DruhyPasov)
            if (druh == QLatin1String(d.Meno)) {
                p.Druh = d.Druh;
                znamy = true;
            }
        if (!znamy) chyba(QStringLiteral("neznámy druh pásu ") + druh);
        p.Meno = atribut("meno");
        p.Data = atribut("data");
        p.Patri = atribut("patri");
        // A band without vyska is 0 high.
        p.Vyska = cislo("vyska");
        p.Rastie = ano("rastie");
        p.Rozdelit = ano("rozdelit");
        p.NovaStrana = ano("nova-strana");
        // Reads the band's objects up to its end tag; anything but text or ciara is an error.
        while (FCitac.readNextStartElement()) {
            if (FCitac.name() == QLatin1String("text")) p.Objekty.push_back(text());
            else if (FCitac.name() == QLatin1String("ciara")) p.Objekty.push_back(ciara());
            else chyba(QStringLiteral("neznámy prvok ") + FCitac.name().toString());
        }
        FZostava.Pasy.push_back(std::move(p));
    }

    TObjektPasu text()
    {
        TObjektPasu o;
        o.Miesto = QRectF(cislo("x"), cislo("y"), cislo("sirka"), cislo("vyska"));
        // Each text starts from the template's default font. The letters b and i in styl set bold
        // and italic; other letters are ignored.
        o.Pismo = Predvolene;
        o.Pismo.Rodina = atribut("pismo", Predvolene.Rodina);
        o.Pismo.Body = cislo("velkost", Predvolene.Body);
        const QString styl = atribut("styl");
        o.Pismo.Tucne = styl.contains(u'b');
        o.Pismo.Kurziva = styl.contains(u'i');
        // Both alignments have defaults and are combined into one value; an unknown name in either
        // is an error.
        o.Zarovnanie = zarovnanie(Zarovnania, atribut("zarovnanie", QStringLiteral("vlavo")))
                       | zarovnanie(ZvisleZarovnania, atribut("zvisle", QStringLiteral("hore")));
        // Wrapping is on unless the attribute is 0, unlike flags read with ano.
        o.Zalamovat = atribut("zalamovat") != QLatin1String("0");
        o.Rastie = ano("rastie");
        o.DoVyskyPasu = ano("do-vysky-pasu");
        o.Format = atribut("format");
        o.SkryNulu = ano("skry-nulu");
        o.Doslovny = ano("doslovny");
        o.Ramcek = ramcek(atribut("ramcek"));
        o.Vypln = QColor(atribut("vypln"));
        // Farba changes only when given, otherwise TObjektPasu's own value stays.
        if (const QString f = atribut("farba"); !f.isEmpty()) o.Farba = QColor(f);
        // Reading the element's text leaves the reader at its end tag, so the band's loop goes on
        // from there.
        o.Text = FCitac.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        return o;
    }

    TObjektPasu ciara()
    {
        TObjektPasu o;
        o.Druh = TDruhPrvku::Ciara;
        const double x1 = cislo("x1"), y1 = cislo("y1"), x2 = cislo("x2"), y2 = cislo("y2");
        // The two end points span the object's rectangle.
        o.Miesto = QRectF(QPointF(x1, y1), QPointF(x2, y2));
        o.HrubkaCiary = cislo("hrubka", 0.2);
        FCitac.skipCurrentElement();
        return o;
    }

    // Returns the alignment named in the table; chyba throws for an unknown name, so nothing is
    // returned then.
    template <std::size_t N>
    Qt::Alignment zarovnanie(const TZarovnanieSablony (&iTabulka)[N], const QString& iMeno) const
    {
        for (const TZarovnanieSablony& z : iTabulka)
            if (iMeno == QLatin1String(z.Meno)) return z.Zarovnanie;
        chyba(QStringLiteral("neznáme zarovnanie ") + iMeno);
    }

    // "vsetky", or letters of the sides: l left, h top, p right, d bottom.
    std::uint8_t ramcek(const QString& iText) const
    {
        // An empty value gives no frame. Each letter adds a side, and any other character rejects
        // the whole value.
        if (iText == QLatin1String("vsetky")) return RamVsetky;
        std::uint8_t r = 0;
        for (QChar c : iText) {
            if (c == u'l') r |= RamLavy;
            else if (c == u'h') r |= RamHorny;
            else if (c == u'p') r |= RamPravy;
            else if (c == u'd') r |= RamDolny;
            else chyba(QStringLiteral("neznámy rámček ") + iText);
        }
        return r;
    }

    QXmlStreamReader FCitac;
    TZostava FZostava;
    TPismoTlace Predvolene;
};

} // namespace

TZostava CitajSablonu(const QByteArray& iXml)
{
    // Reads and checks a template given as XML bytes, throwing EKalden on the first problem.
    return TCitanie(iXml).citaj();
}

QString TextChybajucejZostavy(const QString& iNazov)
{
    return QStringLiteral("Zostava ") + iNazov + QStringLiteral(".fr3 nie je súčasťou programu.");
}

void NacitajZostavu(TZostavaTlace& iZostava, const QString& iNazov)
{
    // The resource name is FR3_ followed by the report name in upper case. An empty name or a
    // resource that fails to open gives the message naming the report as given.
    QFile zdroj(QStringLiteral(":/zostavy/FR3_") + iNazov.toUpper());
    if (iNazov.isEmpty() || !zdroj.open(QIODevice::ReadOnly)) throw EKalden(TextChybajucejZostavy(iNazov));
    iZostava.Navrh = CitajSablonu(zdroj.readAll());
}
