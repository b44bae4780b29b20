#pragma once
// TSuctyGridu: a status label with the totals of a grid's active column (count, sum, minimum, maximum,
// average) over the rows the grid shows. It follows the grid's rows (filter, refill, another case) and
// its active column; empty when that column holds no numbers.
#include <QLabel>
#include <QPointer>

class TDbGridVLM;

class TSuctyGridu : public QLabel {
public:
    explicit TSuctyGridu(QWidget* iRodic = nullptr);
    ~TSuctyGridu() override;

    // The grid whose totals are shown (nullptr: none); the previous one is left alone.
    void Sleduj(TDbGridVLM* iGrid);
    TDbGridVLM* Grid() const { return FGrid; }
    // Computes the text again.
    void Obnov();

private:
    void odpoj();
    QPointer<TDbGridVLM> FGrid;
    QList<QMetaObject::Connection> FSpojenia;
};
