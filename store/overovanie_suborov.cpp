#include "store/overovanie_suborov.h"

#include <QByteArray>
#include <algorithm>

namespace {

// A buffer kept for reuse is one a payload of ordinary size needs; a huge one goes back to the system.
constexpr std::size_t NajvacsiVolny = std::size_t(8) << 20;

} // namespace

int PocetOverovacichVlakien()
{
    bool ok = false;
    const int nastavene = qEnvironmentVariableIntValue(PremennaVlakien, &ok);
    const int n = ok && nastavene > 0 ? nastavene : int(std::thread::hardware_concurrency());
    return n > 1 ? std::min(n, 64) : 0;
}

TOverovanieSuborov::TOverovanieSuborov(int iVlakien) : FPocetVlakien(iVlakien)
{}

// The threads start with the first file handed over: a transfer without large files never pays for
// them, in time or in address space.
void TOverovanieSuborov::spustVlakna()
{
    FVlakna.reserve(std::size_t(FPocetVlakien));
    try {
        for (int i = 0; i < FPocetVlakien; ++i) FVlakna.emplace_back([this] { pracuj(); });
    } catch (...) {
        zastav();
        throw;
    }
}

TOverovanieSuborov::~TOverovanieSuborov()
{
    zastav();
}

void TOverovanieSuborov::zastav()
{
    {
        std::lock_guard zamok(FZamok);
        FKoniec = true;
        FCakajuce.clear();
    }
    FPraca.notify_all();
    for (auto& v : FVlakna)
        if (v.joinable()) v.join();
    FVlakna.clear();
}

void TOverovanieSuborov::Pridaj(std::unique_ptr<TUloha> iUloha)
{
    if (!iUloha->Hotova && FVlakna.empty()) spustVlakna();
    iUloha->Bajtov = iUloha->Base64.size();
    FBajtovVLete += iUloha->Bajtov;
    ++FVLete;
    {
        std::lock_guard zamok(FZamok);
        const bool hotova = iUloha->Hotova;
        if (!hotova) FCakajuce.push_back(iUloha.get());
        FPoradie.push_back(std::move(iUloha));
        if (hotova) return;
    }
    FPraca.notify_one();
}

std::unique_ptr<TOverovanieSuborov::TUloha> TOverovanieSuborov::VezmiNajstarsiu(bool iCakaj)
{
    std::unique_lock zamok(FZamok);
    if (FPoradie.empty()) return {};
    if (iCakaj) FHotovo.wait(zamok, [this] { return FPoradie.front()->Hotova; });
    if (!FPoradie.front()->Hotova) return {};
    std::unique_ptr<TUloha> u = std::move(FPoradie.front());
    FPoradie.pop_front();
    --FVLete;
    FBajtovVLete -= u->Bajtov;
    return u;
}

std::string TOverovanieSuborov::VolnyText()
{
    std::lock_guard zamok(FZamok);
    if (FVolne.empty()) return {};
    std::string t = std::move(FVolne.back());
    FVolne.pop_back();
    return t;
}

void TOverovanieSuborov::pracuj()
{
    std::unique_lock zamok(FZamok);
    for (;;) {
        FPraca.wait(zamok, [this] { return FKoniec || !FCakajuce.empty(); });
        if (FKoniec) return;
        TUloha* u = FCakajuce.front();
        FCakajuce.pop_front();
        zamok.unlock();
        try {
            u->Obsah = OverObsah(u->Base64, u->Obal, u->Element, u->Strop);
        } catch (...) {
            u->Chyba = std::current_exception();
        }
        std::string text;
        if (u->Base64.capacity() <= NajvacsiVolny) {
            text.swap(u->Base64);
            text.clear();
        }
        zamok.lock();
        // The count of bytes in flight is the loader's: it keeps the size in the job.
        if (text.capacity() > 0 && FVolne.size() < std::size_t(FPocetVlakien) + 2) FVolne.push_back(std::move(text));
        u->Hotova = true;
        FHotovo.notify_all();
    }
}
