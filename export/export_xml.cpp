// XML: a root element with the columns' titles, then one element per row holding one element per
// column, named after its field.
#include "export/export_bunky.h"
#include "export/export_pisar.h"
#include "export/export_subor.h"
#include "export/export_zapisovace.h"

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
    TXml(const TExportZdroj& z, const QString& iCesta) : FZdroj(z), FBunky(z), FSubor(iCesta), FPisar(FSubor)
    {
        const TMemTable& t = *z.Tabulka;
        for (const TExportStlpec& s : z.Stlpce) {
            const QString pole = s.Pole >= 0 && s.Pole < t.FieldCount() ? t.Field(s.Pole).FieldName() : QString();
            const std::string n = nazovElementu(pole);
            FPole.push_back(pole);
            FOtvor.emplace_back('<' + n + '>');
            FZatvor.emplace_back("</" + n + '>');
            FPrazdny.emplace_back('<' + n + "/>");
        }
    }
    void Zaciatok() override
    {
        std::string b("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Export titulok=\"");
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
        FPisar.Text(b);
    }
    void Riadok(int r) override
    {
        FPisar.Kus(FRiadok);
        for (int i = 0; i < FBunky.Pocet(); ++i) {
            const std::string_view t = FBunky.Text(i, r);
            // Most cells of a transfer table are empty: their element closes itself.
            if (t.empty()) {
                FPisar.Kus(FPrazdny[std::size_t(i)]);
                continue;
            }
            FPisar.Kus(FOtvor[std::size_t(i)]);
            FPisar.Xml(t);
            FPisar.Kus(FZatvor[std::size_t(i)]);
        }
        FPisar.Kus(FKoniecRiadku);
        FPisar.Posli();
    }
    void Koniec() override
    {
        FPisar.Text("</Export>\n");
        FPisar.Dopis();
        FSubor.Zavri();
    }

private:
    const TExportZdroj& FZdroj;
    TBunkyExportu FBunky;
    TVystupnySubor FSubor;
    TPisar FPisar;
    QStringList FPole;
    std::vector<TKus> FOtvor, FZatvor, FPrazdny;
    const TKus FRiadok{"<Riadok>"}, FKoniecRiadku{"</Riadok>\n"};
};

} // namespace

std::unique_ptr<TZapisovacExportu> ZapisovacXml(const TExportZdroj& iZdroj, const QString& iCesta)
{
    return std::make_unique<TXml>(iZdroj, iCesta);
}
