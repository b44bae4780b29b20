/*
 * Checks that CitajEml turns a raw message into display lines and the attachments' decoded bytes.
 * The lines are translated header labels, one body text, then an attachment list. The first case
 * covers nested multipart, encoded-word headers and the three transfer encodings; the second
 * covers a single HTML part with bare LF line ends.
 */
#include "dokumenty/sprava_eml.h"

#include <gtest/gtest.h>

TEST(SpravaEml, HlavickyTeloAPrilohy)
{
    // The Subject is folded across two encoded-words: the blank between them is dropped, and the
    // underscore that starts the second word gives the one space in the expected subject. The soft
    // line break ending the first quoted-printable line joins it to the next, and the preamble
    // before the first boundary adds nothing.
    const QByteArray eml = "From: =?UTF-8?B?SsOhbiBOb3bDoWs=?= <jan@example.invalid>\r\n"
                           "To: urad@example.invalid\r\n"
                           "Subject: =?ISO-8859-2?Q?V=FDzva_na?=\r\n"
                           "  =?ISO-8859-2?Q?_=BEiadate=B5a?=\r\n"
                           "Date: Tue, 1 Dec 2026 10:00:00 +0100\r\n"
                           "MIME-Version: 1.0\r\n"
                           "Content-Type: multipart/mixed; boundary=\"hranica\"\r\n"
                           "\r\n"
                           "Preamble.\r\n"
                           "--hranica\r\n"
                           "Content-Type: multipart/alternative; boundary=vnutorna\r\n"
                           "\r\n"
                           "--vnutorna\r\n"
                           "Content-Type: text/plain; charset=windows-1250\r\n"
                           "Content-Transfer-Encoding: quoted-printable\r\n"
                           "\r\n"
                           "Dobr=FD de=F2,=\r\n"
                           " posielam podanie.\r\n"
                           "--vnutorna\r\n"
                           "Content-Type: text/html; charset=utf-8\r\n"
                           "\r\n"
                           "<p>HTML verzia</p>\r\n"
                           "--vnutorna--\r\n"
                           "--hranica\r\n"
                           "Content-Type: application/pdf; name=\"podanie.pdf\"\r\n"
                           "Content-Disposition: attachment; filename*=UTF-8''pod%C3%A1nie.pdf\r\n"
                           "Content-Transfer-Encoding: base64\r\n"
                           "\r\n"
                           "JVBERi0xLjQK\r\n"
                           "--hranica\r\n"
                           "Content-Type: image/png\r\n"
                           "Content-Transfer-Encoding: base64\r\n"
                           "\r\n"
                           "iVBORw0KGgo=\r\n"
                           "--hranica--\r\n";
    TRozpocetDokumentu r;
    const TObsahDokumentu o = CitajEml(eml, r);
    // Only the plain-text alternative becomes the body; the HTML alternative is not shown. Sizes
    // are decoded bytes: twelve base64 characters give 9 bytes, and twelve with one padding sign
    // give 8. The unnamed PNG gets a name from its position and its type.
    EXPECT_EQ(o.Text,
              (QStringList{QStringLiteral("Od: Ján Novák <jan@example.invalid>"),
                           QStringLiteral("Komu: urad@example.invalid"),
                           QStringLiteral("Dátum: Tue, 1 Dec 2026 10:00:00 +0100"),
                           QStringLiteral("Predmet: Výzva na žiadateľa"), QString(),
                           QStringLiteral("Dobrý deň, posielam podanie."), QString(), QStringLiteral("Prílohy:"),
                           QStringLiteral("podánie.pdf (9 B)"), QStringLiteral("priloha2.png (8 B)")}));
    ASSERT_EQ(o.Subory.size(), 2);
    EXPECT_EQ(o.Subory[0].Cesta, QStringLiteral("podánie.pdf"));
    EXPECT_EQ(o.Subory[0].Data, QByteArray("%PDF-1.4\n"));
    EXPECT_EQ(o.Subory[1].Data, QByteArray("\x89PNG\r\n\x1a\n"));
}

TEST(SpravaEml, BezTextovejCastiJeTeloZHtml)
{
    const QByteArray eml = "Subject: test\n"
                           "Content-Type: text/html; charset=utf-8\n"
                           "\n"
                           "<html><body><p>Len&nbsp;HTML</p><script>x()</script></body></html>\n";
    TRozpocetDokumentu r;
    const TObsahDokumentu o = CitajEml(eml, r);
    // With no text part the HTML is turned into text: the entity becomes a space and the script's
    // content is dropped.
    EXPECT_EQ(o.Text, (QStringList{QStringLiteral("Predmet: test"), QString(), QStringLiteral("Len HTML")}));
    EXPECT_TRUE(o.Subory.isEmpty());
}
