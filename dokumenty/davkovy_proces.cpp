/*
 * Runs a long-lived worker process and talks to it through its standard input and output. Each
 * message is an 8-byte little-endian length followed by that many bytes: one request, then one
 * answer. TDavkovyProces is the parent's side: Priprav starts the child or replaces one that has
 * exited, and Spusti writes a request and polls until the whole answer has arrived. A stop, an
 * exit of the child or a timeout ends in skonci, which kills the child and throws, so the next
 * call starts a new one. SpustiDavkovyWorker is the child's loop. The factory functions return
 * either a replacement stored under a mutex or a default that starts this program's own file.
 */
#include "dokumenty/davkovy_proces.h"
#include "dokumenty/platforma_procesu.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include <cstring>
#include <mutex>
#include <new>

namespace {

constexpr int Hlavicka = 8;
// The poll of the stop flag while waiting on the worker: how soon a stop kills it.
constexpr int KrokCakaniaMs = 25;

// Little-endian: byte i holds bits 8i to 8i+7. 300 (0x12C) becomes 2C 01 00 00 00 00 00 00.
QByteArray dlzka(qint64 iDlzka)
{
    QByteArray b(Hlavicka, '\0');
    for (int i = 0; i < Hlavicka; ++i) b[i] = char((quint64(iDlzka) >> (8 * i)) & 0xFF);
    return b;
}

// Rebuilds the number starting from the highest byte. The argument must hold at least Hlavicka
// bytes.
qint64 zDlzky(const QByteArray& iHlavicka)
{
    quint64 d = 0;
    for (int i = Hlavicka - 1; i >= 0; --i) d = (d << 8) | quint8(iHlavicka[i]);
    return qint64(d);
}

// Function-local statics are created on first use, and the language makes that creation happen
// once even when several threads get there together.
std::mutex& zamokVyrobcu()
{
    static std::mutex z;
    return z;
}

TVyrobcaSpustacovDavky& vyrobca()
{
    static TVyrobcaSpustacovDavky v;
    return v;
}

// Exactly iDlzka bytes of standard input, fewer only at its end.
QByteArray citajPresne(QFile& iVstup, qint64 iDlzka)
{
    QByteArray b;
    // Sized to the full request, then cut to what was read. A read of 0 or -1 ends the loop, so
    // input that closes early gives a shorter array, which the callers treat as the end or as an
    // error.
    b.resize(iDlzka);
    qint64 precitane = 0;
    while (precitane < iDlzka) {
        const qint64 n = iVstup.read(b.data() + precitane, iDlzka - precitane);
        if (n <= 0) break;
        precitane += n;
    }
    b.truncate(precitane);
    return b;
}

} // namespace

TDavkovyProces::TDavkovyProces(QString iProgram, QStringList iArgumenty, TLimityProcesu iLimity, bool iNaPopredi)
    : FProgram(std::move(iProgram)), FArgumenty(std::move(iArgumenty)), FLimity(iLimity), FNaPopredi(iNaPopredi)
{}

// Waits at most five seconds for the killed child, so destruction cannot hang for longer than
// that.
TDavkovyProces::~TDavkovyProces()
{
    if (FProces) {
        FProces->kill();
        FProces->waitForFinished(5000);
    }
}

void TDavkovyProces::spusti()
{
    FProces = std::make_unique<QProcess>();
    FProces->setProgram(FProgram);
    FProces->setArguments(FArgumenty);
    // The worker's error output is discarded so it never piles up unread in the parent.
    FProces->setStandardErrorFile(QProcess::nullDevice());
    // The modifier runs in the child before the program starts, so it captures copies rather than
    // this.
    const long long pamat = FLimity.Pamat;
    const bool naPopredi = FNaPopredi;
    FProces->setChildProcessModifier([pamat, naPopredi] {
        ObmedzTentoProces(pamat, 0);
        if (!naPopredi) ZnizPriorituTohtoProcesu();
    });
    // Counted before starting, so a start that fails is counted too.
    ++FSpusteni;
    FProces->start();
    // Starting is bounded by the same time as one answer. After a failure FProces is empty, so the
    // next Priprav tries again.
    if (!FProces->waitForStarted(FLimity.CasMs)) {
        const QString chyba = FProces->errorString();
        FProces.reset();
        throw EDokument(QStringLiteral("spracovanie sa nepodarilo spustiť (%1).").arg(chyba));
    }
}

void TDavkovyProces::skonci(const QString& iDovod)
{
    // The worker is gone or is made to go; the next request starts a new one.
    FProces->kill();
    FProces->waitForFinished(5000);
    FProces.reset();
    throw EDokument(iDovod);
}

// A child that has exited since the last request is dropped, so a new one is started in its place.
void TDavkovyProces::Priprav()
{
    if (FProces && FProces->state() != QProcess::Running) FProces.reset();
    if (!FProces) spusti();
}

qint64 TDavkovyProces::Pid() const
{
    return FProces ? FProces->processId() : 0;
}

QByteArray TDavkovyProces::Spusti(const QByteArray& iVstup, const std::atomic<bool>& iStop)
{
    Priprav();
    // One deadline covers writing the request, the header and the body of the answer.
    const QDeadlineTimer koniec(FLimity.CasMs);
    auto cakaj = [&](auto&& iHotovo) {
        while (!iHotovo()) {
            // The stop flag is checked first, so it wins even over a child that has died. Each
            // check happens at most every 25 ms, because the step waits for at most KrokCakaniaMs.
            if (iStop) skonci(QStringLiteral("spracovanie bolo zastavené."));
            if (FProces->state() != QProcess::Running) {
                const bool havaria = FProces->exitStatus() == QProcess::CrashExit;
                const int kod = FProces->exitCode();
                skonci(havaria ? QStringLiteral("spracovanie zlyhalo alebo prekročilo svoje limity pamäte či času.")
                               : QStringLiteral("spracovanie skončilo s chybou (%1).").arg(kod));
            }
            if (koniec.hasExpired())
                skonci(QStringLiteral("spracovanie trvalo dlhšie ako %1 s.").arg(FLimity.CasMs / 1000.0));
            // Pending input for the child is pushed out first; otherwise the step waits for the
            // child's output.
            if (FProces->bytesToWrite() > 0) FProces->waitForBytesWritten(KrokCakaniaMs);
            else FProces->waitForReadyRead(KrokCakaniaMs);
        }
    };
    FProces->write(dlzka(iVstup.size()));
    FProces->write(iVstup);
    cakaj([&] { return FProces->bytesToWrite() == 0; });
    cakaj([&] { return FProces->bytesAvailable() >= Hlavicka; });
    const qint64 n = zDlzky(FProces->read(Hlavicka));
    // A negative length, or one above 2^40 bytes, is taken as no answer, and the child is killed.
    if (n < 0 || n > (qint64(1) << 40)) skonci(QStringLiteral("spracovanie neodovzdalo výsledok."));
    // The whole answer is buffered by QProcess before it is read out in one piece.
    cakaj([&] { return FProces->bytesAvailable() >= n; });
    return FProces->read(n);
}

TVyrobcaSpustacovDavky VyrobcaSpustacovDavky()
{
    const std::lock_guard<std::mutex> z(zamokVyrobcu());
    // A replacement, when set, is returned as a copy. The default makes a worker with the default
    // limits at low priority.
    if (vyrobca()) return vyrobca();
    return [] {
        return std::make_unique<TDavkovyProces>(QCoreApplication::applicationFilePath(),
                                                QStringList{QString::fromLatin1(VolbaDavkovehoWorkera)});
    };
}

TVyrobcaSpustacovDavky VyrobcaSpustacovNahladu()
{
    const std::lock_guard<std::mutex> z(zamokVyrobcu());
    if (vyrobca()) return vyrobca();
    // The same worker, but iNaPopredi is true, so its priority is not lowered.
    return [] {
        return std::make_unique<TDavkovyProces>(QCoreApplication::applicationFilePath(),
                                                QStringList{QString::fromLatin1(VolbaDavkovehoWorkera)},
                                                TLimityProcesu{}, true);
    };
}

void NastavVyrobcuSpustacovDavky(TVyrobcaSpustacovDavky iVyrobca)
{
    const std::lock_guard<std::mutex> z(zamokVyrobcu());
    vyrobca() = std::move(iVyrobca);
}

// Exit statuses: 0 when input ends cleanly between requests, 3 for failed I/O or a broken frame, 4
// when memory runs out while reading or answering. Unbuffered output makes each answer reach the
// parent at once.
int SpustiDavkovyWorker()
{
    QFile vstup, vystup;
    if (!vstup.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !vystup.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 3;
    for (;;) {
        const QByteArray h = citajPresne(vstup, Hlavicka);
        // An empty header means the parent closed the input between requests: the normal end.
        if (h.isEmpty()) return 0;
        if (h.size() < Hlavicka) return 3;
        QByteArray odpoved;
        try {
            const qint64 n = zDlzky(h);
            // More than the address space allows cannot be read; such a length is not a request.
            if (n < 0 || n > (qint64(1) << 40)) return 3;
            const QByteArray poziadavka = citajPresne(vstup, n);
            if (poziadavka.size() < n) return 3;
            odpoved = VybavPoziadavku(poziadavka);
        } catch (const std::bad_alloc&) {
            return 4;
        }
        const QByteArray hlavicka = dlzka(odpoved.size());
        // The header and the answer must both be written in full, otherwise the worker ends with
        // status 3.
        if (vystup.write(hlavicka) != Hlavicka || vystup.write(odpoved) != odpoved.size()) return 3;
        vystup.flush();
    }
}

int SpustiWorkeraPodlaArgumentov(int argc, char** argv)
{
    // Exactly one argument, and it must be one of the two worker options. The application object
    // is created only for a worker.
    if (argc != 2) return -1;
    const bool davka = std::strcmp(argv[1], VolbaDavkovehoWorkera) == 0;
    if (!davka && std::strcmp(argv[1], VolbaWorkera) != 0) return -1;
    QCoreApplication worker(argc, argv);
    return davka ? SpustiDavkovyWorker() : SpustiWorkerNahladu();
}
