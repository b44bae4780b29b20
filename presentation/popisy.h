#pragma once
// Readable Slovak captions of transfer tables and columns, from the built-in captions text ":/popisy.ini".
// A table or column the text does not name gets a caption made from the words of its name.
#include <QString>

class TIniText;

// Caption of the model table iTab (0 to 220); empty for an index outside the model.
QString PopisTabulky(int iTab);
// Caption of the column iStlpec of the model table iTab; a negative iTab means no model table.
QString PopisStlpca(int iTab, const QString& iStlpec);
// Caption made from the words of a name such as a database column name ("DATUM_ZAUCTOVANIA").
QString PopisNazvu(const QString& iNazov);
// Caption of one word of a name.
QString PopisSlova(const QString& iSlovo);

// The built-in captions text, read at the first request and kept to the end of the program;
// empty when the resource is missing.
const TIniText& TextPopisov();

// The caption rules over a given text; the free functions above use them over the built-in one.
class TPravidlaPopisov {
public:
    explicit TPravidlaPopisov(const TIniText& iText) : FText(iText) {}

    QString tabulky(int iTab) const;
    QString stlpca(int iTab, const QString& iStlpec) const;
    QString nazvu(const QString& iNazov) const;
    QString slova(const QString& iSlovo) const;

private:
    const TIniText& FText;
};
