#pragma once
// The preview's formatted text of an HTML document: read-only, links not followed, and nothing loaded
// for it. The HTML it gets is already cleaned (dokumenty/ciste_html.h); should a reference slip through
// anyway, the widget and its document answer every resource with nothing, so neither a local file nor
// the network is read (QTextDocument on its own falls back to reading local files).
#include <QTextBrowser>

class TTextHtmlNahladu : public QTextBrowser {
public:
    explicit TTextHtmlNahladu(QWidget* iRodic);
    QVariant loadResource(int iTyp, const QUrl& iAdresa) override;
};
