#include "dokumenty/slova_strany.h"

#include "presentation/normalizacia_textu.h"

#include <QRegularExpression>

namespace {

// Blanks as one space, compared form, no blanks at the ends.
QString porovnavanyTvar(const QString& iText)
{
    static const QRegularExpression medzery(QStringLiteral("\\s+"));
    return NormalizujText(iText).replace(medzery, QStringLiteral(" ")).trimmed();
}

// The next word starts on a line below the previous one: its top is below the previous word's middle.
bool dalsiRiadok(const QRectF& iPredosle, const QRectF& iDalsie)
{
    return iDalsie.top() > iPredosle.center().y();
}

} // namespace

QString TextVyberu(const QList<TSlovoStrany>& iSlova, const QRectF& iVyber)
{
    QString text;
    const TSlovoStrany* predosle = nullptr;
    for (const TSlovoStrany& s : iSlova) {
        if (!s.Obdlznik.intersects(iVyber)) continue;
        if (predosle) text += dalsiRiadok(predosle->Obdlznik, s.Obdlznik) ? u'\n' : u' ';
        text += s.Text;
        predosle = &s;
    }
    return text;
}

QList<QList<int>> ZhodyNaStrane(const QList<TSlovoStrany>& iSlova, const QString& iHladane)
{
    QList<QList<int>> zhody;
    const QString hladane = porovnavanyTvar(iHladane);
    if (hladane.isEmpty()) return zhody;
    // The page as one text, words separated by a space, and for each of its characters the word it
    // belongs to (a separator belongs to the word before it).
    QString strana;
    QList<int> slovo;
    for (int i = 0; i < iSlova.size(); ++i) {
        if (i > 0) {
            strana += u' ';
            slovo.append(i - 1);
        }
        const QString s = porovnavanyTvar(iSlova[i].Text);
        strana += s;
        for (qsizetype k = 0; k < s.size(); ++k) slovo.append(i);
    }
    for (qsizetype od = strana.indexOf(hladane); od >= 0; od = strana.indexOf(hladane, od + hladane.size())) {
        const int prve = slovo[od];
        const int posledne = slovo[od + hladane.size() - 1];
        QList<int> z;
        for (int i = prve; i <= posledne; ++i) z.append(i);
        zhody.append(z);
    }
    return zhody;
}

int PocetZhod(const QString& iText, const QString& iHladane)
{
    const QString hladane = porovnavanyTvar(iHladane);
    if (hladane.isEmpty()) return 0;
    const QString text = porovnavanyTvar(iText);
    int pocet = 0;
    for (qsizetype od = text.indexOf(hladane); od >= 0; od = text.indexOf(hladane, od + hladane.size())) ++pocet;
    return pocet;
}
