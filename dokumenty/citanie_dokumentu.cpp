/*
 * Picks a reader for one file by its kind and turns the file into a TObsahDokumentu: its own text
 * lines, a note, signatures, or the inner files of a container, one level deep. CitajDokument
 * chooses the reader from DruhSuboru. Zip, ASiC, CMS with attached content and gzip put their
 * inner files in Subory. TextDokumentu walks those inner files through pridajText, which reads
 * each one again with CitajDokument. The one TRozpocetDokumentu is passed through every call, so
 * what is charged while unpacking, and the depth limit, count across the whole tree of files.
 */
#include "dokumenty/citanie_dokumentu.h"
#include "dokumenty/obrazok_dokumentu.h"
#include "dokumenty/pdf_dokument.h"
#include "dokumenty/podpis_cms.h"
#include "dokumenty/podpisy.h"
#include "dokumenty/sprava_eml.h"
#include "dokumenty/text_office.h"
#include "dokumenty/texty_dokumentov.h"
#include "dokumenty/zip_citac.h"
#include "store/prilohy.h"
#include "transfer/gzip.h"

namespace {

// The prefix of the line written for an inner file that cannot be shown; the reason is appended to
// it.
const QString Nepodarilo = QStringLiteral("Súbor sa nepodarilo zobraziť: ");

// The inner file of a one-file wrapper: the outer name without its extension, or a name from the bytes.
QString vnutornyNazov(const QString& iNazov, QByteArrayView iData)
{
    // Drops the last extension, so "zmluva.pdf.p7s" becomes "zmluva.pdf". A name with no dot, or
    // whose only dot comes first (".gz"), becomes "obsah".
    QString n = iNazov;
    if (const qsizetype bodka = n.lastIndexOf(u'.'); bodka > 0) n.truncate(bodka);
    else n = QStringLiteral("obsah");
    // When what is left is not taken as a usable extension, one guessed from the inner bytes is
    // appended.
    if (!JePouzitelnaPripona(n)) n += PriponaPodlaObsahu(iData.toByteArray());
    return n;
}

// Each entry that is not a folder becomes an inner file. An entry that fails to read keeps its
// error in Chyba, and the other entries are still listed.
QList<TVnutornySubor> suboryZipu(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet, bool iAsic)
{
    TZipCitac zip(iData, ioRozpocet);
    QList<TVnutornySubor> s;
    for (int i = 0; i < zip.Polozky().size(); ++i) {
        const TZipPolozka& p = zip.Polozky()[i];
        if (p.JePriecinok()) continue;
        // An ASiC container's own parts: its MIME type and its signatures, read by the signature check.
        if (iAsic && (p.Nazov == u"mimetype" || p.Nazov.startsWith(u"META-INF/"))) continue;
        TVnutornySubor v;
        v.Cesta = p.Nazov;
        try {
            // Entries are read by their index in Polozky(), so a read here stays in step with the
            // loop.
            v.Data = zip.Citaj(i);
        } catch (const EDokument& e) {
            v.Chyba = e.Message();
        }
        s.append(std::move(v));
    }
    return s;
}

QString popisStarehoOfficu(const QString& iNazov, qsizetype iVelkost)
{
    // The text after the last dot, lowercased. Anything other than xls or msg gets the Word
    // description, including a name whose extension gave no kind.
    const QString p = iNazov.section(u'.', -1).toLower();
    const QString co = p == u"xls"   ? QStringLiteral("Zošit programu Microsoft Excel 97–2003 (.xls)")
                       : p == u"msg" ? QStringLiteral("Správa programu Microsoft Outlook (.msg)")
                                     : QStringLiteral("Dokument programu Microsoft Word 97–2003 (.doc)");
    return QStringLiteral("%1, %2. Jeho obsah sa v prehliadači nezobrazuje; otvorte ho v programe, ktorý ho pozná.")
        .arg(co, TextVelkosti(iVelkost));
}

// Appends the text of the file at depth iHlbka (the top file is 0), then a "== path" heading for
// each inner file and that file's text. With a limit Hlbka of 2, files at depths 1 and 2 are read,
// and one at depth 3 gets the "too deep" line. Errors in inner files become lines. An error in the
// file passed in goes to the caller.
void pridajText(const QString& iCesta, const QString& iNazov, const QByteArray& iData, int iHlbka,
                TRozpocetDokumentu& ioRozpocet, QStringList& ioText)
{
    TObsahDokumentu o = CitajDokument(iNazov, iData, ioRozpocet);
    ioText += o.Text;
    if (!o.Popis.isEmpty()) ioText.append(o.Popis);
    for (const TVnutornySubor& s : o.Subory) {
        // Paths build up level by level: the inner entry "x/b.zip" of the top file, then "c.txt"
        // inside it, gives "x/b.zip/c.txt".
        const QString cesta = iCesta.isEmpty() ? s.Cesta : iCesta + u'/' + s.Cesta;
        ioText.append(QStringLiteral("== ") + cesta);
        if (!s.Chyba.isEmpty()) {
            ioText.append(Nepodarilo + s.Chyba);
            continue;
        }
        if (iHlbka + 1 > ioRozpocet.Limity().Hlbka) {
            ioText.append(Nepodarilo + QStringLiteral("súbor je vnorený príliš hlboko."));
            continue;
        }
        try {
            // Only the last path segment goes on as the name, because the kind is judged by its
            // extension.
            pridajText(cesta, s.Cesta.section(u'/', -1), s.Data, iHlbka + 1, ioRozpocet, ioText);
        } catch (const EDokument& e) {
            ioText.append(Nepodarilo + e.Message());
        }
    }
}

} // namespace

// The name's extension decides first. Only when it gives no kind is an extension guessed from the
// bytes, and that one goes through the same table.
TDruhDokumentu DruhSuboru(const QString& iNazov, QByteArrayView iData)
{
    const TDruhDokumentu d = DruhPodlaNazvu(iNazov);
    if (d != TDruhDokumentu::Neznamy) return d;
    return DruhPodlaNazvu(PriponaPodlaObsahu(iData.toByteArray()));
}

// Pdf, image and Eml return their readers' results unchanged, so the check on the number of inner
// files at the end covers only the cases that break out of the switch.
TObsahDokumentu CitajDokument(const QString& iNazov, const QByteArray& iData, TRozpocetDokumentu& ioRozpocet)
{
    TObsahDokumentu o;
    o.Druh = DruhSuboru(iNazov, iData);
    switch (o.Druh) {
    case TDruhDokumentu::Pdf: return CitajPdf(iData, ioRozpocet);
    case TDruhDokumentu::Obrazok: return CitajObrazok(iData, ioRozpocet);
    case TDruhDokumentu::Text: o.Text = TextTxt(iData); break;
    case TDruhDokumentu::Xml: o.Text = TextXml(iData).split(u'\n'); break;
    case TDruhDokumentu::Html: o.Text = TextHtml(iData); break;
    case TDruhDokumentu::Eml: return CitajEml(iData, ioRozpocet);
    case TDruhDokumentu::Docx: o.Text = TextDocx(iData, ioRozpocet); break;
    case TDruhDokumentu::Xlsx: o.Text = TextXlsx(iData, ioRozpocet); break;
    case TDruhDokumentu::Odt:
    case TDruhDokumentu::Ods: o.Text = TextOdf(iData, ioRozpocet); break;
    case TDruhDokumentu::Zip: o.Subory = suboryZipu(iData, ioRozpocet, false); break;
    case TDruhDokumentu::Asic:
        o.Subory = suboryZipu(iData, ioRozpocet, true);
        // Signatures are read separately from the entries, so a failure there leaves Subory
        // filled.
        try {
            o.Podpisy = PodpisyAsic(iData, ioRozpocet);
        } catch (const EDokument& e) {
            // The files stay readable when their signatures are not.
            o.Popis = QStringLiteral("Podpisy sa nepodarilo prečítať: ") + e.Message();
        }
        break;
    case TDruhDokumentu::Cms: {
        const TCms cms(iData);
        o.Podpisy = PodpisyCms(cms);
        if (cms.MaObsah()) {
            TVnutornySubor s;
            s.Data = cms.Obsah();
            s.Cesta = vnutornyNazov(iNazov.section(u'/', -1), s.Data);
            // The attached content is charged to the budget under its inner name before it is
            // added as a file.
            ioRozpocet.Rozbal(s.Data.size(), s.Cesta);
            o.Subory.append(std::move(s));
        } else {
            o.Popis = QStringLiteral("Oddelený podpis: podpísaný súbor v ňom nie je.");
        }
        break;
    }
    case TDruhDokumentu::Gzip: {
        const TLimityDokumentu& l = ioRozpocet.Limity();
        // The cap on unpacked bytes is the per-file limit or what is left of the total allowance,
        // whichever is smaller. Per-file 100 MB, total 500 MB and 450 MB already used give 50 MB.
        const qint64 strop = std::min(l.VelkostSuboru, l.RozbaleneSpolu - ioRozpocet.Rozbalene());
        TVnutornySubor s;
        try {
            s.Data = RozbalGzip(iData, -1, strop);
        } catch (const ENedostatokPamate&) {
            // Reaching the cap is reported to the budget as one byte over it. s.Data stays empty,
            // so nothing more is charged below.
            ioRozpocet.Rozbal(strop + 1, iNazov);
        } catch (const EKalden& e) {
            // Turned into EDokument so that pridajText's handlers, which catch only EDokument,
            // report it as an unreadable file.
            throw EDokument(e.Message());
        }
        ioRozpocet.Rozbal(s.Data.size(), iNazov);
        s.Cesta = vnutornyNazov(iNazov.section(u'/', -1), s.Data);
        o.Subory.append(std::move(s));
        break;
    }
    case TDruhDokumentu::StaryOffice: o.Popis = popisStarehoOfficu(iNazov, iData.size()); break;
    case TDruhDokumentu::Neznamy:
        o.Popis = QStringLiteral("Súbor %1 (%2): náhľad tohto druhu súboru nie je k dispozícii.")
                      .arg(iNazov.section(u'/', -1), TextVelkosti(iData.size()));
        break;
    }
    // The limit on inner files applies to each container by itself, not to the tree added up.
    if (o.Subory.size() > ioRozpocet.Limity().PoloziekKontajnera)
        throw EDokument(QStringLiteral("Archív má viac ako %1 súborov.").arg(ioRozpocet.Limity().PoloziekKontajnera));
    return o;
}

QStringList TextDokumentu(const QString& iNazov, const QByteArray& iData, TRozpocetDokumentu& ioRozpocet)
{
    QStringList text;
    // The top file has depth 0 and an empty path, so its inner files' headings begin with their
    // own entry names.
    pridajText(QString(), iNazov, iData, 0, ioRozpocet, text);
    return text;
}
