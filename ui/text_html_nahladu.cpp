/*
 * A read-only browser that replaces its document with one that refuses every resource, gives that
 * document a provider that also answers nothing, and refuses resources itself, so no route can
 * load one.
 */
#include "ui/text_html_nahladu.h"

#include <QTextDocument>

namespace {

class TDokumentBezZdrojov : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    // An empty QVariant tells the document the resource is missing, so it is drawn without it.
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

TTextHtmlNahladu::TTextHtmlNahladu(QWidget* iRodic) : QTextBrowser(iRodic)
{
    setObjectName(QStringLiteral("meHtml"));
    // Parented to the browser, so the document goes with it.
    auto* dokument = new TDokumentBezZdrojov(this);
    // A provider set for the whole application is not asked either.
    dokument->setResourceProvider([](const QUrl&) { return QVariant(); });
    setDocument(dokument);
    setReadOnly(true);
    // A clicked link changes nothing here.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
}

QVariant TTextHtmlNahladu::loadResource(int, const QUrl&)
{
    return QVariant();
}
