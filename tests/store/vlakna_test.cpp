// A load whose embedded files are verified on several threads, and whose tables are written on a
// thread of their own, leaves everything as the load on one thread does: every table cell, the header, the files, the warnings in their order, the progress
// reports, and the message of the first failure in file order.
#include "pomocky/beh_programu.h"
#include "pomocky/komprimacia.h"
#include "store/overovanie_suborov.h"
#include "store/rozpocet_pamate.h"
#include "store/viewer_data.h"
#include "store/zapis_tabuliek.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using komprimacia::gzip;

// XML prolog and opened root element that every transfer built here starts with; the builders
// append the body, and the caller's iKoniec must close Spisy and the root element.
const char* const Hlava = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">";

QString hash(const QByteArray& iData)
{
    // File contents are reduced to a hex SHA-256 text, so a file of up to about 60 kB takes a
    // single short line in the dump and a changed byte still changes that line.
    return QString::fromLatin1(QCryptographicHash::hash(iData, QCryptographicHash::Sha256).toHex());
}

// Everything the store holds, one line per cell, entry, file and warning.
QStringList obsahObchodu(const TViewerData& iData)
{
    // The first line holds the version, so the dump always has at least one line, even when the
    // load failed before any table was filled.
    QStringList riadky{QStringLiteral("verzia ") + iData.Verzia()};
    auto tabulka = [&](const TMemTable& t) {
        // Each table starts with its name and physical row count, so an extra or missing row shows
        // as a difference even when every shown cell matches.
        riadky << t.Name() + QStringLiteral(" riadkov ") + QString::number(t.PhysicalCount());
        // Cells are visited row by row and field by field, and null cells are skipped, so a null
        // cell and an empty non-null cell give different dumps: the empty one still adds a line
        // ending in "=".
        for (int r = 0; r < t.PhysicalCount(); ++r)
            for (int i = 0; i < t.FieldCount(); ++i)
                if (!t.Field(i).IsNullAt(r))
                    riadky << QStringLiteral("%1[%2].%3=%4")
                                  .arg(t.Name())
                                  .arg(r)
                                  .arg(t.Field(i).FieldName(), t.Field(i).AsStringAt(r));
    };
    // The order is fixed: the transfer tables by index, then Ukony and Suvisiace, then the header,
    // the files and the warnings. porovnaj compares the lists element by element, so this fixed
    // order is what makes the comparison meaningful.
    for (int t = 0; t < PocetPrenosTabuliek; ++t) tabulka(iData.Tabulka(t));
    tabulka(iData.Ukony());
    tabulka(iData.Suvisiace());
    for (const auto& [nazov, hodnota] : iData.Hlavicka())
        riadky << QStringLiteral("hlavička ") + nazov + u'=' + hodnota;
    // Files are numbered from 1 up to PocetSuborov, and each line carries its number, so a file
    // stored under another number on several threads shows as a difference.
    for (int i = 1; i <= iData.PocetSuborov(); ++i) {
        const TViewerSubor& s = *iData.Subor(i);
        riadky << QStringLiteral("súbor %1: %2 %3 %4 %5 '%6' '%7' %8")
                      .arg(i)
                      .arg(s.Tab)
                      .arg(s.Stlpec)
                      .arg(s.Jedin)
                      .arg(s.NazovSuboru, s.Mime, hash(s.Data()));
    }
    // Warnings keep the store's order, so warnings that come out in another order on several
    // threads fail the comparison even if the set is the same.
    for (const QString& u : iData.Upozornenia()) riadky << QStringLiteral("upozornenie ") + u;
    return riadky;
}

// The outcome of one load: the failure message (empty when the load ended without EKalden), every
// progress value in the order it was reported, and the dump of the store.
struct Vysledok {
    QString chyba;
    std::vector<int> priebeh;
    QStringList obsah;
};

// Loads iCesta with the given thread setting; iPrerusPri > 0: the progress report of that number
// fails, as a cancelled load does.
Vysledok nacitaj(const QString& iCesta, const char* iVlakna, int iPrerusPri = 0)
{
    // The thread count reaches the loader through the environment variable named by
    // PremennaVlakien. It is set just before Nacitaj and removed after it, so the next load
    // chooses its own setting.
    qputenv(PremennaVlakien, iVlakna);
    TViewerData data;
    Vysledok v;
    try {
        data.Nacitaj(iCesta, [&](int p) {
            // Each value is recorded before the check, so the report that interrupts is itself in
            // priebeh. With iPrerusPri 3, the third report is pushed and then throws, and priebeh
            // holds three values.
            v.priebeh.push_back(p);
            if (int(v.priebeh.size()) == iPrerusPri) throw EKalden(QStringLiteral("Načítanie bolo prerušené."));
        });
    } catch (const EKalden& e) {
        // Only the message is kept. The store is still dumped below, so what a failed or
        // interrupted load leaves behind is compared as well.
        v.chyba = e.Message();
    }
    qunsetenv(PremennaVlakien);
    v.obsah = obsahObchodu(data);
    return v;
}

void porovnaj(const QString& iCesta, int iPrerusPri = 0)
{
    // The one-thread load is the reference. Loads on 2 and 5 threads are each compared with it,
    // using the same interruption point.
    const Vysledok jedno = nacitaj(iCesta, "1", iPrerusPri);
    for (const char* vlakna : {"2", "5"}) {
        SCOPED_TRACE(vlakna);
        const Vysledok viac = nacitaj(iCesta, vlakna, iPrerusPri);
        EXPECT_EQ(viac.chyba, jedno.chyba);
        EXPECT_EQ(viac.priebeh, jedno.priebeh);
        // The sizes are checked on their own because the loop below only finds a difference inside
        // the common prefix. If one dump is a prefix of the other, only this check fails.
        EXPECT_EQ(viac.obsah.size(), jedno.obsah.size());
        if (viac.obsah != jedno.obsah) {
            for (qsizetype i = 0; i < std::min(viac.obsah.size(), jedno.obsah.size()); ++i)
                if (viac.obsah[i] != jedno.obsah[i]) {
                    // Only the first differing line is reported; a single early difference would
                    // otherwise flood the output with every later line.
                    ADD_FAILURE() << "first difference: " << viac.obsah[i].toStdString() << " / "
                                  << jedno.obsah[i].toStdString();
                    break;
                }
        }
    }
}

// Sixty documents with files of 3 to 60 kB, every other one compressed, each record with a value that
// warns; iZmen may damage the payload element of a document (given its index and attributes).
QByteArray prenosSoSubormi(const std::function<void(int, QByteArray& atributy, QByteArray& base64)>& iZmen,
                           const QByteArray& iKoniec)
{
    // All sixty documents belong to the one case with id 1, so their files are stored in a single
    // run of records.
    QByteArray xml = QByteArray(Hlava) + "<Spisy><Spis id=\"1\"><CisloText>EX 1/2024</CisloText>";
    for (int i = 0; i < 60; ++i) {
        // The size grows by 997 bytes per document: document 0 has 3000 bytes and document 59 has
        // 3000 + 59 × 997 = 61823.
        QByteArray obsah(3000 + i * 997, Qt::Uninitialized);
        // The content depends only on k and i, so every document differs from the others and each
        // run builds the same bytes.
        for (qsizetype k = 0; k < obsah.size(); ++k) obsah[k] = char((k * 31 + i * 7) % 251 ^ (k >> 7));
        // Even indices are gzip-compressed and marked by the kompresia attribute. velkost and
        // sha256 always describe the uncompressed content, so the loader must inflate before it
        // checks them.
        const bool gz = i % 2 == 0;
        QByteArray atributy = " nazovSuboru=\"f" + QByteArray::number(i) + ".bin\" velkost=\""
                              + QByteArray::number(obsah.size()) + "\" sha256=\""
                              + QCryptographicHash::hash(obsah, QCryptographicHash::Sha256).toHex() + "\""
                              + (gz ? " kompresia=\"gzip\"" : "");
        QByteArray base64 = (gz ? gzip(obsah) : obsah).toBase64(QByteArray::Base64Encoding);
        // The hook runs after both parts are built and before they are inserted, so it can damage
        // the attributes, the encoded payload, or both.
        if (iZmen) iZmen(i, atributy, base64);
        // The Datum value "zly-i" is the value in each record that warns. The payload sits in a
        // Dokument element nested inside the Dokument record, and Pc repeats i.
        xml += "<Dokument id=\"" + QByteArray::number(100 + i) + "\"><Predmet>d" + QByteArray::number(i)
               + "</Predmet><Datum>zly-" + QByteArray::number(i) + "</Datum><Dokument" + atributy + ">" + base64
               + "</Dokument><Pc>" + QByteArray::number(i) + "</Pc></Dokument>";
    }
    return xml + "</Spis>" + iKoniec;
}

class Vlakna : public ::testing::Test {
protected:
    // Each call writes a new file, p1.xml, p2.xml and so on, in the fixture's temporary directory,
    // so the cases within one test never overwrite each other.
    QString zapis(const QByteArray& iObsah)
    {
        const QString cesta = dir.filePath(QStringLiteral("p%1.xml").arg(++pocet));
        QFile f(cesta);
        f.open(QIODevice::WriteOnly);
        f.write(iObsah);
        return cesta;
    }
    QTemporaryDir dir;
    int pocet = 0;
};

} // namespace

TEST_F(Vlakna, PoskodeneSuboryAChybyXmlKonciaAkoNaJednomVlakne)
{
    const QByteArray koniec = "</Spisy></PrenosSpisov>";
    // Returns a hook that changes only document iKtory. "odtlacok" puts a 0 in front of the hash,
    // and "velkost" puts a 1 in front of the size, so document 11's 13967 becomes 113967. "gzip"
    // puts the base64 of 400 bytes in front of the compressed payload, and "prvok" appends a child
    // element to the payload.
    auto poskod = [](int iKtory, const char* iAko) {
        return [=](int i, QByteArray& atributy, QByteArray& base64) {
            if (i != iKtory) return;
            const QByteArray ako(iAko);
            if (ako == "odtlacok") atributy.replace("sha256=\"", "sha256=\"0");
            if (ako == "velkost") atributy.replace("velkost=\"", "velkost=\"1");
            if (ako == "gzip") base64 = QByteArray(400, 'A').toBase64() + base64;
            if (ako == "prvok") base64 += "<x/>";
        };
    };
    // Chains two hooks in order, so one transfer carries two damaged documents, each found by its
    // own index.
    auto dve = [](auto a, auto b) {
        return [=](int i, QByteArray& at, QByteArray& b64) {
            a(i, at, b64);
            b(i, at, b64);
        };
    };
    const struct {
        const char* nazov;
        QByteArray xml;
        const char* chyba;
    } pripady[] = {
        {"v poriadku", prenosSoSubormi({}, koniec), ""},
        {"odtlačok skôr ako veľkosť", prenosSoSubormi(dve(poskod(10, "odtlacok"), poskod(40, "velkost")), koniec),
         "SHA-256"},
        {"veľkosť skôr ako odtlačok", prenosSoSubormi(dve(poskod(11, "velkost"), poskod(12, "odtlacok")), koniec),
         "veľkosť"},
        {"gzip skôr ako chyba XML", prenosSoSubormi(poskod(40, "gzip"), "&zle;" + koniec), "zlib"},
        {"súbor s prvkom", prenosSoSubormi(poskod(58, "prvok"), koniec), "len binárne"},
        {"len chyba XML", prenosSoSubormi({}, "</Spisy>&zle;</PrenosSpisov>"), "Neznáma entita"},
        {"odrezaný", prenosSoSubormi({}, koniec).first(700000), ""},
    };
    // For "v poriadku" and "odrezaný" the expected fragment is empty, and contains("") is always
    // true, so those cases rest on porovnaj alone. In the others, the one-thread message shows
    // which failure comes first in file order: document 10's hash before document 40's size,
    // document 11's size before document 12's hash, and the inflate error before the later XML
    // error.
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        const QString cesta = zapis(p.xml);
        EXPECT_TRUE(nacitaj(cesta, "1").chyba.contains(QString::fromUtf8(p.chyba)));
        porovnaj(cesta);
    }
}

TEST_F(Vlakna, RozpocetAPrerusenieKonciaAkoNaJednomVlakne)
{
    // One transfer serves all budgets and interruptions, so every difference comes from the
    // setting and not from the input.
    const QString cesta = zapis(prenosSoSubormi({}, "</Spisy></PrenosSpisov>"));
    for (const char* rozpocet : {"400k", "1M", "100M"}) {
        SCOPED_TRACE(rozpocet);
        // The memory budget goes through the environment variable named by PremennaRozpoctu, just
        // like the thread count. It is removed after each comparison so that the interruption runs
        // below use no budget.
        qputenv(PremennaRozpoctu, rozpocet);
        porovnaj(cesta);
        qunsetenv(PremennaRozpoctu);
    }
    // More than five reports on one thread are required, so that interruptions at reports 1, 3 and
    // 5 all fall inside the load.
    ASSERT_GT(nacitaj(cesta, "1").priebeh.size(), 5u);
    for (int prerus : {1, 3, 5}) {
        SCOPED_TRACE(prerus);
        // On two threads, the exception thrown by the progress callback must reach the caller with
        // its message unchanged.
        EXPECT_EQ(nacitaj(cesta, "2", prerus).chyba, QStringLiteral("Načítanie bolo prerušené."));
        porovnaj(cesta, prerus);
    }
}

TEST_F(Vlakna, PrenosyGeneratoraSaNacitajuRovnako)
{
    const QStringList pripady[] = {
        {QStringLiteral("--sample")},
        {QStringLiteral("--full"), QStringLiteral("--sparse"), QStringLiteral("--seed"), QStringLiteral("3")},
        {QStringLiteral("--shape"), QStringLiteral("payload-heavy"), QStringLiteral("--size-mb"), QStringLiteral("8")},
        {QStringLiteral("--shape"), QStringLiteral("record-heavy"), QStringLiteral("--size-mb"), QStringLiteral("3")},
    };
    for (const QStringList& argumenty : pripady) {
        SCOPED_TRACE(argumenty.join(u' ').toStdString());
        const QString cesta = dir.filePath(QStringLiteral("gen%1.xml").arg(++pocet));
        beh_programu::TVolbyBehu volby;
        // The generator gets up to 600000 ms, ten minutes, which leaves room for the 8 MB
        // payload-heavy transfer.
        volby.LimitMs = 600000;
        // A non-zero Stav ends the test here, because comparing loads of an unwritten file would
        // prove nothing.
        ASSERT_EQ(beh_programu::spusti(QStringLiteral(KALDEN_GENERATOR),
                                       argumenty + QStringList{QStringLiteral("--output"), cesta}, volby)
                      .Stav,
                  0);
        porovnaj(cesta);
    }
}

// Thousands of records, so that the tables are written in many batches while the reader goes on:
// values that warn, empty ones, texts too long to be copied into a batch, acts and related cases.
QByteArray prenosSoZaznamami(const QByteArray& iSuvisiaci, const QByteArray& iKoniec)
{
    // 2500 cases with two acts each, 5000 acts in all, followed by 300 related cases.
    QByteArray xml = QByteArray(Hlava) + "<Spisy>";
    const QByteArray dlhy(100000, 'x');
    for (int i = 0; i < 2500; ++i) {
        const QByteArray n = QByteArray::number(i);
        xml += "<Spis id=\"" + n + "\"><CisloText>EX " + n + "/2024</CisloText><Ukony>";
        // Act ids i × 2 + k never repeat. Predmet is checked in order: i % 500 == 7 gives the long
        // text (i = 7, 507, …, 2007, five cases, though 507 and 2007 are also divisible by 3),
        // then i % 3 == 0 gives an empty value, and the rest get "Výzva i". Every seventh case
        // adds a DatumDorucenia that warns.
        for (int k = 0; k < 2; ++k)
            xml += "<Ukon id=\"" + QByteArray::number(i * 2 + k) + "\"><Typ>D</Typ><Datum>2024-01-0"
                   + QByteArray::number(k + 1) + "</Datum><Predmet>"
                   + (i % 500 == 7 ? dlhy + n
                      : i % 3 == 0 ? QByteArray()
                                   : "Výzva " + n)
                   + "</Predmet><Pozitiv>" + QByteArray::number(i % 2) + "</Pozitiv><Adresat>" + n + "</Adresat>"
                   + (i % 7 == 0 ? "<DatumDorucenia>zlý " + n + "</DatumDorucenia>" : QByteArray()) + "</Ukon>";
        xml += "</Ukony></Spis>";
    }
    xml += "</Spisy><SuvisiaceSpisy>";
    // Only related case 200 takes its Rok from iSuvisiaci, so a bad year there fails the load
    // after the acts and most related cases have already been written.
    for (int i = 0; i < 300; ++i)
        xml += "<SuvisiaciSpis id=\"" + QByteArray::number(i) + "\"><CisloText>EX " + QByteArray::number(i)
               + "/2020</CisloText><Cislo></Cislo><Rok>" + (i == 200 ? iSuvisiaci : QByteArray("2020"))
               + "</Rok><Urad>B</Urad></SuvisiaciSpis>";
    return xml + "</SuvisiaceSpisy>" + iKoniec;
}

TEST_F(Vlakna, TabulkyZapisaneVoVlakneSuAkoNaJednomVlakne)
{
    const QByteArray koniec = "</PrenosSpisov>";
    const struct {
        const char* nazov;
        QByteArray xml;
        const char* chyba;
        int prerus;
    } pripady[] = {
        {"v poriadku", prenosSoZaznamami("2020", koniec), "", 0},
        {"chyba XML na konci", prenosSoZaznamami("2020", "&zle;" + koniec), "Neznáma entita", 0},
        {"zlé číslo súvisiaceho spisu", prenosSoZaznamami("20x0", koniec), "2", 0},
        {"odrezaný", prenosSoZaznamami("2020", koniec).first(600000), "", 0},
        {"prerušený", prenosSoZaznamami("2020", koniec), "prerušené", 12},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        const QString cesta = zapis(p.xml);
        // The reference load is done once per case, and each batch size below is compared against
        // it.
        const Vysledok jedno = nacitaj(cesta, "1", p.prerus);
        EXPECT_TRUE(jedno.chyba.contains(QString::fromUtf8(p.chyba))) << jedno.chyba.toStdString();
        // With 5000 acts, each having several non-null cells, a dump this long shows that the
        // records really were loaded, even in the cut and interrupted cases.
        EXPECT_GT(jedno.obsah.size(), 5000);
        // Tiny batches keep the writing thread's queue full, so the reader waits for it again and again.
        for (const std::size_t davka : {TZapisTabuliek::PredvolenePrikazovVDavke, std::size_t(7)}) {
            SCOPED_TRACE(davka);
            // The batch size is a global setting, so it is reset to the default after the loop.
            // Otherwise a size of 7 would carry into the later cases and tests.
            TZapisTabuliek::NastavPrikazovVDavke(davka);
            porovnaj(cesta, p.prerus);
        }
        TZapisTabuliek::NastavPrikazovVDavke(TZapisTabuliek::PredvolenePrikazovVDavke);
    }
}
