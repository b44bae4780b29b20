#include "print/meranie.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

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

// Scripts that Qt draws only with a font whose substitution table (GSUB) names them, with the
// writing system the font database lists their fonts under and the table's tags for them.
struct TTvarovanePismo {
    QChar::Script Skript;
    QFontDatabase::WritingSystem System;
    const char* Znacky[2];
};
const TTvarovanePismo TvarovanePisma[] = {
    {QChar::Script_Syriac, QFontDatabase::Syriac, {"syrc", nullptr}},
    {QChar::Script_Thaana, QFontDatabase::Thaana, {"thaa", nullptr}},
    {QChar::Script_Devanagari, QFontDatabase::Devanagari, {"dev2", "deva"}},
    {QChar::Script_Bengali, QFontDatabase::Bengali, {"bng2", "beng"}},
    {QChar::Script_Gurmukhi, QFontDatabase::Gurmukhi, {"gur2", "guru"}},
    {QChar::Script_Gujarati, QFontDatabase::Gujarati, {"gjr2", "gujr"}},
    {QChar::Script_Oriya, QFontDatabase::Oriya, {"ory2", "orya"}},
    {QChar::Script_Tamil, QFontDatabase::Tamil, {"tml2", "taml"}},
    {QChar::Script_Telugu, QFontDatabase::Telugu, {"tel2", "telu"}},
    {QChar::Script_Kannada, QFontDatabase::Kannada, {"knd2", "knda"}},
    {QChar::Script_Malayalam, QFontDatabase::Malayalam, {"mlm2", "mlym"}},
    {QChar::Script_Sinhala, QFontDatabase::Sinhala, {"sinh", nullptr}},
    {QChar::Script_Khmer, QFontDatabase::Khmer, {"khmr", nullptr}},
    {QChar::Script_Nko, QFontDatabase::Nko, {"nko ", nullptr}},
};

// Whether the table's script list (GSUB: version, then the list's offset; the list: a count, then a
// tag and an offset per script) names one of the tags.
bool gsubMaSkript(const QByteArray& iGsub, const char* const (&iZnacky)[2])
{
    const auto* d = reinterpret_cast<const unsigned char*>(iGsub.constData());
    const auto u16 = [&](qsizetype o) { return qsizetype(d[o]) << 8 | d[o + 1]; };
    if (iGsub.size() < 6) return false;
    const qsizetype zoznam = u16(4);
    if (zoznam + 2 > iGsub.size()) return false;
    const qsizetype pocet = u16(zoznam);
    for (qsizetype i = 0; i < pocet; ++i) {
        const qsizetype z = zoznam + 2 + 6 * i;
        if (z + 4 > iGsub.size()) return false;
        for (const char* t : iZnacky)
            if (t && std::memcmp(d + z, t, 4) == 0) return true;
    }
    return false;
}

bool maTabulkyPreSkript(const QString& iRodina, const TTvarovanePismo& iSkript)
{
    QFont f(iRodina);
    f.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont r = QRawFont::fromFont(f);
    if (!r.isValid()) return false;
    // Apple's layout tables stand in for GSUB.
    if (!r.fontTable("mort").isEmpty() || !r.fontTable("morx").isEmpty()) return true;
    return gsubMaSkript(r.fontTable("GSUB"), iSkript.Znacky);
}

bool jePismoPreSkript(const TTvarovanePismo& iSkript)
{
    // The fonts listed for the writing system first; Qt tries every font, so do the others too (a font
    // may cover a script without being listed for its language).
    const QStringList pre = QFontDatabase::families(iSkript.System);
    for (const QString& rodina : pre)
        if (maTabulkyPreSkript(rodina, iSkript)) return true;
    for (const QString& rodina : QFontDatabase::families())
        if (!pre.contains(rodina) && maTabulkyPreSkript(rodina, iSkript)) return true;
    return false;
}

// Whether a character of the script can be drawn; asked of the fonts once per script.
bool zobrazitelnySkript(QChar::Script iSkript)
{
    static std::mutex zamok;
    static std::map<QChar::Script, bool> zname;
    for (const TTvarovanePismo& s : TvarovanePisma) {
        if (s.Skript != iSkript) continue;
        const std::lock_guard<std::mutex> z(zamok);
        const auto [miesto, nove] = zname.try_emplace(iSkript, true);
        if (nove) {
            potlacOznamyZaloznehoPisma();
            miesto->second = jePismoPreSkript(s);
        }
        return miesto->second;
    }
    return true;
}

} // namespace

QString TextPreTlac(const QString& iText)
{
    // Every one of those scripts lies above U+0700: most texts need no look at all.
    qsizetype i = 0;
    while (i < iText.size() && iText[i].unicode() < 0x700) ++i;
    if (i == iText.size()) return iText;
    QString v = iText.left(i);
    while (i < iText.size()) {
        char32_t c = iText[i].unicode();
        qsizetype n = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < iText.size() && iText[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(iText[i], iText[i + 1]);
            n = 2;
        }
        if (c >= 0x700 && !zobrazitelnySkript(QChar::script(c))) v += QChar(0x25A1);
        else v += QStringView(iText).mid(i, n);
        i += n;
    }
    return v;
}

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

std::vector<TRiadokTextu> TMeranie::Riadky(const QString& iText, const TPismoTlace& iPismo, double iSirka,
                                           bool iZalamovat)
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
