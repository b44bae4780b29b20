// Damaged and hostile transfers run through the program as a user runs it: memory that runs out or a
// budget that is passed ends the load with its message instead of an abort, a value of any size costs
// about its own size, control characters never reach the terminal, and --extract moves past names that
// are taken (a link that leads nowhere included) and shortens names the file system would refuse.
#include "pomocky/beh_programu.h"
#include "pomocky/komprimacia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using komprimacia::gzip;

struct Vystup {
    int stav = -1; // -1: did not start, did not end, or crashed (an abort)
    QByteArray out, err;
};

// The program as a process; with iPamatKiB, under that address-space limit (set by the shell, so the
// limit holds for the program alone).
Vystup spusti(const QStringList& iArgumenty, const QStringList& iPremenne = {}, qint64 iPamatKiB = 0,
              const QString& iVystupDoSuboru = {})
{
    beh_programu::TVolbyBehu volby;
    for (const QString& premenna : iPremenne)
        volby.Prostredie.insert(premenna.section(u'=', 0, 0), premenna.section(u'=', 1));
    if (iPamatKiB > 0) volby.Predtym = QStringLiteral("ulimit -v %1").arg(iPamatKiB);
    volby.VystupDoSuboru = iVystupDoSuboru;
    const beh_programu::TBeh b = beh_programu::spusti(QStringLiteral(KALDEN_VIEWER), iArgumenty, volby);
    return {b.Stav, b.Vystup, b.Chyby};
}

std::string s(const QByteArray& iUtf8)
{
    return iUtf8.toStdString();
}

const QByteArray Hlava = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<PrenosSpisov xmlns=\"urn:velmora:kalden:prenos-spisu:1.0\" verzia=\"1.0\">";

// A case with one document whose payload element carries the attributes and Base64 text given.
QByteArray sDokumentom(const QByteArray& iAtributy, const QByteArray& iBase64)
{
    return Hlava + "<Spisy><Spis id=\"1\"><CisloText>EX 1/2024</CisloText><Dokument id=\"2\"><Dokument " + iAtributy
           + ">" + iBase64 + "</Dokument></Dokument></Spis></Spisy></PrenosSpisov>";
}

bool maRiadiaceZnaky(const QByteArray& iUtf8)
{
    for (qsizetype i = 0; i < iUtf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(iUtf8[i]);
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) return true;
        // C1 controls: U+0080 to U+009F.
        if (c == 0xC2 && i + 1 < iUtf8.size() && static_cast<unsigned char>(iUtf8[i + 1]) <= 0x9F) return true;
    }
    return false;
}

class NepriatelskePrenosy : public ::testing::Test {
protected:
    QString zapis(const QString& iNazov, const QByteArray& iObsah)
    {
        const QString cesta = dir.filePath(iNazov);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(iObsah);
        return cesta;
    }
    QTemporaryDir dir;
};

// What the program needs to start and load a small file, in KiB of address space, plus iNavyse.
qint64 pamatSNavysenim(qint64 iNavyseMiB)
{
    // Measured once: the smallest limit in MiB steps under which --version still runs.
    static const qint64 zaklad = [] {
        for (qint64 mib = 64; mib <= 4096; mib += 32)
            if (spusti({QStringLiteral("--version")}, {}, mib * 1024).stav == 0) return mib * 1024;
        return qint64(0);
    }();
    return zaklad > 0 ? zaklad + iNavyseMiB * 1024 : 0;
}

} // namespace

TEST_F(NepriatelskePrenosy, NedostatokPamateAleboRozpoctuKonciNacitanieSpravou)
{
    // 256 MiB of zeros in about 256 kB; a document of 256 kB of random bytes that declares 200 MiB,
    // a size deflate could reach from its compressed length, so it once became the buffer's size.
    QByteArray nahodne(256 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(nahodne.data()), nahodne.size() / 4);
    const QString bomba = zapis(QStringLiteral("bomba.xml"), sDokumentom("nazovSuboru=\"bomba.bin\" kompresia=\"gzip\"",
                                                                         gzip({}, qint64(256) << 20).toBase64()));
    const QString klamar = zapis(QStringLiteral("klamar.xml"),
                                 sDokumentom("kompresia=\"gzip\" velkost=\"209715200\"", gzip(nahodne).toBase64()));
    const qint64 limit = pamatSNavysenim(128);
    ASSERT_GT(limit, 0);
    const QByteArray neNacitany = "Súbor sa nepodarilo načítať:\n\n";
    const struct {
        const char* nazov;
        QString subor;
        QStringList premenne;
        qint64 pamat;
        QByteArray sprava;
    } pripady[] = {
        {"rozpočet z prostredia",
         bomba,
         {QStringLiteral("KALDEN_ROZPOCET_PAMATE=1M")},
         0,
         neNacitany + "Nedostatok pamäte pri rozbaľovaní súboru bomba.bin (1048577 bajtov).\n"},
        {"rozpočet podľa pamäte procesu",
         bomba,
         {},
         limit,
         neNacitany + "Nedostatok pamäte pri rozbaľovaní súboru bomba.bin ("},
        {"klamlivá veľkosť",
         klamar,
         {QStringLiteral("KALDEN_ROZPOCET_PAMATE=100G")},
         limit,
         neNacitany + "Súbor v elemente Dokument má inú veľkosť (262144), než uvádza XML (209715200).\n"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazov);
        for (const char* prikaz : {"--info", "--table"}) {
            QStringList args{QLatin1String(prikaz)};
            if (QByteArray(prikaz) == "--table") args << QStringLiteral("SPISY");
            const Vystup v = spusti(args << p.subor, p.premenne, p.pamat);
            EXPECT_EQ(v.stav, 1) << prikaz << '\n' << s(v.err);
            EXPECT_TRUE(v.err.startsWith(p.sprava)) << prikaz << '\n' << s(v.err);
            // A load that ran out keeps nothing: the information lists no case and no file.
            if (QByteArray(prikaz) == "--info" && p.sprava.contains("Nedostatok")) {
                EXPECT_FALSE(v.out.contains("Spisy")) << s(v.out);
            }
        }
    }

    // Within the budget the bomb loads, kept as it came (compressed): the load streams through what it
    // inflates. Memory runs out only when the file is opened, and that ends with a message.
    const QStringList velkyRozpocet{QStringLiteral("KALDEN_ROZPOCET_PAMATE=100G")};
    EXPECT_EQ(spusti({QStringLiteral("--info"), bomba}, velkyRozpocet, limit).stav, 0);
    const Vystup v =
        spusti({QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("2"), dir.path(), bomba},
               velkyRozpocet, limit);
    EXPECT_EQ(v.stav, 1) << s(v.err);
    EXPECT_TRUE(v.err.startsWith("Nedostatok pamäte")) << s(v.err);
}

TEST_F(NepriatelskePrenosy, RiadiaceZnakyNedojduNaTerminal)
{
    // ESC sequences that would retitle and clear a terminal, BEL, DEL and the C1 CSI, in a value (raw
    // and as references), in an element name and so in a warning, and in an error message.
    const QByteArray esc = "\x1b]0;ovladnuty\x07\x1b[2J";
    const QString subor =
        zapis(QStringLiteral("riadiace.xml"),
              Hlava + "<Nez\x1b[31mname/><Spisy><Spis id=\"1\"><CisloText>EX" + esc + "\x7f\xc2\x9b"
                  + "&#27;[5m1/2024\tb</CisloText><Poznamka>a\x1b[8mb</Poznamka></Spis></Spisy></PrenosSpisov>");
    const QString chybny =
        zapis(QStringLiteral("chybny.xml"), Hlava + "<Spisy><Spis id=\"1\"><CisloText>&\x1b[2J;</CisloText>");
    const QByteArray nahrada = "\xef\xbf\xbd"; // U+FFFD
    const struct {
        QStringList args;
        QByteArray obsahuje;
    } pripady[] = {
        {{QStringLiteral("--table"), QStringLiteral("SPISY"), subor},
         "EX" + nahrada + "]0;ovladnuty" + nahrada + nahrada + "[2J" + nahrada + nahrada + nahrada + "[5m1/2024 b\t"},
        {{QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("1"), subor}, "a" + nahrada + "[8mb\n"},
        {{QStringLiteral("--info"), subor}, "Neznámy element Nez" + nahrada + "[31mname bol preskočený."},
        {{QStringLiteral("--info"), chybny}, "Neznáma entita v XML: &" + nahrada + "[2J;"},
    };
    for (const auto& p : pripady) {
        const Vystup v = spusti(p.args);
        SCOPED_TRACE(p.args.join(u' ').toStdString());
        EXPECT_TRUE(v.out.contains(p.obsahuje) || v.err.contains(p.obsahuje)) << s(v.out) << '\n' << s(v.err);
        EXPECT_FALSE(maRiadiaceZnaky(v.out)) << s(v.out);
        EXPECT_FALSE(maRiadiaceZnaky(v.err)) << s(v.err);
    }
}

// Bytes of another code page in values (and a sequence cut at a value's end) come out as U+FFFD, one
// for each byte, in every headless text: the output is always UTF-8.
TEST_F(NepriatelskePrenosy, NeplatneUtf8NaVystupeJeNahradou)
{
    const QString subor = zapis(QStringLiteral("cp1250.xml"),
                                Hlava
                                    + "<Spisy><Spis id=\"1\"><CisloText>EX \xe1 1/2024 \xe2\x82</CisloText>"
                                      "<Poznamka>Kov\xe1\xe8 \xe2\x82</Poznamka></Spis></Spisy></PrenosSpisov>");
    const QByteArray n = "\xef\xbf\xbd"; // U+FFFD
    const struct {
        QStringList args;
        QByteArray obsahuje;
    } pripady[] = {
        {{QStringLiteral("--table"), QStringLiteral("SPISY"), subor}, "\tEX " + n + " 1/2024 " + n + n + "\t"},
        {{QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("1"), subor},
         "\tKov" + n + n + " " + n + n + "\n"},
        {{QStringLiteral("--view"), QStringLiteral("0"), subor}, "EX " + n + " 1/2024 " + n + n},
        {{QStringLiteral("--search"), QStringLiteral("kov"), subor}, "Kov" + n + n + " " + n + n + "\n"},
    };
    for (const auto& p : pripady) {
        const Vystup v = spusti(p.args);
        SCOPED_TRACE(p.args.join(u' ').toStdString());
        EXPECT_EQ(v.stav, 0) << s(v.err);
        EXPECT_TRUE(v.out.contains(p.obsahuje)) << s(v.out);
        EXPECT_EQ(QString::fromUtf8(v.out).toUtf8(), v.out) << "well-formed UTF-8";
    }
}

TEST_F(NepriatelskePrenosy, ExtrahujObideObsadeneNazvyASkratiDlhe)
{
    // "€" takes three bytes: 110 of them and ".pdf" are within the 120-character limit but past 255 bytes.
    const QString dlhy = QString(110, QChar(0x20AC)) + QStringLiteral(".pdf");
    const QByteArray pdf = "%PDF-1.4\n" + QByteArray(100, 'x');
    const QString subor =
        zapis(QStringLiteral("subory.xml"),
              Hlava + "<Spisy><Spis id=\"1\"><Dokument id=\"2\"><Dokument nazovSuboru=\"zmluva.pdf\">" + pdf.toBase64()
                  + "</Dokument></Dokument><Dokument id=\"3\"><Dokument nazovSuboru=\"" + dlhy.toUtf8() + "\">"
                  + pdf.toBase64() + "</Dokument></Dokument></Spis></Spisy></PrenosSpisov>");
    const QString ciel = dir.filePath(QStringLiteral("ciel"));
    ASSERT_TRUE(QDir().mkpath(ciel));
    // A link at the first name that leads nowhere: never followed, never written through.
    const QString mimo = dir.filePath(QStringLiteral("mimo.pdf"));
    ASSERT_TRUE(QFile::link(mimo, ciel + QStringLiteral("/zmluva.pdf")));

    const QStringList zmluva{QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("2"), ciel,
                             subor};
    const Vystup v = spusti(zmluva);
    ASSERT_EQ(v.stav, 0) << s(v.err);
    EXPECT_EQ(s(v.out), s(QDir::toNativeSeparators(ciel + QStringLiteral("/zmluva (2).pdf\n")).toUtf8()));
    EXPECT_FALSE(QFileInfo::exists(mimo));
    EXPECT_TRUE(QFileInfo(ciel + QStringLiteral("/zmluva.pdf")).isSymLink());

    // The base is shortened on a character boundary to fit 255 bytes with its extension, also with " (2)".
    const QStringList dlhe{QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("3"), ciel, subor};
    const QString prvy = QString(83, QChar(0x20AC)) + QStringLiteral(".pdf"),
                  druhy = QString(82, QChar(0x20AC)) + QStringLiteral(" (2).pdf");
    for (const QString& nazov : {prvy, druhy}) {
        const Vystup d = spusti(dlhe);
        ASSERT_EQ(d.stav, 0) << s(d.err);
        EXPECT_EQ(s(d.out), s((ciel + u'/' + nazov + u'\n').toUtf8()));
        EXPECT_LE(nazov.toUtf8().size(), 255);
        QFile f(ciel + u'/' + nazov);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), pdf);
    }

    // The reason a file cannot be written is told in Slovak (unless the tests run with the rights to
    // write anywhere).
    const QString zakazany = dir.filePath(QStringLiteral("zakazany"));
    ASSERT_TRUE(QDir().mkpath(zakazany));
    QFile::setPermissions(zakazany, QFile::ReadOwner | QFile::ExeOwner);
    QFile skuska(zakazany + QStringLiteral("/skuska"));
    if (!skuska.open(QIODevice::WriteOnly)) {
        const Vystup z =
            spusti({QStringLiteral("--extract"), QStringLiteral("DOKUMENTY"), QStringLiteral("2"), zakazany, subor});
        EXPECT_EQ(z.stav, 1);
        EXPECT_EQ(s(z.err), s(QStringLiteral("Súbor %1 sa nedá zapísať: chýba oprávnenie na zápis\n")
                                  .arg(zakazany + QStringLiteral("/zmluva.pdf"))
                                  .toUtf8()));
    }
    QFile::setPermissions(zakazany, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(NepriatelskePrenosy, JednaVelkaHodnotaStojiOkoloSvojejVelkosti)
{
    // 64 MiB in one text value and in one element name; the program must do with four times that
    // beyond what it needs to start (three was enough on an idle machine only: while other processes
    // compete, the read-ahead can hold one more copy of the name).
    constexpr qsizetype Velkost = qsizetype(64) << 20;
    const QByteArray hodnota(Velkost, 'h');
    const QString text = zapis(QStringLiteral("hodnota.xml"), Hlava + "<Spisy><Spis id=\"1\"><CisloText>" + hodnota
                                                                  + "</CisloText></Spis></Spisy></PrenosSpisov>");
    const QString nazov = zapis(QStringLiteral("nazov.xml"), Hlava + "<" + hodnota + "/></PrenosSpisov>");
    const qint64 limit = pamatSNavysenim(4 * 64);
    ASSERT_GT(limit, 0);
    const QStringList pripady[] = {
        {QStringLiteral("--table"), QStringLiteral("SPISY"), text},
        {QStringLiteral("--detail"), QStringLiteral("SPISY"), QStringLiteral("1"), text},
        {QStringLiteral("--info"), nazov},
    };
    const QString vystup = dir.filePath(QStringLiteral("vystup.txt"));
    for (const QStringList& args : pripady) {
        const Vystup v = spusti(args, {}, limit, vystup);
        SCOPED_TRACE(args.join(u' ').toStdString());
        EXPECT_EQ(v.stav, 0) << s(v.err.left(300));
        QFile f(vystup);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray out = f.readAll();
        if (args[0] == QLatin1String("--info")) {
            EXPECT_TRUE(out.contains("Neznámy element " + QByteArray(200, 'h') + "… bol preskočený."))
                << s(out.left(300));
            continue;
        }
        // The value whole, right after the cell before it.
        const qsizetype zaciatok = out.indexOf("\thhhhhhhh") + 1;
        ASSERT_GT(zaciatok, 0) << s(out.left(300));
        EXPECT_TRUE(QByteArrayView(out).sliced(zaciatok, std::min(Velkost, out.size() - zaciatok)) == hodnota);
        EXPECT_NE(out.size() > zaciatok + Velkost ? out[zaciatok + Velkost] : 'h', 'h');
    }
}
