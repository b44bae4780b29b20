#pragma once
// The status bar's note while the documents are indexed: "Indexujem dokumenty: 412 z 2 047", looked
// up a few times a second (the index's threads tell nobody), gone once the index is done or stopped.
#include <QLabel>
#include <QTimer>

class TIndexDokumentov;

class TPriebehIndexu : public QLabel {
public:
    TPriebehIndexu(const TIndexDokumentov& iIndex, QWidget* iRodic = nullptr);
    // Follows the index from now on (after it was started).
    void Sleduj();

private:
    void obnov();

    const TIndexDokumentov& FIndex;
    QTimer FCasovac;
};
