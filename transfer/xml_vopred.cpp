// Reading ahead: a thread of its own runs a second reader over the stream and keeps what each event
// left (kind, name, text, attributes, position) in batches; Dalsi hands them out in order.
#include "transfer/rad_odovzdania.h"
#include "transfer/xml_citac.h"

#include <QStringDecoder>
#include <exception>
#include <optional>
#include <thread>

namespace {

// A batch is handed over at this many events or bytes; the queue holds at most so many batches and
// bytes (a single longer text is its own batch), so what is read ahead stays small.
constexpr std::size_t UdalostiVDavke = 4096;
constexpr std::size_t BajtovVDavke = std::size_t(1) << 20;
constexpr std::size_t MaxBajtovVRade = std::size_t(32) << 20;
// A text this long gets a buffer of its own, handed on without a copy; shorter ones share the batch's.
constexpr std::size_t DlhyText = std::size_t(64) << 10;
// Buffers of long texts kept for reuse: as many and as large as ordinary payloads need.
constexpr std::size_t MaxVolnychTextov = 8;
constexpr std::size_t NajvacsiVolnyText = std::size_t(8) << 20;

} // namespace

// Not nested in the reader: the thread's reader is an ordinary one, used through what it offers anyone.
class TCitanieVopred {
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

    explicit TCitanieVopred(QIODevice* iStream) : FCitac(iStream), FPozicia(iStream->pos()) {}
    ~TCitanieVopred()
    {
        FRad.Zastav();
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
        // At the end the last batch stays: its last event keeps the name and attributes, as the reader does.
        std::optional<std::unique_ptr<TDavka>> d = FRad.Vezmi();
        if (!d) return false;
        if (FAktualna) FRad.Vrat(std::move(FAktualna));
        FIndex = 0;
        FAktualna = std::move(*d);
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
                if (FRad.Zastaveny()) return;
                const TPrenosXmlUdalost u = FCitac.Dalsi();
                zaznamenaj(*davka, u);
                if (u == xuKoniecDokumentu) break;
                // Not while the reader still names its element from a buffer the batch took over.
                if ((davka->Udalosti.size() >= UdalostiVDavke || davka->Bajtov() >= BajtovVDavke)
                    && !nazovVDavke(*davka)) {
                    const std::size_t bajtov = davka->Bajtov();
                    if (!FRad.Vloz(std::move(davka), bajtov)) return;
                    davka = novaDavka();
                }
            }
        } catch (...) {
            chyba = std::current_exception();
        }
        // What was read before a failure is handed out first; the failure then comes in its place.
        try {
            if (davka && !davka->Udalosti.empty()) {
                const std::size_t bajtov = davka->Bajtov();
                if (!FRad.Vloz(std::move(davka), bajtov)) return;
            }
        } catch (...) {
            if (!chyba) chyba = std::current_exception();
        }
        FRad.Uzavri(chyba);
    }

    bool nazovVDavke(const TDavka& d) const
    {
        return !d.Udalosti.empty() && d.Udalosti.back().DlhyNazov >= 0
               && FCitac.NazovUtf8().data() == d.DlheTexty[size_t(d.Udalosti.back().DlhyNazov)].data();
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
            // element from the batch's buffer (a long string keeps its characters where it moves), so the
            // batch stays until the name changes.
            std::string& n = d.DlheTexty.emplace_back();
            FCitac.VymenNazov(n);
            d.FDlhych += n.size();
            u.DlhyNazov = int(d.DlheTexty.size() - 1);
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
            FCitac.KazdyAtribut([&d](std::string_view iKluc, std::string_view iHodnota) {
                d.Atributy.push_back({d.Znaky.size(), iKluc.size(), d.Znaky.size() + iKluc.size(), iHodnota.size()});
                d.Znaky.append(iKluc);
                d.Znaky.append(iHodnota);
            });
            u.AtributyDo = d.Atributy.size();
        }
        d.Udalosti.push_back(u);
    }

    std::unique_ptr<TDavka> novaDavka()
    {
        std::optional<std::unique_ptr<TDavka>> vratena = FRad.VezmiVratenu(false);
        if (!vratena) return std::make_unique<TDavka>();
        std::unique_ptr<TDavka> d = std::move(*vratena);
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

    TPrenosXmlReader FCitac;              // the thread's own reader
    std::vector<std::string> FVolneTexty; // the thread's
    // Batches read ahead; the caller gives each back when it takes the next, for the thread to reuse.
    TRadOdovzdania<std::unique_ptr<TDavka>> FRad{DavokVRade, MaxBajtovVRade};
    std::thread FVlakno;

    // The caller's side.
    std::unique_ptr<TDavka> FAktualna;
    std::size_t FIndex = 0;
    const TUdalost* FPosledna = nullptr;
    qint64 FPozicia;
};

void TPrenosXmlReader::CitajVopred()
{
    if (FVopred) return;
    auto v = std::make_unique<TCitanieVopred>(FStream);
    v->spusti();
    FVopred = std::move(v);
}

TPrenosXmlUdalost TPrenosXmlReader::dalsiVopred()
{
    const TCitanieVopred::TUdalost* u = FVopred->dalsia();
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
