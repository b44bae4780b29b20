/*
 * Runs preview work in a child process. The parent encodes a TPoziadavkaNahladu, a TSpustacProcesu
 * runs the same program with the worker option and pipes the bytes in, and CitajOdpoved decodes
 * what comes back. In the child, SpustiWorkerNahladu reads standard input. VybavPoziadavku then
 * finds the requested file, performs the operation and encodes either the result or an error,
 * which goes to standard output. Both directions use QDataStream version Qt_6_4 and start with a
 * mark word that the reader checks.
 */
#include "dokumenty/proces_nahladu.h"
#include "dokumenty/ciste_html.h"
#include "dokumenty/citanie_dokumentu.h"
#include "dokumenty/obrazok_dokumentu.h"
#include "dokumenty/pdf_dokument.h"
#include "dokumenty/platforma_procesu.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr quint32 ZnackaPoziadavky = 0x4B4E5031; // "KNP1"
constexpr quint32 ZnackaOdpovede = 0x4B4E4F31;   // "KNO1"

// A function-local static, so there is one launcher slot; SpustacNahladu fills it on first use and
// NastavSpustacNahladu replaces it.
std::unique_ptr<TSpustacProcesu>& spustac()
{
    static std::unique_ptr<TSpustacProcesu> s;
    return s;
}

// The file the request means: the outer one, or an inner one found level by level.
std::pair<QString, QByteArray> hladanySubor(const TPoziadavkaNahladu& iP, TRozpocetDokumentu& ioRozpocet)
{
    // Each level reads the whole current file through CitajDokument with the same budget and takes
    // the entry whose path matches exactly. For Cesta {"a/b.zip", "c.pdf"}, the outer file yields
    // a/b.zip, renamed b.zip, and its entries yield c.pdf.
    QString nazov = iP.Nazov;
    QByteArray data = iP.Data;
    for (const QString& vnutorny : iP.Cesta) {
        TObsahDokumentu o = CitajDokument(nazov, data, ioRozpocet);
        qsizetype i = 0;
        while (i < o.Subory.size() && o.Subory[i].Cesta != vnutorny) ++i;
        if (i == o.Subory.size()) throw EDokument(QStringLiteral("V súbore %1 nie je súbor %2.").arg(nazov, vnutorny));
        // An entry the reader could not extract carries its reason in Chyba, and that reason
        // becomes the error.
        if (!o.Subory[i].Chyba.isEmpty()) throw EDokument(o.Subory[i].Chyba);
        nazov = vnutorny.section(u'/', -1);
        data = std::move(o.Subory[i].Data);
    }
    return {nazov, data};
}

void zapisObsah(QDataStream& o, const TObsahDokumentu& iObsah)
{
    o << qint32(iObsah.Druh) << iObsah.Text << qint32(iObsah.Stran) << iObsah.Popis;
    o << qint32(iObsah.Subory.size());
    // Only the size of an inner file travels, not its bytes; citajObsah reads the size past and
    // leaves Data empty.
    for (const TVnutornySubor& s : iObsah.Subory) o << s.Cesta << s.Chyba << qint64(s.Data.size());
    o << qint32(iObsah.Podpisy.size());
    for (const TPodpis& p : iObsah.Podpisy) o << p.Podpisovatel << p.CasPodpisu << p.Kontrola << p.Vysledok << p.Zhoda;
    // Last, so an answer without it still reads.
    o << iObsah.Html;
}

TObsahDokumentu citajObsah(QDataStream& i)
{
    TObsahDokumentu o;
    qint32 druh = 0, stran = 0, pocet = 0;
    i >> druh >> o.Text >> stran >> o.Popis;
    o.Druh = TDruhDokumentu(druh);
    o.Stran = stran;
    i >> pocet;
    // Loops stop once the stream goes bad, so a corrupt count cannot run on; CitajOdpoved checks
    // the status afterwards.
    for (qint32 k = 0; k < pocet && i.status() == QDataStream::Ok; ++k) {
        TVnutornySubor s;
        qint64 velkost = 0;
        i >> s.Cesta >> s.Chyba >> velkost;
        o.Subory.append(s);
    }
    i >> pocet;
    for (qint32 k = 0; k < pocet && i.status() == QDataStream::Ok; ++k) {
        TPodpis p;
        i >> p.Podpisovatel >> p.CasPodpisu >> p.Kontrola >> p.Vysledok >> p.Zhoda;
        o.Podpisy.append(p);
    }
    // An answer that ends before the HTML leaves Html empty.
    if (!i.atEnd()) i >> o.Html;
    return o;
}

QByteArray odpovedChyby(const QString& iChyba)
{
    QByteArray b;
    QDataStream o(&b, QIODevice::WriteOnly);
    o.setVersion(QDataStream::Qt_6_4);
    // An error answer is the mark, false and the message, with no operation; CitajOdpoved throws
    // the message before reading further.
    o << ZnackaOdpovede << false << iChyba;
    return b;
}

} // namespace

QByteArray ZapisPoziadavku(const TPoziadavkaNahladu& iP)
{
    QByteArray b;
    QDataStream o(&b, QIODevice::WriteOnly);
    o.setVersion(QDataStream::Qt_6_4);
    o << ZnackaPoziadavky << qint32(iP.Operacia) << iP.Nazov << iP.Data << iP.Cesta << qint32(iP.Strana) << iP.Dpi;
    // Later fields follow the first ones, so a request without them still reads.
    o << qint32(iP.Vlakien);
    return b;
}

TPoziadavkaNahladu CitajPoziadavku(const QByteArray& iPoziadavka)
{
    QDataStream i(iPoziadavka);
    i.setVersion(QDataStream::Qt_6_4);
    quint32 znacka = 0;
    qint32 operacia = 0, strana = 0;
    TPoziadavkaNahladu p;
    i >> znacka >> operacia >> p.Nazov >> p.Data >> p.Cesta >> strana >> p.Dpi;
    if (i.status() != QDataStream::Ok || znacka != ZnackaPoziadavky)
        throw EDokument(QStringLiteral("Neplatná požiadavka náhľadu."));
    p.Operacia = TPoziadavkaNahladu::TOperacia(operacia);
    p.Strana = strana;
    if (!i.atEnd()) {
        qint32 vlakien = 0;
        i >> vlakien;
        if (i.status() != QDataStream::Ok) throw EDokument(QStringLiteral("Neplatná požiadavka náhľadu."));
        // A negative thread count becomes 0, which VlakienPdf takes as the machine's cores.
        p.Vlakien = std::max(0, vlakien);
    }
    return p;
}

QByteArray VybavPoziadavku(const QByteArray& iPoziadavka)
{
    try {
        const TPoziadavkaNahladu p = CitajPoziadavku(iPoziadavka);
        // Default limits apart from the thread count. The one budget is shared by finding the file
        // and by the operation.
        TLimityDokumentu limity;
        limity.Vlakien = p.Vlakien;
        TRozpocetDokumentu rozpocet(limity);
        const auto [nazov, data] = hladanySubor(p, rozpocet);
        QByteArray b;
        QDataStream o(&b, QIODevice::WriteOnly);
        o.setVersion(QDataStream::Qt_6_4);
        // On success: the mark, true, an empty error, then the operation echoed, so CitajOdpoved
        // knows how to read the rest.
        o << ZnackaOdpovede << true << QString() << qint32(p.Operacia);
        switch (p.Operacia) {
        case TPoziadavkaNahladu::opObsah: {
            TObsahDokumentu obsah = CitajDokument(nazov, data, rozpocet);
            // The formatted form only for showing: the text (--text, the index) stays as it was.
            if (obsah.Druh == TDruhDokumentu::Html) obsah.Html = CisteHtml(data);
            zapisObsah(o, obsah);
            break;
        }
        case TPoziadavkaNahladu::opText: o << TextDokumentu(nazov, data, rozpocet); break;
        case TPoziadavkaNahladu::opCasti: o << CastiTextu(nazov, data, rozpocet); break;
        case TPoziadavkaNahladu::opStrana: {
            const TDruhDokumentu druh = DruhSuboru(nazov, data);
            QImage obraz;
            QSizeF velkost;
            QList<TSlovoStrany> slova;
            if (druh == TDruhDokumentu::Pdf) {
                obraz = StranaPdf(data, p.Strana, p.Dpi, rozpocet, &velkost, &slova);
            } else if (druh == TDruhDokumentu::Obrazok) {
                obraz = StranaObrazka(data, p.Strana, rozpocet);
                // The picture's pixels are taken at 96 per inch and given in points: 960 pixels
                // become 720 points.
                velkost = QSizeF(obraz.size()) * (72.0 / 96.0);
            } else {
                return odpovedChyby(QStringLiteral("Súbor %1 nemá strany na zobrazenie.").arg(nazov));
            }
            // The size and the words follow the picture, so an answer without them still reads.
            o << obraz << velkost << qint32(slova.size());
            for (const TSlovoStrany& s : slova) o << s.Text << s.Obdlznik;
            break;
        }
        default: return odpovedChyby(QStringLiteral("Neplatná požiadavka náhľadu."));
        }
        return b;
    } catch (const EKalden& e) {
        return odpovedChyby(e.Message());
    } catch (const std::bad_alloc&) {
        return odpovedChyby(QStringLiteral("Na spracovanie súboru nestačí pamäť."));
    }
}

TOdpovedNahladu CitajOdpoved(const QByteArray& iOdpoved)
{
    QDataStream i(iOdpoved);
    i.setVersion(QDataStream::Qt_6_4);
    quint32 znacka = 0;
    bool ok = false;
    QString chyba;
    i >> znacka >> ok >> chyba;
    if (i.status() != QDataStream::Ok || znacka != ZnackaOdpovede)
        throw EDokument(QStringLiteral("spracovanie neodovzdalo výsledok."));
    if (!ok) throw EDokument(chyba);
    qint32 operacia = 0;
    i >> operacia;
    TOdpovedNahladu v;
    switch (operacia) {
    case TPoziadavkaNahladu::opObsah: v.Obsah = citajObsah(i); break;
    case TPoziadavkaNahladu::opText: i >> v.Text; break;
    case TPoziadavkaNahladu::opStrana: {
        i >> v.Obraz;
        // An answer carrying only the picture ends here, leaving the size and the words empty.
        if (i.atEnd()) break;
        qint32 pocet = 0;
        i >> v.Velkost >> pocet;
        for (qint32 k = 0; k < pocet && i.status() == QDataStream::Ok; ++k) {
            TSlovoStrany s;
            i >> s.Text >> s.Obdlznik;
            v.Slova.append(s);
        }
        break;
    }
    case TPoziadavkaNahladu::opCasti: i >> v.Casti; break;
    default: break;
    }
    if (i.status() != QDataStream::Ok) throw EDokument(QStringLiteral("spracovanie neodovzdalo celý výsledok."));
    return v;
}

TProcesNahladu::TProcesNahladu(QString iProgram, QStringList iArgumenty, TLimityProcesu iLimity)
    : FProgram(std::move(iProgram)), FArgumenty(std::move(iArgumenty)), FLimity(iLimity)
{}

QByteArray TProcesNahladu::Spusti(const QByteArray& iVstup)
{
    QProcess p;
    p.setProgram(FProgram);
    p.setArguments(FArgumenty);
    p.setStandardErrorFile(QProcess::nullDevice());
    const TLimityProcesu limity = FLimity;
    // The modifier runs in the child between fork and exec, so it captures a copy of the limits
    // rather than this.
    p.setChildProcessModifier([limity] { ObmedzTentoProces(limity.Pamat, limity.CpuSekund); });
    p.start();
    // The same CasMs bounds the start and, separately, the run. After a timeout the child is
    // killed and given up to 5 s to end; 30000 ms reads as 30 s.
    if (!p.waitForStarted(FLimity.CasMs))
        throw EDokument(QStringLiteral("spracovanie sa nepodarilo spustiť (%1).").arg(p.errorString()));
    p.write(iVstup);
    // Closing the channel gives the child end of input, so its readAll in SpustiWorkerNahladu
    // returns.
    p.closeWriteChannel();
    if (!p.waitForFinished(FLimity.CasMs)) {
        p.kill();
        p.waitForFinished(5000);
        throw EDokument(QStringLiteral("spracovanie trvalo dlhšie ako %1 s.").arg(FLimity.CasMs / 1000.0));
    }
    // A signal, such as the one from the CPU limit, shows as a crash. A non-zero code, such as 3
    // or 4 from SpustiWorkerNahladu, is reported by number.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw EDokument(p.exitStatus() == QProcess::CrashExit
                            ? QStringLiteral("spracovanie zlyhalo alebo prekročilo svoje limity pamäte či času.")
                            : QStringLiteral("spracovanie skončilo s chybou (%1).").arg(p.exitCode()));
    return p.readAllStandardOutput();
}

TSpustacProcesu& SpustacNahladu()
{
    if (!spustac())
        spustac() = std::make_unique<TProcesNahladu>(QCoreApplication::applicationFilePath(),
                                                     QStringList{QString::fromLatin1(VolbaWorkera)});
    return *spustac();
}

void NastavSpustacNahladu(std::unique_ptr<TSpustacProcesu> iSpustac)
{
    spustac() = std::move(iSpustac);
}

TOdpovedNahladu VykonajNahlad(const TPoziadavkaNahladu& iPoziadavka)
{
    return CitajOdpoved(SpustacNahladu().Spusti(ZapisPoziadavku(iPoziadavka)));
}

int SpustiWorkerNahladu()
{
    QFile vstup, vystup;
    // Exit code 3 stands for failed standard input or output, 4 for input too large for memory.
    if (!vstup.open(stdin, QIODevice::ReadOnly) || !vystup.open(stdout, QIODevice::WriteOnly)) return 3;
    QByteArray poziadavka;
    try {
        poziadavka = vstup.readAll();
    } catch (const std::bad_alloc&) {
        return 4;
    }
    const QByteArray odpoved = VybavPoziadavku(poziadavka);
    return vystup.write(odpoved) == odpoved.size() && vystup.flush() ? 0 : 3;
}
