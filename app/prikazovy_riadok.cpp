/*
 * Runs one command from the parsed options. SpustiPrikaz drops the program name, reads the options
 * with CitajVolby, applies a requested locale, and then either answers --help and --version
 * itself, opens the window when no command is named, or hands the options to the snapshot, PDF or
 * Spustenia runner. Every usage error prints its message and then the whole usage text, with
 * status 2.
 */
#include "app/prikazovy_riadok.h"

#include "app/prikazy.h"
#include "app/volby.h"
#include "app/vystup.h"
#include "presentation/informacie.h"
#include "ui/spustenie.h"
#include "ui/tlac_bez_okna.h"

#include <QLocale>

namespace {

// Status 2 matches the usage errors CitajVolby reports. The usage text follows the message so the
// right form is shown.
int chybaPouzitia(const QString& sprava)
{
    Vypis(stderr, sprava + u'\n' + QString::fromUtf8(PouzitieProgramu));
    return 2;
}

// Commands by name; each reads the options it needs.
struct TSpustenie {
    const char* Prikaz;
    int (*Spusti)(const TVolby&);
};
// Commands that need nothing but the parsed options. A name missing here and not handled above is
// reported as an unknown command.
const TSpustenie Spustenia[] = {
    {"--info", PrikazInfo},          {"--view", PrikazPohlad},
    {"--table", PrikazTabulka},      {"--detail", PrikazDetail},
    {"--files", PrikazSubory},       {"--extract", PrikazExtrahuj},
    {"--search", PrikazHladaj},      {"--text", PrikazText},
    {"--signatures", PrikazPodpisy}, {"--search-documents", PrikazHladajVDokumentoch},
};

// With --report, the report's print preview is pictured. Otherwise the main window is pictured, or
// the window named in Okno. The message is written only on a non-zero status.
int PrikazSnimka(const TVolby& v)
{
    QString chyba;
    const int stav = !v.Zostava.isEmpty()
                         ? UlozSnimkuNahladu({v.Obrazok, v.Subor, v.Zostava, -1, v.Spis}, chyba)
                         : UlozSnimku({v.Obrazok, v.Subor, v.Zalozka, v.Spis, v.Okno, v.Tabulka, v.KdeStlpec, v.Jedin,
                                       v.Prazdne, v.DruhOkna, v.Hladany, v.Poradie},
                                      chyba);
    if (stav != 0) Vypis(stderr, chyba + u'\n');
    return stav;
}

int PrikazPdf(const TVolby& v)
{
    QString chyba;
    const int stav = UlozPdfTlace({v.Pdf, v.Subor, v.Zostava, v.Pohlad, v.Spis}, chyba);
    if (stav != 0) Vypis(stderr, chyba + u'\n');
    return stav;
}

} // namespace

int SpustiPrikaz(const QStringList& iArgumenty)
{
    QString chyba;
    // The first argument is the program's own name; left in, it would be counted as the transfer
    // file.
    const auto volby = CitajVolby(iArgumenty.mid(1), chyba);
    if (!volby) return chybaPouzitia(chyba);
    if (!volby->Locale.isEmpty()) {
        const QLocale jazyk(volby->Locale);
        // Qt falls back to the C locale for a name it does not know.
        if (jazyk.language() == QLocale::C && volby->Locale != QLatin1String("C"))
            return chybaPouzitia(QStringLiteral("Neznáme jazykové prostredie ") + volby->Locale + u'.');
        QLocale::setDefault(jazyk);
    }
    if (volby->Prikaz == QLatin1String("--help")) {
        Vypis(stdout, QString::fromUtf8(PouzitieProgramu));
        return 0;
    }
    if (volby->Prikaz == QLatin1String("--version")) {
        Vypis(stdout, QStringLiteral("kalden-viewer ") + VerziaProgramu() + u'\n');
        return 0;
    }
    if (volby->Prikaz == QLatin1String("--model")) return PrikazModel();
    // No command means the window, with the file if one was named.
    if (volby->Prikaz.isEmpty()) return SpustiOkno(volby->Subor);
    if (volby->Prikaz == QLatin1String("--snapshot")) return PrikazSnimka(*volby);
    if (volby->Prikaz == QLatin1String("--pdf")) return PrikazPdf(*volby);
    for (const TSpustenie& s : Spustenia)
        if (volby->Prikaz == QLatin1String(s.Prikaz)) return s.Spusti(*volby);
    return chybaPouzitia(QStringLiteral("Neznámy príkaz ") + volby->Prikaz + u'.');
}
