#include "app/prikazovy_riadok.h"

#include "store/viewer_data.h"
#include "transfer/model_vypis.h"
#include "ui/informacie.h"

#include <QLocale>
#include <QTextStream>
#include <cstdio>

namespace {

void vypis(FILE* kam, const QString& text)
{
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), kam);
}

void vypisRiadky(const QStringList& riadky)
{
    QString text;
    for (const QString& r : riadky) text += r + u'\n';
    vypis(stdout, text);
}

const char* const Pouzitie =
    "Použitie: kalden-viewer [voľby] [SÚBOR]\n"
    "  --model                 vypíše model prenosu\n"
    "  --info SÚBOR            vypíše informácie o súbore a upozornenia pri načítaní\n"
    "  --locale NÁZOV          nastaví jazykové prostredie čísel (napr. sk_SK)\n"
    "  --version               vypíše verziu programu\n"
    "  --help                  vypíše túto pomoc\n";

int chybaPouzitia(const QString& sprava)
{
    vypis(stderr, sprava + u'\n' + QString::fromUtf8(Pouzitie));
    return 2;
}

int info(const QString& subor)
{
    TViewerData data;
    int stav = 0;
    try {
        data.Nacitaj(subor);
    } catch (const EKalden& e) {
        vypis(stderr, TextChybyNacitania(e.Message()) + u'\n');
        stav = 1;
    }
    // What was read is printed also after a failed load: it shows how far the file was readable.
    vypisRiadky(RiadkyInformacii(data));
    if (stav == 0 && !data.Upozornenia().isEmpty())
        vypis(stderr, TextUpozorneniNacitania(int(data.Upozornenia().size())) + u'\n');
    return stav;
}

} // namespace

int SpustiPrikaz(const QStringList& iArgumenty)
{
    QString prikaz;
    QStringList subory;
    for (qsizetype i = 1; i < iArgumenty.size(); ++i) {
        const QString& a = iArgumenty[i];
        if (a == QLatin1String("--locale")) {
            if (++i >= iArgumenty.size()) return chybaPouzitia(QStringLiteral("Voľba --locale potrebuje názov."));
            const QLocale jazyk(iArgumenty[i]);
            // Qt falls back to the C locale for a name it does not know.
            if (jazyk.language() == QLocale::C && iArgumenty[i] != QLatin1String("C"))
                return chybaPouzitia(QStringLiteral("Neznáme jazykové prostredie ") + iArgumenty[i] + u'.');
            QLocale::setDefault(jazyk);
        } else if (a == QLatin1String("--help") || a == QLatin1String("--version") || a == QLatin1String("--model") ||
                   a == QLatin1String("--info")) {
            if (!prikaz.isEmpty()) return chybaPouzitia(QStringLiteral("Zadajte len jeden príkaz."));
            prikaz = a;
        } else if (a.startsWith(QLatin1String("--"))) {
            return chybaPouzitia(QStringLiteral("Neznáma voľba ") + a + u'.');
        } else {
            subory << a;
        }
    }
    if (prikaz == QLatin1String("--help")) {
        vypis(stdout, QString::fromUtf8(Pouzitie));
        return 0;
    }
    if (prikaz == QLatin1String("--version")) {
        vypis(stdout, QStringLiteral("kalden-viewer ") + VerziaProgramu() + u'\n');
        return 0;
    }
    if (prikaz == QLatin1String("--model")) {
        if (!subory.isEmpty()) return chybaPouzitia(QStringLiteral("Príkaz --model nečíta žiadny súbor."));
        QString text;
        QTextStream out(&text);
        VypisModel(out);
        out.flush();
        vypis(stdout, text);
        return 0;
    }
    if (subory.size() != 1) return chybaPouzitia(QStringLiteral("Zadajte práve jeden súbor prenosu."));
    // Until the main window exists, a file given alone is shown as its information text.
    return info(subory.first());
}
