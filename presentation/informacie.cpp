/*
 * Assembles the texts about the loaded file and the program. `RiadkyInformacii` lists the file,
 * the schema version, the export header, record counts, the embedded files' total and how the load
 * ended. The version and the year come from build constants, with the executable's modification
 * time as the year's fallback. `TitulokProgramu` combines them into the window title. The load
 * command's message texts are also formed here.
 */
#include "presentation/informacie.h"

#include "kalden_build.h"
#include "presentation/popisy.h"
#include "store/prilohy.h"
#include "store/viewer_data.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace {

// Width traced: 2 spaces, the caption padded to 60, a space and the count right-justified to 6
// give 69 characters, so "Dokumenty" and 12 end in "    12".
QString riadokPoctu(const QString& iPopis, qsizetype iPocet)
{
    // A caption longer than the column pushes its count to the right instead of being cut.
    return QStringLiteral("  ") + iPopis.leftJustified(60) + u' ' + QString::number(iPocet).rightJustified(6);
}

} // namespace

QString PoznamkaProduktu(const QString& iRoky)
{
    return QStringLiteral("Kalden © %1 Velmora").arg(iRoky);
}

QString VerziaProgramu()
{
    const QStringList casti = QStringLiteral(KALDEN_VERSION_TEXT).split(u'.');
    if (casti.size() != 4) return {};
    return QStringLiteral("%1.%2.%3.%4")
        .arg(casti[0].toInt())
        .arg(casti[1].toInt())
        .arg(casti[2].toInt())
        .arg(casti[3].toInt());
}

// The year is the build constant when it is positive, else the year the executable was last
// modified, else a fixed year.
int RokZostavenia()
{
    if (KALDEN_BUILD_YEAR > 0) return KALDEN_BUILD_YEAR;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QDateTime zmena = program.lastModified();
    return zmena.isValid() ? zmena.date().year() : 2026;
}

QString TitulokProgramu()
{
    const int rok = RokZostavenia();
    // The start year stands alone when the build year is not later than it; otherwise the text is
    // "start-build".
    const QString roky = rok <= 2026 ? QStringLiteral("2026") : QStringLiteral("2026-%1").arg(rok);
    const QStringList verzia = VerziaProgramu().split(u'.');
    // The title carries only the last two version parts, and nothing when the version is empty.
    const QString cast = verzia.size() == 4 ? QStringLiteral(" verzia ") + verzia[2] + u'.' + verzia[3] : QString();
    return PoznamkaProduktu(roky) + QStringLiteral(" - Prehliadač exekučných spisov") + cast;
}

// Lines are returned in display order, with empty strings separating the blocks.
QStringList RiadkyInformacii(const TViewerData& iData)
{
    QStringList r;
    r << QStringLiteral("Súbor: ") + iData.SuborXml();
    const QFileInfo subor(iData.SuborXml());
    // A FIFO or a device has no size to tell.
    if (!iData.SuborXml().isEmpty() && subor.isFile())
        r << QStringLiteral("Veľkosť súboru: ") + TextVelkosti(subor.size());
    r << QStringLiteral("Verzia schémy XML: ") + iData.Verzia() + QStringLiteral("   (prehliadač pozná verzie do ")
             + QLatin1String(NajnovsiaVerzia) + u')';
    r << QString() << QStringLiteral("Hlavička exportu:");
    for (const auto& [nazov, hodnota] : iData.Hlavicka())
        r << QStringLiteral("  ") + PopisNazvu(nazov) + QStringLiteral(": ") + hodnota;
    r << QString() << QStringLiteral("Počty záznamov v súbore:");
    // Only tables with records are listed, while the acts overview and the related cases are
    // always listed, even with zero.
    for (int t = 0; t < PocetPrenosTabuliek; ++t)
        if (iData.Pocet(t) > 0) r << riadokPoctu(PopisTabulky(t), iData.Pocet(t));
    r << riadokPoctu(QStringLiteral("Prehľad úkonov"), iData.Ukony().RecordCount());
    r << riadokPoctu(QStringLiteral("Súvisiace spisy (len identifikácia)"), iData.Suvisiace().RecordCount());
    qint64 velkost = 0;
    int pocet = 0;
    // Embedded files are numbered from 1. Counting stops at the first number `Subor` does not
    // return, so a gap ends the count.
    while (const TViewerSubor* s = iData.Subor(pocet + 1)) {
        velkost += s->Velkost();
        ++pocet;
    }
    r << riadokPoctu(QStringLiteral("Vložené súbory (dokumenty, prílohy, XML)"), pocet) + QStringLiteral("  (")
             + TextVelkosti(velkost) + u')';
    r << QString();
    const QStringList& upozornenia = iData.Upozornenia();
    const QString& chyba = iData.ChybaNacitania();
    // A failed load is never reported as a good one: what stopped it comes first, then what was
    // noticed up to that point.
    if (!chyba.isEmpty()) {
        r << QStringLiteral("Súbor sa nepodarilo načítať:");
        // A multi-line error is indented line by line.
        for (const QString& riadok : chyba.split(u'\n')) r << QStringLiteral("  ") + riadok;
    }
    if (!upozornenia.isEmpty()) {
        r << QStringLiteral("Upozornenia pri načítaní (%1):").arg(upozornenia.size());
        for (const QString& u : upozornenia) r << QStringLiteral("  - ") + u;
    } else if (chyba.isEmpty()) {
        r << QStringLiteral("Súbor bol načítaný bez upozornení.");
    }
    return r;
}

QStringList RiadkyOPrograme()
{
    QStringList verzie;
    // Versions are listed in the order of `PrenosVerzie`.
    for (const auto& v : PrenosVerzie) verzie << QLatin1String(v.Verzia);
    return {QStringLiteral("Prehliadač spisu - Kalden"),
            QStringLiteral("Verzia programu: ") + VerziaProgramu(),
            PoznamkaProduktu(QString::number(QDate::currentDate().year())),
            QString(),
            QStringLiteral("Program zobrazuje spis exportovaný z programu Kalden (Služby - Prenos spisu - Export)."),
            QStringLiteral("Údaje sa iba zobrazujú: súbor sa nemení a nedá sa z neho nič vymazať ani zapísať."),
            QStringLiteral("Dokumenty a prílohy sa otvárajú z dočasnej kópie, ktorá je len na čítanie a po"),
            QStringLiteral("ukončení programu sa vymaže."),
            QString(),
            QStringLiteral("Podporované verzie formátu súboru: ") + verzie.join(QStringLiteral(", "))};
}

QString TextChybyNacitania(const QString& iSprava)
{
    return QStringLiteral("Súbor sa nepodarilo načítať:\n\n") + iSprava;
}

QString TextUpozorneniNacitania(int iPocet)
{
    return QStringLiteral("Súbor bol načítaný, ale pri čítaní vzniklo %1 upozornení (napr. údaje z novšej verzie "
                          "programu, ktoré tento prehliadač nepozná). Podrobnosti sú v informáciách o súbore.")
        .arg(iPocet);
}
