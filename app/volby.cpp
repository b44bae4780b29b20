/*
 * Turns the argument list into TVolby and checks that its parts belong together. CitajVolby reads
 * the arguments once: each command name takes the fixed number of values Prikazy gives it, and
 * each option takes its value. Whatever is left is positional and taken as files. Then the
 * collected options are checked against the command. A snapshot may join one window command, which
 * moves into Okno. --pdf, or a snapshot with --report, turns --view and --report into print
 * choices. Every failure leaves its message in oChyba and returns nullopt. PrikazSOknom reuses the
 * parse to tell whether a GUI application is needed.
 */
#include "app/volby.h"

#include "app/export_prikazu.h"

#include <limits>

// Printed by --help, and after the message of each usage error.
const char* const PouzitieProgramu =
    "Použitie: kalden-viewer [voľby] [SÚBOR]\n"
    "  bez príkazu                      otvorí okno prehliadača (so SÚBOROM, ak je zadaný a existuje)\n"
    "  --snapshot PNG [--tab ZÁLOŽKA] [--case ID] SÚBOR\n"
    "                                   uloží obrázok okna so súborom (bez displeja)\n"
    "  --snapshot PNG --detail NÁZOV ID [--empty] SÚBOR\n"
    "                                   uloží obrázok okna detailu záznamu\n"
    "  --snapshot PNG --list NÁZOV STĹPEC ID SÚBOR\n"
    "                                   uloží obrázok okna zoznamu záznamov s ID v stĺpci\n"
    "  --snapshot PNG --window info SÚBOR\n"
    "                                   uloží obrázok okna informácií o súbore\n"
    "  --snapshot PNG --search TEXT SÚBOR\n"
    "                                   uloží obrázok okna hľadania v celom súbore po dohľadaní TEXTU\n"
    "  --snapshot PNG --files NÁZOV ID SÚBOR\n"
    "                                   uloží obrázok ponuky súborov záznamu\n"
    "  --snapshot PNG --preview NÁZOV ID [N] SÚBOR\n"
    "                                   uloží obrázok náhľadu N-tého súboru záznamu (predvolene prvého)\n"
    "  --pdf VÝSTUP --report SpisPrehlad|Ukony|DennikUloh [--case ID] SÚBOR\n"
    "                                   uloží zostavu spisu ako PDF (bez displeja)\n"
    "  --pdf VÝSTUP --view N [--case ID] SÚBOR\n"
    "                                   uloží tlač tabuľky pohľadu N ako PDF (bez displeja)\n"
    "  --snapshot PNG --report SpisPrehlad|Ukony|DennikUloh [--case ID] SÚBOR\n"
    "                                   uloží obrázok ukážky tlače zostavy (bez displeja)\n"
    "  --model                          vypíše model prenosu\n"
    "  --info SÚBOR                     vypíše informácie o súbore a upozornenia pri načítaní\n"
    "  --view N [--case ID] SÚBOR       vypíše pohľad N (0 až 22) pre spis ID\n"
    "  --table NÁZOV [--where STĹPEC=ID] SÚBOR\n"
    "                                   vypíše tabuľku prenosu (alebo ukony), prípadne len riadky s ID v stĺpci\n"
    "  --detail NÁZOV ID [--empty] SÚBOR\n"
    "                                   vypíše položky a súvisiace záznamy záznamu\n"
    "  --files NÁZOV ID SÚBOR           vypíše súbory, ktoré záznam ponúka\n"
    "  --search TEXT SÚBOR              vypíše záznamy všetkých tabuliek, ktoré obsahujú TEXT\n"
    "  --search-documents TEXT SÚBOR    vypíše miesta vložených súborov, ktorých text obsahuje TEXT:\n"
    "                                   tabuľka, ID záznamu, súbor, strana a ukážka\n"
    "  --text NÁZOV ID [N] SÚBOR        vypíše text N-tého súboru záznamu (predvolene prvého);\n"
    "                                   pri archíve text každého vnoreného súboru za riadkom == cesta\n"
    "  --signatures NÁZOV ID [N] SÚBOR  vypíše podpisy N-tého súboru záznamu: podpisovateľ, čas podpisu,\n"
    "                                   čo sa kontrolovalo a výsledok\n"
    "  --extract NÁZOV ID PRIEČINOK SÚBOR\n"
    "                                   uloží súbory záznamu do priečinka (nič neprepíše)\n"
    "  --export VÝSTUP                  s --view alebo --table: zapíše riadky do súboru VÝSTUP namiesto výpisu\n"
    "                                   (formát podľa prípony: .xlsx .docx .htm .html .csv .xml)\n"
    "  --locale NÁZOV                   nastaví jazykové prostredie čísel (napr. sk_SK)\n"
    "  --version                        vypíše verziu programu\n"
    "  --help                           vypíše túto pomoc\n";

namespace {

// How many values follow each command.
struct TPrikaz {
    const char* Nazov;
    // The number of arguments taken right after the name as values, whatever they start with. For
    // example, --extract takes NÁZOV, ID and PRIEČINOK.
    int Hodnot;
};
// --list, --window and --preview are listed so that they are parsed with their values. The checks
// after the loop refuse them unless a snapshot takes them as its window.
const TPrikaz Prikazy[] = {
    {"--help", 0},       {"--version", 0}, {"--model", 0},
    {"--info", 0},       {"--view", 1},    {"--table", 1},
    {"--detail", 2},     {"--files", 2},   {"--extract", 3},
    {"--snapshot", 1},   {"--list", 3},    {"--window", 1},
    {"--pdf", 1},        {"--search", 1},  {"--text", 2},
    {"--signatures", 2}, {"--preview", 2}, {"--search-documents", 1},
};

// The windows a snapshot can draw besides the main one; --list and --window draw only.
bool jeOknoSnimky(const QString& iPrikaz)
{
    // The window commands a --snapshot may combine with.
    return iPrikaz == QLatin1String("--detail") || iPrikaz == QLatin1String("--list")
           || iPrikaz == QLatin1String("--window") || iPrikaz == QLatin1String("--search")
           || iPrikaz == QLatin1String("--files") || iPrikaz == QLatin1String("--preview");
}

// The whole text must be an integer: an empty text or one with trailing characters fails.
bool cislo(const QString& text, qint64& oHodnota)
{
    bool ok = false;
    oHodnota = text.toLongLong(&ok);
    return ok;
}

} // namespace

std::optional<TVolby> CitajVolby(const QStringList& a, QString& oChyba)
{
    TVolby v;
    // Moves i onto the value, so the loop goes on after it. When the list ends first, the option
    // before (a[i - 1]) is named as lacking a value.
    auto hodnota = [&](qsizetype& i, QString& ciel) {
        if (++i >= a.size()) {
            oChyba = QStringLiteral("Voľba %1 potrebuje hodnotu.").arg(a[i - 1]);
            return false;
        }
        ciel = a[i];
        return true;
    };
    // subory gets every positional argument; neznama keeps only the first unknown "--" option, for
    // its message.
    QStringList subory;
    QString neznama;
    // With --pdf, --view names the printed view instead of being a command of its own; a snapshot with
    // --report pictures the report's preview.
    const bool tlac = a.contains(QLatin1String("--pdf"))
                      || (a.contains(QLatin1String("--snapshot")) && a.contains(QLatin1String("--report")));
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& x = a[i];
        // In print mode --view and --report are caught here, before the Prikazy lookup, so --view
        // is a print choice and not the command.
        if (tlac && (x == QLatin1String("--view") || x == QLatin1String("--report"))) {
            QString h;
            if (!hodnota(i, h)) return std::nullopt;
            if (x == QLatin1String("--report")) {
                v.Zostava = h;
                continue;
            }
            qint64 n;
            // Example: "23", "-1" or "x" is refused; "5" sets Pohlad to 5.
            if (!cislo(h, n) || n < 0 || n > 22) {
                oChyba = QStringLiteral("Neznámy pohľad %1 (pohľady sú 0 až 22).").arg(h);
                return std::nullopt;
            }
            v.Pohlad = int(n);
            continue;
        }
        const TPrikaz* prikaz = nullptr;
        for (const TPrikaz& p : Prikazy)
            if (x == QLatin1String(p.Nazov)) prikaz = &p;
        if (prikaz) {
            // A second command is accepted once, and only if one of the two is --snapshot and the
            // other a window command. In either order, e.g. "--detail T 5 --snapshot a.png" or the
            // reverse, Okno becomes "--detail" and Prikaz "--snapshot". A third command is refused
            // because Okno is already set.
            if (!v.Prikaz.isEmpty()) {
                // A snapshot names the window it draws with one of the window commands.
                const bool snimka = (v.Prikaz == QLatin1String("--snapshot") && jeOknoSnimky(x))
                                    || (x == QLatin1String("--snapshot") && jeOknoSnimky(v.Prikaz));
                if (!snimka || !v.Okno.isEmpty()) {
                    oChyba = QStringLiteral("Zadajte len jeden príkaz.");
                    return std::nullopt;
                }
                v.Okno = x == QLatin1String("--snapshot") ? v.Prikaz : x;
                v.Prikaz = QStringLiteral("--snapshot");
            } else {
                v.Prikaz = x;
            }
            // The values are taken first and given meaning below by the command's name.
            QStringList hodnoty;
            for (int k = 0; k < prikaz->Hodnot; ++k) {
                QString h;
                if (!hodnota(i, h)) return std::nullopt;
                hodnoty << h;
            }
            if (x == QLatin1String("--view")) {
                qint64 n;
                if (!cislo(hodnoty[0], n) || n < 0 || n > 22) {
                    oChyba = QStringLiteral("Neznámy pohľad %1 (pohľady sú 0 až 22).").arg(hodnoty[0]);
                    return std::nullopt;
                }
                v.Pohlad = int(n);
            } else if (x == QLatin1String("--snapshot")) {
                v.Obrazok = hodnoty[0];
            } else if (x == QLatin1String("--window")) {
                if (hodnoty[0] != QLatin1String("info")) {
                    oChyba = QStringLiteral("Neznáme okno %1 (okná: info).").arg(hodnoty[0]);
                    return std::nullopt;
                }
                v.DruhOkna = hodnoty[0];
                continue;
            } else if (x == QLatin1String("--list")) {
                v.Tabulka = hodnoty[0];
                v.KdeStlpec = hodnoty[1];
                if (!cislo(hodnoty[2], v.Jedin)) {
                    oChyba = QStringLiteral("Identifikátor záznamu %1 nie je celé číslo.").arg(hodnoty[2]);
                    return std::nullopt;
                }
                continue;
            } else if (x == QLatin1String("--pdf")) {
                v.Pdf = hodnoty[0];
                if (v.Pdf.isEmpty()) {
                    oChyba = QStringLiteral("Príkaz --pdf potrebuje názov súboru.");
                    return std::nullopt;
                }
            } else if (x == QLatin1String("--search") || x == QLatin1String("--search-documents")) {
                v.Hladany = hodnoty[0];
            } else if (prikaz->Hodnot >= 1) {
                v.Tabulka = hodnoty[0];
            }
            // For commands with two or more values, the second is the record's ID.
            if (prikaz->Hodnot >= 2 && !cislo(hodnoty[1], v.Jedin)) {
                oChyba = QStringLiteral("Identifikátor záznamu %1 nie je celé číslo.").arg(hodnoty[1]);
                return std::nullopt;
            }
            // Only --extract has a third value: the target folder.
            if (prikaz->Hodnot >= 3) v.Priecinok = hodnoty[2];
        } else if (x == QLatin1String("--case")) {
            QString h;
            qint64 n;
            if (!hodnota(i, h)) return std::nullopt;
            if (!cislo(h, n)) {
                oChyba = QStringLiteral("Identifikátor spisu %1 nie je celé číslo.").arg(h);
                return std::nullopt;
            }
            v.Spis = n;
        } else if (x == QLatin1String("--where")) {
            QString h;
            if (!hodnota(i, h)) return std::nullopt;
            // rovna is -1 with no '=' and 0 with an empty column; both are refused. Example:
            // "SPIS=12" gives column "SPIS" and ID 12, while "SPIS=" or "SPIS=a" fails the number.
            const qsizetype rovna = h.indexOf(u'=');
            if (rovna <= 0 || !cislo(h.mid(rovna + 1), v.KdeJedin)) {
                oChyba = QStringLiteral("Voľba --where má tvar STĹPEC=ID.");
                return std::nullopt;
            }
            v.KdeStlpec = h.left(rovna);
        } else if (x == QLatin1String("--tab")) {
            if (!hodnota(i, v.Zalozka)) return std::nullopt;
        } else if (x == QLatin1String("--empty")) {
            v.Prazdne = true;
        } else if (x == QLatin1String("--locale")) {
            if (!hodnota(i, v.Locale)) return std::nullopt;
        } else if (x == QLatin1String("--export")) {
            if (!hodnota(i, v.Export)) return std::nullopt;
            // An empty name would silently mean no export at all.
            if (v.Export.isEmpty()) {
                oChyba = QStringLiteral("Voľba --export potrebuje názov súboru.");
                return std::nullopt;
            }
        } else if (x.startsWith(QLatin1String("--"))) {
            // The window takes such an argument for its file (one that is not there); a command refuses it.
            if (neznama.isEmpty()) neznama = x;
            subory << x;
        } else {
            subory << x;
        }
    }
    // Without a command an unknown option is kept as a file name for the window.
    if (!neznama.isEmpty() && !v.Prikaz.isEmpty()) {
        oChyba = QStringLiteral("Neznáma voľba ") + neznama + u'.';
        return std::nullopt;
    }
    // These commands take no file, so any positional argument is an error for them.
    const bool bezSuboru = v.Prikaz == QLatin1String("--help") || v.Prikaz == QLatin1String("--version")
                           || v.Prikaz == QLatin1String("--model");
    if (bezSuboru && !subory.isEmpty()) {
        oChyba = QStringLiteral("Príkaz %1 nečíta žiadny súbor.").arg(v.Prikaz);
        return std::nullopt;
    }
    if (v.Prikaz.isEmpty()) {
        // The window takes the first argument as its file and ignores the rest.
        if (!subory.isEmpty()) v.Subor = subory.first();
        // The window takes none of the command options; any one of them is a usage error.
        if (v.Spis || !v.KdeStlpec.isEmpty() || v.Prazdne || !v.Zalozka.isEmpty() || !v.Export.isEmpty()) {
            oChyba = QStringLiteral("Voľby --case, --where, --empty a --tab patria k príkazom.");
            return std::nullopt;
        }
        return v;
    }
    // A document command may name which of the record's files it reads before the transfer.
    if ((v.Prikaz == QLatin1String("--text") || v.Prikaz == QLatin1String("--signatures")
         || v.Okno == QLatin1String("--preview"))
        && subory.size() == 2) {
        qint64 n;
        if (!cislo(subory.first(), n) || n < 1 || n > std::numeric_limits<int>::max()) {
            oChyba = QStringLiteral("Poradie súboru %1 nie je kladné celé číslo.").arg(subory.first());
            return std::nullopt;
        }
        v.Poradie = int(n);
        subory.removeFirst();
    }
    // Every command that reads a file needs exactly one file left.
    if (!bezSuboru && subory.size() != 1) {
        oChyba = QStringLiteral("Zadajte práve jeden súbor prenosu.");
        return std::nullopt;
    }
    if (v.Prikaz == QLatin1String("--preview")) {
        oChyba = QStringLiteral("Voľba --preview patrí k príkazu --snapshot.");
        return std::nullopt;
    }
    if ((v.Prikaz == QLatin1String("--list") || v.Prikaz == QLatin1String("--window"))) {
        oChyba = QStringLiteral("Voľby --list a --window patria k príkazu --snapshot.");
        return std::nullopt;
    }
    const bool snimka = v.Prikaz == QLatin1String("--snapshot");
    const bool snimkaHlavnehoOkna = snimka && v.Okno.isEmpty();
    const bool detail = v.Prikaz == QLatin1String("--detail") || v.Okno == QLatin1String("--detail");
    // In print mode exactly one of --report and a view must be given; a negative Pohlad counts as
    // no view. A snapshot with both --report and --view is refused with its own message.
    if (tlac && (v.Zostava.isEmpty() == (v.Pohlad < 0))) {
        oChyba = snimka ? QStringLiteral("Obrázok ukážky tlače potrebuje len voľbu --report.")
                        : QStringLiteral("Príkaz --pdf potrebuje práve jednu z volieb --report a --view.");
        return std::nullopt;
    }
    if (!tlac && a.contains(QLatin1String("--report"))) {
        oChyba = QStringLiteral("Voľba --report patrí k príkazom --pdf a --snapshot.");
        return std::nullopt;
    }
    // The owners of each option: --case belongs to --view, a main-window snapshot or print.
    // --where belongs to --table or a --list snapshot. --empty belongs to a detail in either form.
    // --tab belongs only to a main-window snapshot.
    if ((v.Spis && v.Prikaz != QLatin1String("--view") && !snimkaHlavnehoOkna && !tlac)
        || (!v.KdeStlpec.isEmpty() && v.Prikaz != QLatin1String("--table") && v.Okno != QLatin1String("--list"))
        || (v.Prazdne && !detail) || (!v.Zalozka.isEmpty() && !snimkaHlavnehoOkna)) {
        oChyba = QStringLiteral("Voľby --case, --where, --empty a --tab patria k príkazom --view, --snapshot, "
                                "--table a --detail.");
        return std::nullopt;
    }
    if (!v.Export.isEmpty() && v.Prikaz != QLatin1String("--view") && v.Prikaz != QLatin1String("--table")) {
        oChyba = QStringLiteral("Voľba --export patrí k príkazom --view a --table.");
        return std::nullopt;
    }
    // The extension is checked here, before any file is loaded; the assignment stores the message
    // it returns.
    if (!v.Export.isEmpty() && !(oChyba = ChybaPriponyExportu(v.Export)).isEmpty()) return std::nullopt;
    // The list is empty here only for the commands that read no file.
    if (!subory.isEmpty()) v.Subor = subory.first();
    return v;
}

bool PrikazSOknom(const QStringList& iArgumenty)
{
    QString chyba;
    // A failed parse gives false, so its usage error is reported by a plain QCoreApplication with
    // no display. The window, a snapshot and --pdf give true.
    const auto volby = CitajVolby(iArgumenty, chyba);
    // The PDF needs fonts, which only a GUI application has.
    return volby
           && (volby->Prikaz.isEmpty() || volby->Prikaz == QLatin1String("--snapshot")
               || volby->Prikaz == QLatin1String("--pdf"));
}
