#pragma once
// What the grid tests share: a small table, boxes caught instead of shown, and presses and keys sent
// to the grid's parts as a user would make them.
#include "dataset/mem_table.h"
#include "dataset/mem_table_model.h"
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace grid_pomocky {

// Boxes the code under test shows, in order; the real box comes back at the end.
class TZachyteneOznamy {
public:
    TZachyteneOznamy()
        : FPredosly(NastavZobrazenieSpravy([this](QWidget*, TDruhSpravy, const QString& t) { Texty << t; }))
    {}
    ~TZachyteneOznamy() { NastavZobrazenieSpravy(FPredosly); }
    QStringList Texty;

private:
    TZobrazenieSpravy FPredosly;
};

struct TRiadok {
    qint64 jedin;
    const char* priezvisko;
    const char* meno;
    QDate datum;
};

// JEDIN, PRIEZVISKO, MENO, DATUM; open, on its first row.
inline std::unique_ptr<TMemTable> tabulka(std::initializer_list<TRiadok> iRiadky)
{
    auto t = std::make_unique<TMemTable>(QStringLiteral("mtOsoby"));
    t->AddField(QStringLiteral("JEDIN"), TFieldType::ftLargeint);
    t->AddField(QStringLiteral("PRIEZVISKO"), TFieldType::ftWideString, 30);
    t->AddField(QStringLiteral("MENO"), TFieldType::ftWideString, 20);
    t->AddField(QStringLiteral("DATUM"), TFieldType::ftDate).DisplayFormat = QStringLiteral("dd.mm.yyyy");
    t->Open();
    for (const TRiadok& r : iRiadky) {
        t->Append();
        t->Field(0).SetLargeInt(r.jedin);
        t->Field(1).SetString(QString::fromUtf8(r.priezvisko));
        t->Field(2).SetString(QString::fromUtf8(r.meno));
        if (r.datum.isValid()) t->Field(3).SetDate(r.datum);
        t->Post();
    }
    t->First();
    return t;
}

inline std::unique_ptr<TMemTable> styriOsoby()
{
    return tabulka({{10, "Novák", "Ján", QDate(2024, 3, 1)},
                    {20, "Ďurica", "Peter", QDate(2023, 1, 15)},
                    {30, "Adamová", "Eva", QDate(2024, 12, 24)},
                    {40, "Čierny", "Ivan", {}}});
}

// A grid over the table with one column per field, JEDIN included, shown off screen.
inline void ukaz(TDbGridVLM& g, TMemTable& t, int iSirka = 600)
{
    g.AutoAlignColumnsToGridWidth = false;
    g.SetDataSource(&t);
    g.resize(iSirka, 300);
    g.show();
    QApplication::processEvents();
}

inline void stlac(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), b, b, m);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), w->mapToGlobal(QPointF(p)), b, Qt::NoButton, m);
    QApplication::sendEvent(w, &release);
}

// A press in the middle of the title of data column d.
inline void klikTitulok(TDbGridVLM& g, int d, Qt::MouseButton b = Qt::LeftButton)
{
    QHeaderView* h = g.horizontalHeader();
    const int x = h->sectionViewportPosition(d) + h->sectionSize(d) / 2;
    stlac(h->viewport(), QPoint(x, h->height() / 2), b);
}

// Returns whether the grid accepted the key.
inline bool kluc(QWidget* w, int iKey, Qt::KeyboardModifiers m = {})
{
    QKeyEvent e(QEvent::KeyPress, iKey, m);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

inline QStringList stlpecTabulky(TMemTable& t, int iPole)
{
    QStringList r;
    for (int p = 0; p < t.RecordCount(); ++p) r << t.Field(iPole).DisplayTextAt(t.RowAt(p));
    return r;
}

} // namespace grid_pomocky
