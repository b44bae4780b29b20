// Captions of tables and columns: the lookup order, captions made from words, and the built-in text.
#include "pomocky/straz_lokality.h"
#include "presentation/ini_text.h"
#include "presentation/popisy.h"
#include "transfer/prenos_model.h"

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Expected captions with accents are written as UTF-8 literals and turned into QString here, so
// they compare code point by code point with what the caption functions return.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Finds a model table by an exact, case-sensitive byte comparison of its name, for example
// "SPISY". An unknown name records a non-fatal failure and returns -1, which the caption functions
// treat as no model table.
int indexTabulky(const char* iTabulka)
{
    for (int i = 0; i < PocetPrenosTabuliek; ++i)
        if (qstrcmp(PrenosTabulky[i].Tabulka, iTabulka) == 0) return i;
    ADD_FAILURE() << "no model table " << iTabulka;
    return -1;
}

class Popisy : public testing::Test {
protected:
    // Each test runs with the locale from TStrazLokality::Slovenska() held in this member, since
    // the first letter of a caption is raised by the locale's rules.
    TStrazLokality lokalita{TStrazLokality::Slovenska()};
};

// ---- with the built-in text ----

struct PripadPopisu {
    const char* tabulka; // nullptr: PopisNazvu of the name; "" with a column: no model table
    // The column or word name; an empty name together with a non-empty table asks for the table's
    // caption instead.
    const char* nazov;
    const char* popis;
};

class PopisyVstavane : public Popisy, public testing::WithParamInterface<PripadPopisu> {};

TEST_P(PopisyVstavane, Popis)
{
    const PripadPopisu& p = GetParam();
    const QString nazov = u8(p.nazov);
    QString popis;
    // Four cases by the fields: a null table tests the caption of a bare name, an empty table a
    // column with index -1, an empty name a table caption, and otherwise a column of a model
    // table. For example, {"", "CISLO"} calls PopisStlpca(-1, "CISLO") and expects "Číslo".
    if (!p.tabulka) popis = PopisNazvu(nazov);
    else if (!*p.tabulka) popis = PopisStlpca(-1, nazov);
    else if (!*p.nazov) popis = PopisTabulky(indexTabulky(p.tabulka));
    else popis = PopisStlpca(indexTabulky(p.tabulka), nazov);
    // The table, or "-" when it is null, and the name are printed so that a failing parameter can
    // be found among the instantiated cases.
    EXPECT_EQ(popis, u8(p.popis)) << (p.tabulka ? p.tabulka : "-") << " " << p.nazov;
}

const PripadPopisu vypracovane[] = {
    {"SPISY", "CISLO", "Poradové číslo spisu"},
    {"SPISY", "CISLO_TEXT", "Číslo spisu"},
    {nullptr, "DATUM_ZAUCTOVANIA", "Dátum zaúčtovania"},
    {nullptr, "ICO", "IČO"},
    {nullptr, "EMAIL", "E-mail"},
    {nullptr, "ADRESA3", "Adresa 3"},
    {nullptr, "RC_POVINNEHO", "RČ povinneho"},
    {nullptr, "POZNAMKA_SHORT", "Poznámka short"},
    {"OV_PAROVANIE", "", "OV parovanie"},
    {"REPLIK_PAROVANIE", "", "Replik parovanie"},
    {"UDZS", "", "Udzs"},
};
INSTANTIATE_TEST_SUITE_P(Vypracovane, PopisyVstavane, testing::ValuesIn(vypracovane));

const PripadPopisu hranicne[] = {
    // empty names and stray underscores give no empty words
    {nullptr, "", ""},
    {nullptr, "___", ""},
    {nullptr, "__A__B_", "A b"},
    // digits: a word of digits stays, trailing digits are set apart, a listed word is found first
    {nullptr, "X_2", "X 2"},
    {nullptr, "POPIS3", "Popis 3"},
    {nullptr, "CISLO2", "Číslo 2"},
    {nullptr, "ICO12", "IČO 12"},
    {nullptr, "A1B2", "A1b 2"},
    // only the first letter of the whole caption is raised, by the locale's rules
    {nullptr, "CAS", "Čas"},
    {nullptr, "EDESK_SPRAVA", "EDesk správa"},
    {nullptr, "ZASIELKA_EMAIL", "Zásielka e-mail"},
    {nullptr, "SUDZN", "Spisová značka súdu"},
    // names are matched without regard to case
    {nullptr, "rc_Povinneho", "RČ povinneho"},
    {"SPISY", "cislo", "Poradové číslo spisu"},
    // a qualified row beats a bare one; a negative index sees bare rows only
    {"SPISY", "URAD", "Označenie úradu"},
    {"DOKUMENTY", "URAD", "Adresát"},
    {"POSTA", "URAD", "Úrad"},
    {"", "CISLO", "Číslo"},
    {"", "CISLO_TEXT", "Číslo spisu"},
    {"", "JEDIN", "Identifikátor záznamu"},
    {"", "SPISY_CISLO", "Spisy číslo"},
    // a listed table caption is returned as written
    {"ADRESAR", "", "Subjekty (adresár)"},
    {"POKLADNA", "", "Vyúčtovanie Ex (pokladňa)"},
    {"KATASTER_LV", "", "Kataster - listy vlastníctva"},
    {"RU_PAROVANIE", "", "RU parovanie"},
};
INSTANTIATE_TEST_SUITE_P(Hranicne, PopisyVstavane, testing::ValuesIn(hranicne));

// A word's caption keeps its own case; only the caption of a whole name has its first letter
// raised. A known word is looked up, an unknown one is lowered, and its trailing digits are set
// apart by a space.
TEST_F(Popisy, PopisSlovaNemaVelkePismeno)
{
    EXPECT_EQ(PopisSlova(QStringLiteral("ICO")), u8("IČO"));
    EXPECT_EQ(PopisSlova(QStringLiteral("edesk")), "eDesk");
    EXPECT_EQ(PopisSlova(QStringLiteral("DATUM")), u8("dátum"));
    EXPECT_EQ(PopisSlova(QStringLiteral("Nezname")), "nezname");
    EXPECT_EQ(PopisSlova(QStringLiteral("123")), "123");
    // only A to Z are lowered in an unknown word
    EXPECT_EQ(PopisSlova(u8("ÚRAD2")), u8("Úrad 2"));
}

// Every index of a model table has a caption that is not blank, while -1 and one past the last
// table give an empty string rather than reading outside the table list.
TEST_F(Popisy, KazdaTabulkaModeluMaPopis)
{
    for (int i = 0; i < PocetPrenosTabuliek; ++i)
        EXPECT_FALSE(PopisTabulky(i).trimmed().isEmpty()) << PrenosTabulky[i].Tabulka;
    EXPECT_TRUE(PopisTabulky(-1).isEmpty());
    EXPECT_TRUE(PopisTabulky(PocetPrenosTabuliek).isEmpty());
}

// ---- the rules over a text of the test's own ----

TEST_F(Popisy, BezTextuJeKazdyPopisZoSlov)
{
    // An empty text has no rows, so every word is only lowered and each caption's first letter
    // raised, with no diacritics added: "DATUM_ZAUCTOVANIA" gives "Datum zauctovania".
    const TIniText prazdny;
    const TPravidlaPopisov popisy(prazdny);
    EXPECT_EQ(popisy.nazvu(QStringLiteral("DATUM_ZAUCTOVANIA")), "Datum zauctovania");
    EXPECT_EQ(popisy.nazvu(QStringLiteral("ICO")), "Ico");
    EXPECT_EQ(popisy.stlpca(indexTabulky("SPISY"), QStringLiteral("CISLO")), "Cislo");
    EXPECT_EQ(popisy.stlpca(-1, QStringLiteral("ADRESA3")), "Adresa 3");
    EXPECT_EQ(popisy.tabulky(indexTabulky("SPISY")), "Spis");
    EXPECT_EQ(popisy.tabulky(indexTabulky("EX_TIT")), "Typ exekucneho titulu");
}

TEST_F(Popisy, UvedenePopisySiNechajuSvojePrvePismeno)
{
    // A small text that exercises each section: a lower-case table caption, an empty table value,
    // a column row qualified by a table, a bare column row and a word.
    const TIniText text("[Tabulky]\nSPISY=spisy malými\nMENY=\n[Stlpce]\nSPISY.ROK=rok podania\n"
                        "ROK=rok vo všeobecnosti\n[Slova]\nROK=rok\n");
    const TPravidlaPopisov popisy(text);
    const int spisy = indexTabulky("SPISY");
    EXPECT_EQ(popisy.tabulky(spisy), u8("spisy malými"));
    EXPECT_EQ(popisy.tabulky(indexTabulky("MENY")), "Mena") << "an empty value falls through to the element";
    EXPECT_EQ(popisy.stlpca(spisy, QStringLiteral("ROK")), "rok podania");
    // BANKA has no "BANKA.ROK" row, so the bare "ROK" row of [Stlpce] applies.
    EXPECT_EQ(popisy.stlpca(indexTabulky("BANKA"), QStringLiteral("ROK")), u8("rok vo všeobecnosti"));
    // The caption of a name does not read [Stlpce]: the bare ROK row is skipped and the word "rok"
    // is used, with its first letter raised.
    EXPECT_EQ(popisy.nazvu(QStringLiteral("ROK")), "Rok");
}

TEST_F(Popisy, SkratkaSaNajdePredSlovom)
{
    // [Skratky] is searched before [Slova], so "PC" finds "PČ" and never the word "počítač".
    const TIniText text("[Slova]\nPC=počítač\nX=slovo\n[Skratky]\nPC=PČ\nX=\n");
    const TPravidlaPopisov popisy(text);
    EXPECT_EQ(popisy.slova(QStringLiteral("PC")), u8("PČ"));
    EXPECT_EQ(popisy.slova(QStringLiteral("X")), "slovo") << "an empty abbreviation falls through";
}

// ---- the built-in text itself ----

QByteArray bajtyTextu()
{
    // The built-in text is read from the application's resources; if it cannot be opened, the
    // result is empty, which the next test stops on.
    QFile f(QStringLiteral(":/popisy.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Popisy, TextJeUtf8SoZnackouCrLfAZacinaKomentarmi)
{
    const QByteArray bajty = bajtyTextu();
    ASSERT_FALSE(bajty.isEmpty());
    // The text must start with the UTF-8 byte order mark followed straight away by a ';' comment
    // line.
    EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF;"));
    // Each line feed must belong to a CR LF pair, so no line may end in a bare LF.
    EXPECT_EQ(bajty.count('\n'), bajty.count("\r\n"));
    EXPECT_TRUE(bajty.endsWith("\r\n"));
    // A decoder object is used, rather than a one-shot conversion, so that hasError() can report
    // bad bytes in this decode.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bajty);
    EXPECT_FALSE(utf8.hasError()) << "not valid UTF-8";
    EXPECT_TRUE(text.contains(u8("Popis tabuľky"))) << "the opening comments restate the lookup order";
}

TEST_F(Popisy, SekcieMajuSvojeRiadky)
{
    // Without any popisy text, table captions still come from outside the text: SPISY gives
    // "Spis", not the "Spisy" its name's words would make. The overview above then has no numbered
    // line to sit on, so only the numbered lines of the first file are commented below.
    const TIniText& text = TextPopisov();
    EXPECT_EQ(text.sekcie(), QStringList({"Tabulky", "Stlpce", "Skratky", "Slova"}));
    const struct {
        const char* sekcia;
        size_t riadkov;
    } sekcie[] = {{"Tabulky", 217}, {"Stlpce", 34}, {"Skratky", 72}, {"Slova", 399}};
    for (const auto& s : sekcie) {
        const auto& polozky = text.polozky(QString::fromLatin1(s.sekcia));
        EXPECT_EQ(polozky.size(), s.riadkov) << s.sekcia;
        QSet<QString> kluce;
        for (const TIniPolozka& p : polozky) {
            EXPECT_FALSE(p.Hodnota.isEmpty()) << s.sekcia << " " << p.Kluc.toStdString();
            // Keys are compared in upper case, so two keys that differ only in case count as a
            // duplicate.
            EXPECT_FALSE(kluce.contains(p.Kluc.toUpper())) << "twice: " << p.Kluc.toStdString();
            kluce.insert(p.Kluc.toUpper());
        }
    }
}

TEST_F(Popisy, TabulkyMenujuKazduTabulkuModeluOkremStyroch)
{
    // These four tables have no row and take their captions from words, as the cases "OV
    // parovanie" and "Udzs" above expect.
    const QSet<QString> bezRiadku{"UDZS", "OV_PAROVANIE", "RU_PAROVANIE", "REPLIK_PAROVANIE"};
    QStringList vModeli;
    for (int i = 0; i < PocetPrenosTabuliek; ++i) {
        const QString nazov = QString::fromLatin1(PrenosTabulky[i].Tabulka);
        if (!bezRiadku.contains(nazov)) vModeli.append(nazov);
    }
    QStringList vTexte;
    for (const TIniPolozka& p : TextPopisov().polozky(QStringLiteral("Tabulky"))) vTexte.append(p.Kluc);
    // The lists must also match in order: [Tabulky] follows the order of the model's tables.
    EXPECT_EQ(vTexte, vModeli);
}

// 347 words are their key in lower case with diacritics: without the marks they spell the key.
TEST_F(Popisy, ObycajneSlovaPisuSvojeKluce)
{
    QStringList ine;
    for (const TIniPolozka& p : TextPopisov().polozky(QStringLiteral("Slova"))) {
        QString bezZnamienok;
        // Decomposition (NFD) splits each accented letter into its base letter and a mark, so
        // dropping the nonspacing marks turns "dátum" into "datum", which is then compared with
        // the lower-cased key.
        for (QChar c : p.Hodnota.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing) bezZnamienok.append(c);
        if (bezZnamienok != p.Kluc.toLower()) ine.append(p.Kluc);
    }
    // 52 of the 399 words are not plain spellings of their keys; the list is printed when the
    // count fails.
    EXPECT_EQ(ine.size(), 52) << ine.join(u' ').toStdString();
    EXPECT_TRUE(ine.contains(QStringLiteral("NEZAMEST")));
    EXPECT_TRUE(ine.contains(QStringLiteral("DOVERA")));
}

TEST_F(Popisy, SlovaSiNechajuPoradie)
{
    const auto& slova = TextPopisov().polozky(QStringLiteral("Slova"));
    ASSERT_EQ(slova.size(), 399u);
    EXPECT_EQ(slova.front().Kluc, "ADRESA");
    // Fixed positions guard the row order the reader keeps; "AKTUALNEPRECHODNEPOBYTY" follows
    // "ZRAZANIA", so the words are not expected to be sorted.
    EXPECT_EQ(slova[350].Kluc, "ZRAZANIA");
    EXPECT_EQ(slova[351].Kluc, "AKTUALNEPRECHODNEPOBYTY");
    EXPECT_EQ(slova.back().Kluc, "ZVYRAZNIT");
}

} // namespace
