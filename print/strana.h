#pragma once
// The page model: what a laid-out report is made of. Layout produces pages of placed items; painting
// them on a printer, a PDF or the preview is a separate step, and tests read the items directly.
// Positions and sizes are millimetres from the paper's top-left corner.
#include <QColor>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

struct TPismoTlace {
    QString Rodina = QStringLiteral("Arial");
    double Body = 10;
    bool Tucne = false;
    bool Kurziva = false;
    bool operator==(const TPismoTlace&) const = default;
};

enum class TDruhPrvku : std::uint8_t { Text, Ciara, Obdlznik };

// Sides of a frame.
enum TStranaRamu : std::uint8_t { RamLavy = 1, RamHorny = 2, RamPravy = 4, RamDolny = 8, RamVsetky = 15 };

struct TPrvokStrany {
    TDruhPrvku Druh = TDruhPrvku::Text;
    QRectF Miesto; // a line runs from the top-left to the bottom-right corner
    QString Text;
    std::uint16_t Pismo = 0; // index into TDokumentTlace::Pisma
    bool Zalamovat = false;  // word wrap within the width
    std::uint8_t Ramcek = 0; // TStranaRamu bits
    Qt::Alignment Zarovnanie = Qt::AlignLeft | Qt::AlignTop;
    float HrubkaCiary = 0.2f; // frames and lines, mm
    QColor Farba = Qt::black; // text and lines
    QColor Vypln;             // invalid: none
};

struct TStranaTlace {
    std::vector<TPrvokStrany> Prvky;
};

struct TDokumentTlace {
    QString Nazov;
    QPageLayout Rozlozenie; // paper, orientation and margins the pages were laid out for
    std::vector<TPismoTlace> Pisma;
    std::vector<TStranaTlace> Strany;

    QSizeF Papier() const { return Rozlozenie.fullRect(QPageLayout::Millimeter).size(); }
    // Index of the font, added when new.
    std::uint16_t Pismo(const TPismoTlace& iPismo);
    // Texts of a page in placing order (checks and find).
    std::vector<const TPrvokStrany*> Texty(int iStrana) const;
};

// Inner gaps of a text in its rectangle (two and one screen pixels).
inline constexpr double MedzeraX = 2 * 25.4 / 96;
inline constexpr double MedzeraY = 1 * 25.4 / 96;
