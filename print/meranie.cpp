#include "print/meranie.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <QtGlobal>
#include <cstdio>
#include <memory>

namespace {

QtMessageHandler& predoslySpracovatel()
{
    static QtMessageHandler h = nullptr;
    return h;
}

void spracujSpravu(QtMsgType iDruh, const QMessageLogContext& iKontext, const QString& iSprava)
{
    if (iDruh == QtWarningMsg && JeOznamZaloznehoPisma(iSprava)) return;
    if (predoslySpracovatel()) return predoslySpracovatel()(iDruh, iKontext, iSprava);
    std::fputs(qUtf8Printable(qFormatLogMessage(iDruh, iKontext, iSprava) + u'\n'), stderr);
}

// Qt tells on standard error of every font it passes over on the way to one that has a script's
// glyphs (a line per font and script, dozens on a page); the fallback itself is what we want.
void potlacOznamyZaloznehoPisma()
{
    static const bool nainstalovany = [] {
        predoslySpracovatel() = qInstallMessageHandler(spracujSpravu);
        return true;
    }();
    (void)nainstalovany;
}

} // namespace

bool JeOznamZaloznehoPisma(const QString& iSprava)
{
    return iSprava.trimmed().startsWith(QLatin1String("OpenType support missing for "));
}

QFont FontTlace(const TPismoTlace& iPismo)
{
    potlacOznamyZaloznehoPisma();
    // Arial's metric twin has only Latin, Greek and Cyrillic: a text in another script is drawn in a
    // font that has it (fontconfig's choice, the Noto fonts where they are installed).
    QFont f(iPismo.Rodina);
    f.setPointSizeF(iPismo.Body);
    f.setBold(iPismo.Tucne);
    f.setItalic(iPismo.Kurziva);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QPaintDevice& ReferencneZariadenie()
{
    static const std::unique_ptr<QImage> obraz = [] {
        auto o = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32);
        const int bodovNaMeter = int(BodovNaMm * 1000 + 0.5);
        o->setDotsPerMeterX(bodovNaMeter);
        o->setDotsPerMeterY(bodovNaMeter);
        return o;
    }();
    return *obraz;
}

QString TextNaRozlozenie(const QString& iText)
{
    QString t = iText;
    for (qsizetype i = 0; i < t.size(); ++i) {
        QChar& c = t[i];
        // CR LF is one break: its CR becomes a zero-width space, so that positions in the text stay.
        if (c == u'\r' && i + 1 < t.size() && t.at(i + 1) == u'\n') c = QChar(0x200B);
        else if (c == u'\n' || c == u'\r') c = QChar::LineSeparator;
    }
    return t;
}

bool TMeranie::JedenRiadok(const QString& iText, const TPismoTlace& iPismo, double iSirka)
{
    for (QChar c : iText)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator) return false;
    return font(iPismo).Metriky.horizontalAdvance(iText) <= iSirka * BodovNaMm;
}

const TMeranie::TFont& TMeranie::font(const TPismoTlace& iPismo)
{
    for (const auto& f : FFonty)
        if (f->Pismo == iPismo) return *f;
    QFont qf = FontTlace(iPismo);
    const QFontMetricsF fm(qf, &ReferencneZariadenie());
    FFonty.push_back(std::make_unique<TFont>(TFont{iPismo, qf, fm, fm.height() / BodovNaMm, fm.ascent() / BodovNaMm}));
    return *FFonty.back();
}

double TMeranie::VyskaRiadku(const TPismoTlace& iPismo)
{
    return font(iPismo).Vyska;
}

std::vector<TRiadokTextu> TMeranie::Riadky(const QString& iText, const TPismoTlace& iPismo, double iSirka, bool iZalamovat)
{
    const TFont& f = font(iPismo);
    if (iText.isEmpty() || JedenRiadok(iText, iPismo, iZalamovat ? iSirka : 1e9))
        return {{0, int(iText.size()), 0, f.Vyska}};
    QTextLayout layout(TextNaRozlozenie(iText), f.Font, &ReferencneZariadenie());
    QTextOption volba;
    volba.setWrapMode(iZalamovat ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(volba);
    std::vector<TRiadokTextu> riadky;
    double y = 0;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(iZalamovat ? iSirka * BodovNaMm : 1e9);
        l.setPosition(QPointF(0, y));
        y += l.height();
        riadky.push_back({l.textStart(), l.textLength(), l.y() / BodovNaMm, l.height() / BodovNaMm});
    }
    layout.endLayout();
    return riadky;
}

double TMeranie::Vyska(const QString& iText, const TPismoTlace& iPismo, double iSirka, bool iZalamovat)
{
    const TFont& f = font(iPismo);
    if (iText.isEmpty() || JedenRiadok(iText, iPismo, iZalamovat ? iSirka : 1e9)) return f.Vyska;
    const std::vector<TRiadokTextu> r = Riadky(iText, iPismo, iSirka, iZalamovat);
    return r.back().Vrch + r.back().Vyska;
}
