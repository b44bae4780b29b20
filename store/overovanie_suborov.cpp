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
    FRad.Zastav();
    for (auto& v : FVlakna)
        if (v.joinable()) v.join();
    FVlakna.clear();
}

void TOverovanieSuborov::Pridaj(std::unique_ptr<TUloha> iUloha)
{
    const bool hotova = iUloha->Hotova;
    if (!hotova && FVlakna.empty()) spustVlakna();
    iUloha->Bajtov = iUloha->Base64.size();
    TUloha* uloha = iUloha.get();
    FPoradie.push_back(std::move(iUloha));
    if (!hotova) {
        try {
            FRad.Vloz(std::move(uloha));
        } catch (...) {
            FPoradie.pop_back();
            throw;
        }
    }
    FBajtovVLete += FPoradie.back()->Bajtov;
    ++FVLete;
}

// A job that came back, waiting for one when iCakaj; its text buffer goes to the reader's next file.
bool TOverovanieSuborov::prevezmiVratenu(bool iCakaj)
{
    const std::optional<TUloha*> vratena = FRad.VezmiVratenu(iCakaj);
    if (!vratena) return false;
    TUloha& u = **vratena;
    u.Hotova = true;
    std::string text;
    text.swap(u.Base64);
    if (text.capacity() <= NajvacsiVolny && FVolne.size() < std::size_t(FPocetVlakien) + 2) {
        text.clear();
        FVolne.push_back(std::move(text));
    }
    return true;
}

std::unique_ptr<TOverovanieSuborov::TUloha> TOverovanieSuborov::VezmiNajstarsiu(bool iCakaj)
{
    if (FPoradie.empty()) return {};
    while (!FPoradie.front()->Hotova)
        if (!prevezmiVratenu(iCakaj)) return {};
    std::unique_ptr<TUloha> u = std::move(FPoradie.front());
    FPoradie.pop_front();
    --FVLete;
    FBajtovVLete -= u->Bajtov;
    return u;
}

std::string TOverovanieSuborov::VolnyText()
{
    while (prevezmiVratenu(false)) {}
    if (FVolne.empty()) return {};
    std::string t = std::move(FVolne.back());
    FVolne.pop_back();
    return t;
}

void TOverovanieSuborov::pracuj()
{
    while (const std::optional<TUloha*> uloha = FRad.Vezmi()) {
        TUloha& u = **uloha;
        try {
            u.Obsah = OverObsah(u.Base64, u.Obal, u.Element, u.Strop);
        } catch (...) {
            u.Chyba = std::current_exception();
        }
        FRad.Vrat(&u);
    }
}
