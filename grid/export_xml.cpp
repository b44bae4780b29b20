// XML: a root element with the columns' titles, then one element per row holding one element per
// column, named after its field.
#include "grid/export_bunky.h"
#include "grid/export_subor.h"
#include "grid/export_zapisovace.h"

namespace {

// A field name as an element name: characters a name cannot hold become "_", and so does a start that
// cannot begin one.
std::string nazovElementu(const QString& iPole)
{
    QString n = iPole.isEmpty() ? QStringLiteral("_") : iPole;
    for (qsizetype i = 0; i < n.size(); ++i) {
        const QChar c = n[i];
        const bool zaciatok = c.isLetter() || c == u'_';
        if (!(zaciatok || (i > 0 && (c.isDigit() || c == u'-' || c == u'.')))) n[i] = u'_';
    }
    return Utf8(n);
}

class TXml : public TZapisovacExportu {
public:
    TXml(const TExportZdroj& z, const QString& iCesta) : FZdroj(z), FBunky(z), FSubor(iCesta)
    {
        const TMemTable& t = *z.Tabulka;
        for (const TExportStlpec& s : z.Stlpce) {
            const QString pole = s.Pole >= 0 && s.Pole < t.FieldCount() ? t.Field(s.Pole).FieldName() : QString();
            const std::string n = nazovElementu(pole);
            FPole.push_back(pole);
            FOtvor.push_back('<' + n + '>');
            FZatvor.push_back("</" + n + '>');
            FPrazdny.push_back('<' + n + "/>");
        }
    }
    void Zaciatok() override
    {
        std::string& b = FSubor.Buffer();
        b.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Export titulok=\"");
        PripisXml(b, Utf8(FZdroj.Titulok));
        b.append("\">\n<Stlpce>\n");
        for (std::size_t i = 0; i < FZdroj.Stlpce.size(); ++i) {
            b.append("<Stlpec pole=\"");
            PripisXml(b, Utf8(FPole[i]));
            b.append("\">");
            PripisXml(b, Utf8(FZdroj.Stlpce[i].Titulok));
            b.append("</Stlpec>\n");
        }
        b.append("</Stlpce>\n");
    }
    void Riadok(int r) override
    {
        std::string& b = FSubor.Buffer();
        b.append("<Riadok>");
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            const std::string_view t = FBunky.Text(i, r);
            // Most cells of a transfer table are empty: their element closes itself.
            if (t.empty()) {
                b.append(FPrazdny[std::size_t(i)]);
                continue;
            }
            b.append(FOtvor[std::size_t(i)]);
            PripisXml(b, t);
            b.append(FZatvor[std::size_t(i)]);
        }
        b.append("</Riadok>\n");
        FSubor.Posli();
    }
    void Koniec() override
    {
        FSubor.Buffer().append("</Export>\n");
        FSubor.Zavri();
    }

private:
    const TExportZdroj& FZdroj;
    TBunkyExportu FBunky;
    TVystupnySubor FSubor;
    QStringList FPole;
    std::vector<std::string> FOtvor, FZatvor, FPrazdny;
};

} // namespace

std::unique_ptr<TZapisovacExportu> ZapisovacXml(const TExportZdroj& iZdroj, const QString& iCesta)
{
    return std::make_unique<TXml>(iZdroj, iCesta);
}
