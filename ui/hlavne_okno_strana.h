#pragma once
// One page of the main window: its grid over its own memory table and its filter row.
#include "presentation/zalozky_okna.h"
#include "ui/hlavne_okno.h"

#include <QString>

struct TfrmViewerSpisy::TStrana {
    int Tag = 0;
    int Pohlad = -1; // the view its grid shows
    TRolaStrany Rola = TRolaStrany::Zaznamy;
    QString Popis; // the designed caption
    QWidget* Strana = nullptr;
    TDbGridVLM* Grid = nullptr; // the page's first grid
    std::unique_ptr<TMemTable> Tabulka;
    QLineEdit* Filter = nullptr; // none on "Spisy"
    QLabel* Info = nullptr;
};
