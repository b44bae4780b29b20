#include "presentation/preklady_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Qt asks for the standard buttons' texts ("&Yes", "Cancel") under the context QPlatformTheme; the
// Slovak file still has them under the one they had before, QDialogButtonBox.
class TPrekladQt : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* iKontext, const char* iText, const char* iRozlisenie, int n) const override
    {
        QString t = QTranslator::translate(iKontext, iText, iRozlisenie, n);
        if (t.isEmpty() && qstrcmp(iKontext, "QPlatformTheme") == 0)
            t = QTranslator::translate("QDialogButtonBox", iText, iRozlisenie, n);
        return t;
    }
};

} // namespace

bool NacitajPrekladyQt()
{
    static QTranslator* preklad = nullptr;
    if (preklad) return true;
    auto novy = std::make_unique<TPrekladQt>(QCoreApplication::instance());
    // Every text of the program is Slovak, whatever the user's locale: the standard ones follow it.
    if (!novy->load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    QCoreApplication::installTranslator(novy.get());
    preklad = novy.release(); // owned by the application object
    return true;
}
