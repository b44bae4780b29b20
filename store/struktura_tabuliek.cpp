/*
 * Defines the field layouts of the store's memory tables and builds them. Model tables take their
 * fields from the transfer model's column list, with TypPola and VelkostPola turning each column's
 * type and length into a field type and size. The acts and related-case tables come from the fixed
 * arrays here. Each builder adds the fields and opens the table; all but the related-case table
 * then get the display settings by field type.
 */
#include "store/struktura_tabuliek.h"

// Rows with an empty Element are fields not filled from a child element of the act.
const TPoleTabulky PolaUkonov[20] = {
    {"JEDIN", TFieldType::ftLargeint, 0, {}},
    {"SPIS_VLASTNY", TFieldType::ftLargeint, 0, {}},
    {"TYP", TFieldType::ftWideString, 2, "Typ"},
    {"TYP_ID", TFieldType::ftLargeint, 0, "TypId"},
    {"DATUM", TFieldType::ftDate, 0, "Datum"},
    {"PREDMET", TFieldType::ftWideMemo, 0, "Predmet"},
    {"ADRESAR_JEDIN", TFieldType::ftLargeint, 0, "Adresat"},
    {"ADRESAR", TFieldType::ftWideString, 1000, "AdresatNazov"},
    {"SLEDOVAT_DORUCENIE", TFieldType::ftBoolean, 0, "SledovatDorucenie"},
    {"DATUM_DORUCENIA", TFieldType::ftDate, 0, "DatumDorucenia"},
    {"SLEDOVAT_ODPOVED", TFieldType::ftBoolean, 0, "SledovatOdpoved"},
    {"DATUM_ODPOVEDE", TFieldType::ftDate, 0, "DatumOdpovede"},
    {"ZASIELKA_VRATENA", TFieldType::ftDate, 0, "ZasielkaVratena"},
    {"POZITIV", TFieldType::ftBoolean, 0, "Pozitiv"},
    {"ARCHIV", TFieldType::ftBoolean, 0, "Archiv"},
    {"SRC_JEDIN", TFieldType::ftLargeint, 0, "ZdrojId"},
    {"SRC_DOKUMENT", TFieldType::ftLargeint, 0, "ZdrojDokument"},
    {"SPIS_JEDIN", TFieldType::ftLargeint, 0, "Spis"},
    {"SPIS", TFieldType::ftWideString, 50, "SpisCisloText"},
    {"SUVISIACI", TFieldType::ftBoolean, 0, "Suvisiaci"},
};

const TPoleTabulky PolaSuvisiacich[6] = {
    {"JEDIN", TFieldType::ftLargeint, 0, {}},       {"CISLO_TEXT", TFieldType::ftWideString, 50, "CisloText"},
    {"CISLO", TFieldType::ftLargeint, 0, "Cislo"},  {"ROK", TFieldType::ftLargeint, 0, "Rok"},
    {"URAD", TFieldType::ftWideString, 20, "Urad"}, {"UID", TFieldType::ftLargeint, 0, "Uid"},
};

TFieldType TypPola(const TPrenosStlpec& iStlpec)
{
    switch (iStlpec.Typ) {
    case ptId:
    case ptCele: return TFieldType::ftLargeint;
    case ptBool: return TFieldType::ftBoolean;
    case ptDesatinne:
    case ptRealne: return TFieldType::ftFloat;
    case ptDatum: return TFieldType::ftDate;
    case ptCas: return TFieldType::ftTime;
    case ptDatumCas: return TFieldType::ftDateTime;
    // Text of length 1 to 2000 becomes a sized string field; a length of 0 or above 2000 becomes a
    // memo. Example: Dlzka 50 gives ftWideString of size 50, and Dlzka 4000 gives a memo.
    case ptText: return iStlpec.Dlzka >= 1 && iStlpec.Dlzka <= 2000 ? TFieldType::ftWideString : TFieldType::ftWideMemo;
    case ptBinarny: return TFieldType::ftInteger;
    }
    // Reached only by a Typ value outside the listed cases.
    return TFieldType::ftWideMemo;
}

int VelkostPola(const TPrenosStlpec& iStlpec)
{
    // Only sized strings carry a size; every other type gets 0.
    return TypPola(iStlpec) == TFieldType::ftWideString ? iStlpec.Dlzka : 0;
}

std::unique_ptr<TMemTable> VytvorTabulkuModelu(int iTab)
{
    const TPrenosTabulka& t = PrenosTabulky[iTab];
    // The memory table is named "mt" followed by the model's table name.
    auto tab = std::make_unique<TMemTable>(QStringLiteral("mt") + QLatin1String(t.Tabulka));
    tab->AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
    // Field order is JEDIN first, then the parent link for a child table, then the model's columns
    // in order. With a parent, the first column is the third field.
    if (t.Nadradena >= 0) tab->AddField(QLatin1String(t.StlpecNadradenej), TFieldType::ftLargeint);
    for (int c = t.PrvyStlpec; c < t.PrvyStlpec + t.PocetStlpcov; ++c) {
        const TPrenosStlpec& s = PrenosStlpce[c];
        tab->AddField(QLatin1String(s.Stlpec), TypPola(s), VelkostPola(s));
    }
    tab->Open();
    NastavZobrazenie(*tab);
    return tab;
}

// Takes the array by reference so that N is deduced and every entry becomes a field, in array
// order.
template <size_t N>
static std::unique_ptr<TMemTable> vytvorPodlaPoli(const char* iNazov, const TPoleTabulky (&iPolia)[N])
{
    auto tab = std::make_unique<TMemTable>(QLatin1String(iNazov));
    for (const auto& p : iPolia) tab->AddField(QLatin1String(p.Pole), p.Typ, p.Velkost);
    tab->Open();
    return tab;
}

std::unique_ptr<TMemTable> VytvorTabulkuUkonov()
{
    auto tab = vytvorPodlaPoli("mtUkony", PolaUkonov);
    NastavZobrazenie(*tab);
    return tab;
}

std::unique_ptr<TMemTable> VytvorTabulkuSuvisiacich()
{
    // All fields here are integers or strings, which NastavZobrazenie would leave unchanged, so
    // this table goes without it.
    return vytvorPodlaPoli("mtSuvisiaceSpisy", PolaSuvisiacich);
}

void NastavZobrazenie(TMemTable& iTabulka)
{
    for (int i = 0; i < iTabulka.FieldCount(); ++i) {
        TField& f = iTabulka.Field(i);
        switch (f.DataType()) {
        // Booleans show as the two texts of DisplayValues instead of a raw flag.
        case TFieldType::ftBoolean: f.DisplayValues = QStringLiteral("Áno;Nie"); break;
        case TFieldType::ftFloat: f.DisplayFormat = QStringLiteral(",0.00"); break;
        case TFieldType::ftDate: f.DisplayFormat = QStringLiteral("dd.mm.yyyy"); break;
        case TFieldType::ftTime: f.DisplayFormat = QStringLiteral("hh:nn:ss"); break;
        case TFieldType::ftDateTime: f.DisplayFormat = QStringLiteral("dd.mm.yyyy hh:nn:ss"); break;
        default: break; // memos show their whole text by default; integers and strings stay plain
        }
    }
}
