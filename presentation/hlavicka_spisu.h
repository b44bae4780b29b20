#pragma once
// What the main window shows about the loaded file and the shown case, outside the grids: the header
// strip, the status bar, the tab captions and the all-data tree. Computed without a display.
#include <QString>
#include <QStringList>
#include <vector>

class TViewerData;

struct THlavickaSpisu {
    QString Spis, Opravneny, Povinny, Stav, Export;
    QString Panely[3]; // status bar: file, schema version, read-only or warnings
};

// The header strip and status bar for the case iSpis (0: none shown).
THlavickaSpisu HlavickaSpisu(const TViewerData& iData, qint64 iSpis);
// "Export zo dňa 07.03.2025 14:05, exportoval: …, IČO …" from the export header's values.
QString RiadokExportu(const QString& iVytvorene, const QString& iExekutorNazov, const QString& iExekutorIco);
// "Dokumenty (12)", or the designed caption alone when there are no rows.
QString PopisZalozky(const QString& iPopis, int iPocet);

// One node of the all-data tree: its text, its mark (table index, -1 for a group, TabulkaUkonov for
// the acts overview) and the index of its parent node in the list (-1 for a top node).
struct TUzolStromu {
    QString Text;
    int Znacka;
    int Rodic;
};
// The nodes in the order they are added: the four groups first, then every table with records under
// its parent table's node or its group's, then the acts overview under "Spisy".
std::vector<TUzolStromu> UzlyStromuTabuliek(const TViewerData& iData);
