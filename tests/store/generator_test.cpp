// The generator's transfers load end to end: no warnings, references that resolve, files with names,
// figures that match what was loaded, and the same bytes for the same seed.
#include "pomocky/beh_programu.h"
#include "store/viewer_data.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// One generator run: the exit status, -1 when there is none, and the text of standard error.
struct Beh {
    int stav = -1;
    QString chyba; // standard error
};

// Runs kalden-gen with the arguments and waits for it (generous cap: a hung generator must not
// hang the test run).
Beh spustiGenerator(const QStringList& iArgumenty)
{
    beh_programu::TVolbyBehu volby;
    volby.LimitMs = 600000;
    // KALDEN_GENERATOR is a macro holding the generator's path, given to the build.
    const beh_programu::TBeh b = beh_programu::spusti(QStringLiteral(KALDEN_GENERATOR), iArgumenty, volby);
    // A status of -1 with nothing on standard error means the process never started, so a message
    // is put in its place for the assertions to show.
    if (b.Stav == -1 && b.Chyby.isEmpty()) return {-1, QStringLiteral("kalden-gen did not run")};
    return {b.Stav, b.ChybyText()};
}

// An unopenable file gives empty bytes rather than an error, so a missing output fails the
// comparisons that follow.
QByteArray obsahSuboru(const QString& iCesta)
{
    QFile f(iCesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A function-local static makes one folder, created on the first call, that lasts for the whole
// test program, so cached transfers and the sparse output stay valid across tests.
QTemporaryDir& priecinok()
{
    static QTemporaryDir dir;
    return dir;
}

struct Pripad {
    const char* nazov;
    QStringList argumenty;
    bool vsetkyTabulky; // --full and --sample fill every model table
};

// The largest seed, 18446744073709551615, is 2^64−1; the shape cases give a size in MB and fill
// only some tables.
const Pripad Pripady[] = {
    {"ukazka", {QStringLiteral("--sample")}, true},
    {"plny_seed_1", {QStringLiteral("--full"), QStringLiteral("--seed"), QStringLiteral("1")}, true},
    {"plny_seed_max",
     {QStringLiteral("--full"), QStringLiteral("--seed"), QStringLiteral("18446744073709551615")},
     true},
    {"zaznamy",
     {QStringLiteral("--shape"), QStringLiteral("record-heavy"), QStringLiteral("--size-mb"), QStringLiteral("5")},
     false},
    {"prilohy",
     {QStringLiteral("--shape"), QStringLiteral("payload-heavy"), QStringLiteral("--size-mb"), QStringLiteral("20")},
     false},
};

// One generated and loaded transfer; kept for all tests of the case, since writing and loading the
// bigger shapes is the slow part.
struct Prenos {
    QString cesta;
    Beh generovanie;
    QJsonObject cisla; // what --stats wrote
    QString chybaNacitania;
    TViewerData data;
};

// Cached per case name: the first call runs the generator with --output and --stats, reads the
// JSON and loads the file, and later calls return the same object. Failures are stored rather than
// thrown, so each test of the case reports them in SetUp.
const Prenos& prenos(const Pripad& iPripad)
{
    static std::map<std::string, std::unique_ptr<Prenos>> hotove;
    std::unique_ptr<Prenos>& p = hotove[iPripad.nazov];
    if (p) return *p;
    p = std::make_unique<Prenos>();
    p->cesta = priecinok().filePath(QLatin1String(iPripad.nazov) + QStringLiteral(".xml"));
    const QString cisla = p->cesta + QStringLiteral(".stats.json");
    p->generovanie = spustiGenerator(
        iPripad.argumenty + QStringList{QStringLiteral("--output"), p->cesta, QStringLiteral("--stats"), cisla});
    // Missing or invalid JSON gives an empty object, which StatistikySedia then finds short of its
    // keys.
    p->cisla = QJsonDocument::fromJson(obsahSuboru(cisla)).object();
    try {
        p->data.Nacitaj(p->cesta);
    } catch (const EKalden& e) {
        p->chybaNacitania = e.Message();
    }
    return *p;
}

class Generator : public ::testing::TestWithParam<Pripad> {
protected:
    void SetUp() override
    {
        p = &prenos(GetParam());
        // The generator's standard error goes into the failure message, and the ASSERT stops the
        // test before any use of data.
        ASSERT_EQ(p->generovanie.stav, 0) << p->generovanie.chyba.toStdString();
        ASSERT_EQ(p->chybaNacitania, QString());
    }

    const TViewerData& data() const { return p->data; }
    // Turns a table name into the index the TViewerData accessors take.
    static int tab(const char* iNazov) { return TViewerData::IndexTabulky(QLatin1String(iNazov)); }

    const Prenos* p = nullptr;
};

// Values of an identifier column that name no record of the target table, as "TABLE.COLUMN=id" texts;
// ioPocet counts the values looked at.
QStringList chybajuceOdkazy(const TViewerData& iData, const TMemTable& iTabulka, const QString& iStlpec, int iCiel,
                            qint64& ioPocet)
{
    QStringList chyby;
    const TField* f = iTabulka.FindField(iStlpec);
    // A column that is not there is reported as one error instead of passing as having no
    // references.
    if (!f) return {iTabulka.Name() + u'.' + iStlpec + QStringLiteral(" has no field")};
    for (int r = 0; r < iTabulka.PhysicalCount(); ++r) {
        // Null values are skipped and not counted, so ioPocet counts only values that were
        // actually looked up.
        if (f->IsNullAt(r)) continue;
        ++ioPocet;
        if (iData.Najdi(iCiel, f->AsLargeIntAt(r))) continue;
        chyby << iTabulka.Name() + u'.' + iStlpec + u'=' + QString::number(f->AsLargeIntAt(r));
    }
    return chyby;
}

// Bytes of Base64 text inside the payload elements (the only elements with a digest attribute): the
// text between the start tag's line break and the end tag's indentation.
qint64 bajtyTextuPriloh(const QByteArray& iXml)
{
    qint64 spolu = 0;
    // For each sha256 attribute, the text starts after the tag's '>' (skipping one line break) and
    // ends at the next '<', minus the spaces before it; ">\nQUJD\n  <" counts "QUJD\n", 5 bytes.
    for (qsizetype i = iXml.indexOf(" sha256=\""); i >= 0; i = iXml.indexOf(" sha256=\"", i + 1)) {
        qsizetype zaciatok = iXml.indexOf('>', i) + 1;
        if (iXml.at(zaciatok) == '\n') ++zaciatok;
        qsizetype koniec = iXml.indexOf('<', zaciatok);
        while (koniec > zaciatok && iXml.at(koniec - 1) == ' ') --koniec;
        spolu += koniec - zaciatok;
    }
    return spolu;
}

} // namespace

TEST_P(Generator, NacitaSaBezUpozorneni)
{
    EXPECT_EQ(data().Verzia(), QStringLiteral("1.0"));
    EXPECT_EQ(data().Upozornenia(), QStringList());
}

TEST_P(Generator, TabulkySuNaplnene)
{
    // The shape cases guarantee only SPISY, ADRESAR and DOKUMENTY; the other cases must fill every
    // transfer table.
    if (GetParam().vsetkyTabulky) {
        for (int t = 0; t < PocetPrenosTabuliek; ++t) EXPECT_GT(data().Pocet(t), 0) << PrenosTabulky[t].Tabulka;
    } else {
        for (const char* t : {"SPISY", "ADRESAR", "DOKUMENTY"}) EXPECT_GT(data().Pocet(tab(t)), 0) << t;
    }
    EXPECT_GT(data().Ukony().RecordCount(), 0);
    EXPECT_GT(data().Suvisiace().RecordCount(), 0);
}

TEST_P(Generator, OdkazyVeduNaExistujuceZaznamy)
{
    QStringList chyby;
    qint64 pocet = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TPrenosTabulka& pt = PrenosTabulky[t];
        const TMemTable& tabulka = data().Tabulka(t);
        // The columns of table t form a contiguous slice of PrenosStlpce that starts at
        // PrvyStlpec.
        for (int s = pt.PrvyStlpec; s < pt.PrvyStlpec + pt.PocetStlpcov; ++s)
            if (PrenosStlpce[s].Typ == ptId && PrenosStlpce[s].Odkaz >= 0)
                chyby << chybajuceOdkazy(data(), tabulka, QLatin1String(PrenosStlpce[s].Stlpec), PrenosStlpce[s].Odkaz,
                                         pocet);
        // A child record names the enclosing parent record.
        if (pt.Nadradena >= 0)
            chyby << chybajuceOdkazy(data(), tabulka, QLatin1String(pt.StlpecNadradenej), pt.Nadradena, pocet);
    }
    const TMemTable& ukony = data().Ukony();
    chyby << chybajuceOdkazy(data(), ukony, QStringLiteral("SPIS_VLASTNY"), tab("SPISY"), pocet);
    chyby << chybajuceOdkazy(data(), ukony, QStringLiteral("ADRESAR_JEDIN"), tab("ADRESAR"), pocet);
    // An act names its case: one of the file's, or for an act done in a related case, that one.
    const TField& spis = ukony.FieldByName(u"SPIS_JEDIN");
    const TField& suvisiaci = ukony.FieldByName(u"SUVISIACI");
    // SUVISIACI picks the set to search: related cases through FindKey, where a result of at least
    // 0 means found, otherwise SPISY.
    for (int r = 0; r < ukony.PhysicalCount(); ++r) {
        const qint64 id = spis.AsLargeIntAt(r);
        const bool najdeny =
            suvisiaci.AsBooleanAt(r) ? data().Suvisiace().FindKey(id) >= 0 : data().Najdi(tab("SPISY"), id);
        if (!najdeny) chyby << QStringLiteral("mtUkony.SPIS_JEDIN=") + QString::number(id);
    }
    // More values looked at than acts shows that the checks went past an empty pass; the
    // SPIS_JEDIN loop adds nothing to pocet.
    EXPECT_GT(pocet, data().Ukony().RecordCount());
    // Only the first ten missing references are listed, so a broken file does not flood the
    // output.
    EXPECT_EQ(chyby.size(), 0) << chyby.mid(0, 10).join(QStringLiteral(", ")).toStdString();
}

TEST_P(Generator, SuboryMajuMenoObsahAPole)
{
    ASSERT_GT(data().PocetSuborov(), 0);
    // File numbers run from 1 to PocetSuborov inclusive.
    for (int i = 1; i <= data().PocetSuborov(); ++i) {
        const TViewerSubor* s = data().Subor(i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_FALSE(s->NazovSuboru.trimmed().isEmpty()) << PrenosTabulky[s->Tab].Tabulka << ' ' << s->Jedin;
        EXPECT_FALSE(s->Data().isEmpty()) << s->NazovSuboru.toStdString();
        // The record's binary field holds the number of its file.
        EXPECT_EQ(data().Hodnota(s->Tab, s->Jedin, QLatin1String(PrenosStlpce[s->Stlpec].Stlpec)).toInt(), i)
            << s->NazovSuboru.toStdString();
    }
    // Every payload declares its size (the loader checks it against the content).
    const QByteArray xml = obsahSuboru(p->cesta);
    // Each payload element carries one size attribute and one digest attribute, so both counts
    // must equal the number of files.
    EXPECT_EQ(xml.count(" velkost=\""), data().PocetSuborov());
    EXPECT_EQ(xml.count(" sha256=\""), data().PocetSuborov());
}

TEST_P(Generator, StatistikySedia)
{
    const QJsonObject& c = p->cisla;
    // keys() returns the keys sorted, so the list is alphabetical and an exact match rules out
    // both missing and extra keys.
    EXPECT_EQ(c.keys(), (QStringList{QStringLiteral("file_bytes"), QStringLiteral("payload_decoded_bytes"),
                                     QStringLiteral("payload_text_bytes"), QStringLiteral("payloads"),
                                     QStringLiteral("records"), QStringLiteral("values")}));
    qint64 zaznamy = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) zaznamy += data().Pocet(t);
    qint64 obsah = 0;
    // The decoded bytes of all files, to compare with payload_decoded_bytes.
    for (int i = 1; i <= data().PocetSuborov(); ++i) obsah += data().Subor(i)->Data().size();
    const QByteArray xml = obsahSuboru(p->cesta);
    EXPECT_EQ(c.value(QStringLiteral("records")).toInteger(), zaznamy);
    EXPECT_EQ(c.value(QStringLiteral("payloads")).toInteger(), data().PocetSuborov());
    EXPECT_EQ(c.value(QStringLiteral("payload_decoded_bytes")).toInteger(), obsah);
    EXPECT_EQ(c.value(QStringLiteral("payload_text_bytes")).toInteger(), bajtyTextuPriloh(xml));
    EXPECT_EQ(c.value(QStringLiteral("file_bytes")).toInteger(), xml.size());
    // Only a lower bound on values: there is at least one per payload.
    EXPECT_GE(c.value(QStringLiteral("values")).toInteger(), data().PocetSuborov());
}

// Names each instance after its case, for example Vystupy/Generator.NacitaSaBezUpozorneni/ukazka.
INSTANTIATE_TEST_SUITE_P(Vystupy, Generator, ::testing::ValuesIn(Pripady),
                         [](const ::testing::TestParamInfo<Pripad>& i) { return std::string(i.param.nazov); });

TEST(GeneratorDeterminizmus, RovnakeSemienkoRovnakeBajty)
{
    struct Porovnanie {
        QStringList a, b;
        bool rovnake;
    };
    const QStringList full{QStringLiteral("--full")};
    const QStringList tvar{QStringLiteral("--shape"), QStringLiteral("record-heavy"), QStringLiteral("--size-mb"),
                           QStringLiteral("1")};
    // Appends "--seed" and the given value to a copy of the arguments.
    const auto seed = [](const QStringList& args, const char* s) {
        return args + QStringList{QStringLiteral("--seed"), QLatin1String(s)};
    };
    // Same arguments must give the same SHA-256 of the output, the sample with no seed included;
    // seeds 7 and 8 must give different bytes, in the full and in the shape mode.
    const Porovnanie pripady[] = {
        {{QStringLiteral("--sample")}, {QStringLiteral("--sample")}, true},
        {seed(full, "7"), seed(full, "7"), true},
        {seed(full, "7"), seed(full, "8"), false},
        {seed(tvar, "7"), seed(tvar, "7"), true},
        {seed(tvar, "7"), seed(tvar, "8"), false},
    };
    QTemporaryDir dir;
    for (const Porovnanie& pr : pripady) {
        // Both paths are reused for every pair, each run writing over the previous output.
        const QString a = dir.filePath(QStringLiteral("a.xml")), b = dir.filePath(QStringLiteral("b.xml"));
        ASSERT_EQ(spustiGenerator(pr.a + QStringList{QStringLiteral("--output"), a}).stav, 0);
        ASSERT_EQ(spustiGenerator(pr.b + QStringList{QStringLiteral("--output"), b}).stav, 0);
        const auto sucet = [](const QString& c) {
            return QCryptographicHash::hash(obsahSuboru(c), QCryptographicHash::Sha256);
        };
        EXPECT_EQ(sucet(a) == sucet(b), pr.rovnake)
            << pr.a.join(u' ').toStdString() << " / " << pr.b.join(u' ').toStdString();
    }
}

// Each argument set is a usage error: exit status 2 and standard error starting with "kalden-gen:
// ".
TEST(GeneratorPouzitie, ChybyPouzitiaKoncia2)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.xml"));
    const QStringList pripady[] = {
        {},
        {QStringLiteral("--output"), out, QStringLiteral("--stats")},
        {QStringLiteral("--output"), out, QStringLiteral("--shape"), QStringLiteral("medium")},
        {QStringLiteral("--output"), out, QStringLiteral("--size-mb"), QStringLiteral("5")},
        {QStringLiteral("--output"), out, QStringLiteral("--seed"), QStringLiteral("-1")},
    };
    for (const QStringList& args : pripady) {
        const Beh b = spustiGenerator(args);
        EXPECT_EQ(b.stav, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(b.chyba.startsWith(QStringLiteral("kalden-gen: "))) << b.chyba.toStdString();
    }
    // No usage error may leave the output file behind, though several of the calls named it.
    EXPECT_FALSE(QFileInfo::exists(out));
}

// The sparse mode: optional values left out or written empty in both forms, references naming records
// the file lacks; the file still loads, its required values kept.
TEST(GeneratorRiedky, PrazdneHodnotyAVisiaceOdkazy)
{
    const QString cesta = priecinok().filePath(QStringLiteral("riedky.xml"));
    const Beh b = spustiGenerator({QStringLiteral("--full"), QStringLiteral("--sparse"), QStringLiteral("--seed"),
                                   QStringLiteral("2"), QStringLiteral("--output"), cesta});
    ASSERT_EQ(b.stav, 0) << b.chyba.toStdString();
    const QString xml = QString::fromUtf8(obsahSuboru(cesta));
    // The backreference matches only an empty element whose end tag has the same name, such as
    // "<X></X>"; the next pattern counts the self-closing form "<X/>".
    EXPECT_GT(xml.count(QRegularExpression(QStringLiteral("<(\\w+)></\\1>"))), 100);
    EXPECT_GT(xml.count(QRegularExpression(QStringLiteral("<\\w+/>"))), 100);
    TViewerData data;
    ASSERT_NO_THROW(data.Nacitaj(cesta));
    qint64 odkazov = 0;
    int visiacich = 0, prazdnychVyzadovanych = 0;
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        const TPrenosTabulka& pt = PrenosTabulky[t];
        const TMemTable& tabulka = data.Tabulka(t);
        for (int s = pt.PrvyStlpec; s < pt.PrvyStlpec + pt.PocetStlpcov; ++s) {
            const TPrenosStlpec& c = PrenosStlpce[s];
            if (c.Typ == ptId && c.Odkaz >= 0)
                visiacich += int(chybajuceOdkazy(data, tabulka, QLatin1String(c.Stlpec), c.Odkaz, odkazov).size());
            // A required column that is not binary must have no null in any row after loading.
            if (c.Povinny && c.Typ != ptBinarny)
                for (int r = 0; r < tabulka.PhysicalCount(); ++r)
                    prazdnychVyzadovanych += tabulka.FieldByName(QString::fromLatin1(c.Stlpec)).IsNullAt(r);
        }
    }
    EXPECT_GT(visiacich, 10);
    // Dangling references must be present, more than 10, yet fewer than a quarter of the non-null
    // references looked at.
    EXPECT_LT(visiacich, odkazov / 4);
    EXPECT_EQ(prazdnychVyzadovanych, 0);
    // The links that the case views follow are among those left empty.
    int prazdnych = 0;
    // Each link table is paired with its column that points to the linked record.
    for (const auto& [tabulka, stlpec] : {std::pair{"POSTA_SPISY", u"POSTA"},
                                          {"ARDACO_MESSAGES_SPISY", u"ARDACO_MESSAGES"},
                                          {"EMAIL_MESSAGES_SPISY", u"EMAIL_MESSAGES"},
                                          {"PRILOHY_SPISY", u"PRILOHA"}}) {
        const TMemTable& linky = data.Tabulka(QLatin1String(tabulka));
        for (int r = 0; r < linky.PhysicalCount(); ++r) prazdnych += linky.FieldByName(stlpec).IsNullAt(r);
    }
    EXPECT_GT(prazdnych, 0);
}

// The sample shows a file of every kind a user meets, on records a user opens, named and typed as
// its bytes are (the viewer decides the kind by the extension).
TEST(GeneratorUkazka, SuborKazdehoDruhu)
{
    // Reuses the cached sample transfer, Pripady[0], rather than running the generator again.
    const Prenos& p = prenos(Pripady[0]);
    ASSERT_EQ(p.chybaNacitania, QString());
    // Each kind pairs an extension and a MIME type with the bytes its content must begin with.
    const struct {
        const char* Pripona;
        const char* Mime;
        QByteArray Zaciatok;
    } druhy[] = {
        {".pdf", "application/pdf", "%PDF-"},
        {".png", "image/png", "\x89PNG\r\n"},
        {".jpg", "image/jpeg", "\xFF\xD8\xFF"},
        {".tif", "image/tiff", QByteArray("II*\0", 4)},
        {".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document", "PK\x03\x04"},
        {".zip", "application/zip", "PK\x03\x04"},
        {".eml", "message/rfc822", "From: "},
        {".pdf.p7m", "application/pkcs7-mime", "\x30\x82"},
    };
    // Only files on DOKUMENTY, PRILOHY_BIN or any EMAIL_ table count, the tables a user opens.
    const QRegularExpression tabulky(QStringLiteral("^(DOKUMENTY|PRILOHY_BIN|EMAIL_.*)$"));
    for (const auto& d : druhy) {
        int najdenych = 0;
        for (int i = 1; i <= p.data.PocetSuborov(); ++i) {
            const TViewerSubor* s = p.data.Subor(i);
            if (!s->NazovSuboru.endsWith(QLatin1String(d.Pripona))) continue;
            if (!tabulky.match(QLatin1String(PrenosTabulky[s->Tab].Tabulka)).hasMatch()) continue;
            ++najdenych;
            EXPECT_EQ(s->Mime, QLatin1String(d.Mime)) << s->NazovSuboru.toStdString();
            EXPECT_TRUE(s->Data().startsWith(d.Zaciatok)) << s->NazovSuboru.toStdString();
        }
        // Every kind must occur at least once on those tables.
        EXPECT_GT(najdenych, 0) << d.Pripona;
    }
}
