#pragma once
// What the preview window's sources share: its state and widgets, and the zoom choices.
#include "dokumenty/zvacsenie_strany.h"
#include "ui/okno_nahladu.h"

#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class TTextHtmlNahladu;

// The zoom choices: the two fits, then percentages.
struct TVolbaZvacsenia {
    const char* Text;
    TSposobZvacsenia Sposob;
    int Percent;
};
inline const TVolbaZvacsenia VolbyZvacsenia[] = {
    {"Na šírku", TSposobZvacsenia::NaSirku, 100}, {"Celá strana", TSposobZvacsenia::NaStranu, 100},
    {"50 %", TSposobZvacsenia::Percenta, 50},     {"75 %", TSposobZvacsenia::Percenta, 75},
    {"100 %", TSposobZvacsenia::Percenta, 100},   {"125 %", TSposobZvacsenia::Percenta, 125},
    {"150 %", TSposobZvacsenia::Percenta, 150},   {"200 %", TSposobZvacsenia::Percenta, 200},
    {"300 %", TSposobZvacsenia::Percenta, 300},   {"400 %", TSposobZvacsenia::Percenta, 400},
};

inline bool JeStrankovany(const TObsahDokumentu& iObsah)
{
    return (iObsah.Druh == TDruhDokumentu::Pdf || iObsah.Druh == TDruhDokumentu::Obrazok) && iObsah.Stran > 0;
}

struct TfrmNahladSuboru::TStav {
    TCielNahladu Ciel;
    TObsahDokumentu Obsah;
    bool MaObsah = false;
    TRadNahladu Rad;
    // The window's own worker (none while a replacement runs the requests).
    std::unique_ptr<TBehNahladu> Beh;
    TPamatStran Pamat;
    // What the request in flight is for: a number → what it asked.
    QHash<quint64, TPoziadavkaNahladu> Odoslane;
    int Strana = 0;
    double Dpi = DpiObrazovky;
    QSizeF VelkostStrany;  // the last page's, for the next page's fit
    QList<int> ZhodyStran; // per page, from the pages' texts
    int AktualnaZhoda = -1;
    bool NaPoslednuZhodu = false; // going back: the page's last match once the page arrives
    QString Sprava;
    QList<bool> Samo;          // per entry of Ciel.Cesta: entered by itself (an envelope's one file)
    QList<TPodpis> PodpisyNad; // the signatures of the envelopes around the file shown

    QWidget* PanelCesty = nullptr;
    QLabel* Cesta = nullptr;
    QWidget* PanelStran = nullptr;
    QSpinBox* CisloStrany = nullptr;
    QLabel* PocetStran = nullptr;
    QComboBox* Zvacsenie = nullptr;
    QWidget* PanelHladania = nullptr;
    QLineEdit* Hladaj = nullptr;
    QLabel* Zhody = nullptr;
    QPushButton* Otvorit = nullptr;
    QTableWidget* Podpisy = nullptr;
    QStackedWidget* Stred = nullptr;
    QLabel* SpravaText = nullptr;
    QScrollArea* Posuv = nullptr;
    TStranaNahladuWidget* StranaW = nullptr;
    QSplitter* TextASubory = nullptr;
    QPlainTextEdit* Text = nullptr;
    TTextHtmlNahladu* Html = nullptr; // an HTML document's formatted text, in Text's place
    QListWidget* Subory = nullptr;
};
