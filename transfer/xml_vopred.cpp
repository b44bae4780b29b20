// Reading ahead: a thread of its own runs a second reader over the stream and keeps what each event
// left (kind, name, text, attributes, position) in batches; Dalsi hands them out in order.
#include "transfer/xml_citac.h"

#include <QStringDecoder>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// A batch is handed over at this many events or bytes; the queue holds at most so many batches and
// bytes (a single longer text is its own batch), so what is read ahead stays small.
constexpr std::size_t UdalostiVDavke = 4096;
constexpr std::size_t BajtovVDavke = std::size_t(1) << 20;
constexpr std::size_t MaxDavokVRade = 8;
constexpr std::size_t MaxBajtovVRade = std::size_t(32) << 20;
// A text this long gets a buffer of its own, handed on without a copy; shorter ones share the batch's.
constexpr std::size_t DlhyText = std::size_t(64) << 10;
// Buffers of long texts kept for reuse: as many and as large as ordinary payloads need.
constexpr std::size_t MaxVolnychTextov = 8;
constexpr std::size_t NajvacsiVolnyText = std::size_t(8) << 20;

} // namespace

class TPrenosXmlReader::TVopred {
public:
    struct TUdalost {
        TPrenosXmlUdalost Druh;
        int DlhyText;   // index into DlheTexty; -1: the text is in Znaky
        int DlhyNazov;  // the same for the name
        qint64 Pozicia; // the stream's position once the event was read
        std::size_t NazovOd, NazovDlzka, TextOd, TextDlzka;
        std::size_t AtributyOd, AtributyDo; // the last start tag's, as the reader keeps them: range in Atributy
    };
    struct TAtribut {
        std::size_t KlucOd, KlucDlzka, HodnotaOd, HodnotaDlzka;
    };
    struct TDavka {
        std::vector<TUdalost> Udalosti;
        std::vector<TAtribut> Atributy;
        std::string Znaky;
        std::vector<std::string> DlheTexty;
        std::size_t Bajtov() const { return Znaky.size() + FDlhych; }
        std::size_t FDlhych = 0;
        std::string_view usek(std::size_t od, std::size_t dlzka) const { return {Znaky.data() + od, dlzka}; }
    };

    explicit TVopred(QIODevice* iStream) : FCitac(iStream), FPozicia(iStream->pos()) {}
    ~TVopred()
    {
        FZastav.store(true, std::memory_order_relaxed);
        {
            std::lock_guard zamok(FZamok);
            FKoniecCitania = true;
        }
        FVolne.notify_all();
        if (FVlakno.joinable()) FVlakno.join();
    }

    void spusti()
    {
        FVlakno = std::thread([this] { citaj(); });
    }

    // The next event, or none once the document ended; the stream's failure is raised in its place.
    const TUdalost* dalsia()
    {
        while (!FAktualna || FIndex == FAktualna->Udalosti.size())
            if (!dalsiaDavka()) return nullptr;
        FPosledna = &FAktualna->Udalosti[FIndex++];
        FPozicia = FPosledna->Pozicia;
        return FPosledna;
    }

    std::string_view nazov(const TUdalost& u) const
    {
        return u.DlhyNazov >= 0 ? std::string_view(FAktualna->DlheTexty[size_t(u.DlhyNazov)])
                                : FAktualna->usek(u.NazovOd, u.NazovDlzka);
    }
    std::string_view text(const TUdalost& u) const
    {
        return u.DlhyText >= 0 ? std::string_view(FAktualna->DlheTexty[size_t(u.DlhyText)])
                               : FAktualna->usek(u.TextOd, u.TextDlzka);
    }
    // The long text of the current event, swapped out; false when it has none of its own.
    bool vymen(std::string& ioText)
    {
        if (!FPosledna || FPosledna->DlhyText < 0) return false;
        std::string& t = FAktualna->DlheTexty[size_t(FPosledna->DlhyText)];
        ioText.clear();
        t.swap(ioText);
        return true;
    }
    std::string_view atribut(const std::string& iKluc) const
    {
        if (!FPosledna) return {};
        for (std::size_t i = FPosledna->AtributyOd; i < FPosledna->AtributyDo; ++i) {
            const TAtribut& a = FAktualna->Atributy[i];
            if (FAktualna->usek(a.KlucOd, a.KlucDlzka) == iKluc) return FAktualna->usek(a.HodnotaOd, a.HodnotaDlzka);
        }
        return {};
    }
    qint64 pozicia() const { return FPozicia; }

private:
    bool dalsiaDavka()
    {
        std::unique_lock zamok(FZamok);
        FPripravene.wait(zamok, [this] { return !FRad.empty() || FKoniecCitania; });
        if (FRad.empty()) {
            // The last batch stays: its last event keeps the name and attributes, as the reader does.
            if (FChyba) std::rethrow_exception(FChyba);
            return false;
        }
        if (FAktualna) FRecyklovane.push_back(std::move(FAktualna));
        FIndex = 0;
        FAktualna = std::move(FRad.front());
        FRad.pop_front();
        FBajtovVRade -= FAktualna->Bajtov();
        zamok.unlock();
        FVolne.notify_one();
        return true;
    }

    // The thread: events into batches until the document ends, the stream fails or the reader goes.
    void citaj()
    {
        std::unique_ptr<TDavka> davka;
        std::exception_ptr chyba;
        try {
            davka = std::make_unique<TDavka>();
            for (;;) {
                if (FZastav.load(std::memory_order_relaxed)) return;
                const TPrenosXmlUdalost u = FCitac.dalsiZoStreamu();
                zaznamenaj(*davka, u);
                if (u == xuKoniecDokumentu) break;
                // Not while the reader still names its element from a buffer the batch took over.
                if ((davka->Udalosti.size() >= UdalostiVDavke || davka->Bajtov() >= BajtovVDavke)
                    && !nazovVDavke(*davka)) {
                    if (!odovzdaj(davka)) return;
                    davka = novaDavka();
                }
            }
        } catch (...) {
            chyba = std::current_exception();
        }
        std::lock_guard zamok(FZamok);
        // What was read before a failure is handed out first; the failure then comes in its place.
        if (davka && !davka->Udalosti.empty()) {
            try {
                FRad.push_back(std::move(davka));
                FBajtovVRade += FRad.back()->Bajtov();
            } catch (...) {
                if (!chyba) chyba = std::current_exception();
            }
        }
        FChyba = chyba;
        FKoniecCitania = true;
        FPripravene.notify_one();
    }

    bool nazovVDavke(const TDavka& d) const
    {
        return !d.Udalosti.empty() && d.Udalosti.back().DlhyNazov >= 0
               && FCitac.FNazovV.data() == d.DlheTexty[size_t(d.Udalosti.back().DlhyNazov)].data();
    }

    void zaznamenaj(TDavka& d, TPrenosXmlUdalost iDruh)
    {
        TUdalost u{iDruh, -1, -1, FCitac.PoziciaVstupu(), 0, 0, 0, 0, 0, 0};
        const std::string_view nazov = FCitac.NazovUtf8();
        const TUdalost* predosla = d.Udalosti.empty() ? nullptr : &d.Udalosti.back();
        if (nazovVDavke(d)) {
            // An empty element's end, or the end of the input, names the element just read again.
            u.DlhyNazov = predosla->DlhyNazov;
        } else if (predosla && predosla->DlhyNazov < 0 && nazov == d.usek(predosla->NazovOd, predosla->NazovDlzka)) {
            u.NazovOd = predosla->NazovOd;
            u.NazovDlzka = predosla->NazovDlzka;
        } else if (nazov.size() >= DlhyText) {
            // A long name is taken over from the reader rather than copied; the reader goes on naming the
            // element from the batch's buffer, so the batch stays until the name changes.
            std::string n;
            if (nazov.data() == FCitac.FNazov.data()) n.swap(FCitac.FNazov);
            else n.assign(nazov);
            d.FDlhych += n.size();
            d.DlheTexty.push_back(std::move(n));
            u.DlhyNazov = int(d.DlheTexty.size() - 1);
            FCitac.FNazovV = d.DlheTexty.back();
        } else {
            u.NazovOd = d.Znaky.size();
            u.NazovDlzka = nazov.size();
            d.Znaky.append(nazov);
        }
        const std::string_view text = FCitac.TextUtf8();
        if (text.size() >= DlhyText) {
            std::string t = volnyText();
            FCitac.VymenText(t);
            d.FDlhych += t.size();
            d.DlheTexty.push_back(std::move(t));
            u.DlhyText = int(d.DlheTexty.size() - 1);
        } else {
            u.TextOd = d.Znaky.size();
            u.TextDlzka = text.size();
            d.Znaky.append(text);
        }
        // A start tag brings its own; other events keep the last ones (copied again at a batch's start).
        if (iDruh != xuZaciatok && !d.Udalosti.empty()) {
            u.AtributyOd = d.Udalosti.back().AtributyOd;
            u.AtributyDo = d.Udalosti.back().AtributyDo;
        } else {
            u.AtributyOd = d.Atributy.size();
            for (std::size_t i = 0; i < FCitac.FPocetAtributov; ++i) {
                const TPrenosXmlReader::TAtribut& a = FCitac.FAtributy[i];
                d.Atributy.push_back(
                    {d.Znaky.size(), a.Nazov.size(), d.Znaky.size() + a.Nazov.size(), a.Hodnota.size()});
                d.Znaky.append(a.Nazov);
                d.Znaky.append(a.Hodnota);
            }
            u.AtributyDo = d.Atributy.size();
        }
        d.Udalosti.push_back(u);
    }

    // Waits for room in the queue; false when the reader is going away.
    bool odovzdaj(std::unique_ptr<TDavka>& ioDavka)
    {
        {
            std::unique_lock zamok(FZamok);
            FVolne.wait(zamok, [this] {
                return FZastav.load(std::memory_order_relaxed) || FRad.empty()
                       || (FRad.size() < MaxDavokVRade && FBajtovVRade < MaxBajtovVRade);
            });
            if (FZastav.load(std::memory_order_relaxed)) return false;
            FBajtovVRade += ioDavka->Bajtov();
            FRad.push_back(std::move(ioDavka));
        }
        FPripravene.notify_one();
        return true;
    }

    std::unique_ptr<TDavka> novaDavka()
    {
        std::unique_ptr<TDavka> d;
        {
            std::lock_guard zamok(FZamok);
            if (!FRecyklovane.empty()) {
                d = std::move(FRecyklovane.back());
                FRecyklovane.pop_back();
            }
        }
        if (!d) return std::make_unique<TDavka>();
        d->Udalosti.clear();
        d->Atributy.clear();
        // A batch that once held a huge name or attribute does not keep its room.
        if (d->Znaky.capacity() > 2 * BajtovVDavke) std::string().swap(d->Znaky);
        d->Znaky.clear();
        for (std::string& t : d->DlheTexty)
            if (FVolneTexty.size() < MaxVolnychTextov && t.capacity() <= NajvacsiVolnyText)
                FVolneTexty.push_back(std::move(t));
        d->DlheTexty.clear();
        d->FDlhych = 0;
        return d;
    }

    std::string volnyText()
    {
        if (FVolneTexty.empty()) return {};
        std::string t = std::move(FVolneTexty.back());
        FVolneTexty.pop_back();
        return t;
    }

    TPrenosXmlReader FCitac; // the thread's own reader
    std::thread FVlakno;
    std::atomic<bool> FZastav{false};
    std::vector<std::string> FVolneTexty; // the thread's

    std::mutex FZamok;
    std::condition_variable FPripravene; // a batch is ready, or reading ended
    std::condition_variable FVolne;      // room in the queue, or the reader goes
    std::deque<std::unique_ptr<TDavka>> FRad;
    std::size_t FBajtovVRade = 0;
    std::vector<std::unique_ptr<TDavka>> FRecyklovane;
    bool FKoniecCitania = false;
    std::exception_ptr FChyba;

    // The caller's side.
    std::unique_ptr<TDavka> FAktualna;
    std::size_t FIndex = 0;
    const TUdalost* FPosledna = nullptr;
    qint64 FPozicia;
};

void TPrenosXmlReader::CitajVopred()
{
    if (FVopred) return;
    auto v = std::make_unique<TVopred>(FStream);
    v->spusti();
    FVopred = std::move(v);
}

TPrenosXmlUdalost TPrenosXmlReader::dalsiVopred()
{
    const TVopred::TUdalost* u = FVopred->dalsia();
    if (!u) {
        // Past the end, as the stream itself: the end again, with no text.
        FText.clear();
        FTextV = {};
        return xuKoniecDokumentu;
    }
    FNazovV = FVopred->nazov(*u);
    FTextV = FVopred->text(*u);
    return u->Druh;
}

std::string_view TPrenosXmlReader::atributVopred(const std::string& iKluc) const
{
    return FVopred->atribut(iKluc);
}

void TPrenosXmlReader::vymenTextVopred(std::string& ioText)
{
    if (!FVopred->vymen(ioText)) ioText.assign(FTextV);
    FTextV = {};
}

qint64 TPrenosXmlReader::PoziciaVstupu() const
{
    return FVopred ? FVopred->pozicia() : FStream->pos();
}

// Here, where the thread's part is complete: the reader owns it.
TPrenosXmlReader::TPrenosXmlReader(QIODevice* iStream) : FStream(iStream)
{
    FSurove.resize(BlokVstupu);
    FText.reserve(BlokVstupu);
}

TPrenosXmlReader::~TPrenosXmlReader() = default;
