#include "store/zapis_tabuliek.h"

#include <bit>

TZapisTabuliek::TZapisTabuliek(bool iVoVlakne) : FVoVlakne(iVoVlakne)
{
    if (FVoVlakne) {
        FDavka = std::make_unique<TDavka>();
        FDavka->Prikazy.reserve(FPrikazovVDavke);
    }
}

TZapisTabuliek::~TZapisTabuliek()
{
    zastav();
}

void TZapisTabuliek::zastav()
{
    {
        std::lock_guard zamok(FZamok);
        FKoniec = true;
        FRad.clear();
    }
    FPraca.notify_all();
    if (FVlakno.joinable()) FVlakno.join();
}

void TZapisTabuliek::Realne(TField& iPole, int iRiadok, double iHodnota)
{
    if (!FVoVlakne) {
        iPole.SetFloatAt(iRiadok, iHodnota);
    } else if (iPole.IsTextType()) {
        // Written as text in the user's number format: done here, where the locale is set.
        Pockaj();
        iPole.SetFloatAt(iRiadok, iHodnota);
    } else {
        zapis(TDruh::Realne, &iPole, iRiadok, std::bit_cast<qint64>(iHodnota));
    }
}

void TZapisTabuliek::textHned(TField& iPole, int iRiadok, std::string_view iHodnota)
{
    // Without the thread; or a conversion that may fail, or a text worth no copy: here, in order, once
    // the rest is written.
    Pockaj();
    iPole.SetUtf8At(iRiadok, iHodnota);
}

void TZapisTabuliek::odovzdaj()
{
    std::unique_ptr<TDavka> volna;
    {
        std::unique_lock zamok(FZamok);
        FHotovo.wait(zamok, [this] { return FChyba || FRad.size() < MaxDavokVRade; });
        if (FChyba) std::rethrow_exception(FChyba);
        FRad.push_back(std::move(FDavka));
        if (!FVolne.empty()) {
            volna = std::move(FVolne.back());
            FVolne.pop_back();
        }
    }
    FPraca.notify_one();
    if (!FVlakno.joinable()) {
        // Started with the first batch: a small transfer never pays for the thread.
        try {
            FVlakno = std::thread([this] { pracuj(); });
        } catch (...) {
            FRad.clear();
            throw;
        }
    }
    if (!volna) {
        volna = std::make_unique<TDavka>();
        volna->Prikazy.reserve(FPrikazovVDavke);
    }
    FDavka = std::move(volna);
}

void TZapisTabuliek::Pockaj()
{
    if (!FVoVlakne) return;
    if (!FDavka->Prikazy.empty()) odovzdaj();
    std::unique_lock zamok(FZamok);
    FHotovo.wait(zamok, [this] { return FChyba || (FRad.empty() && !FPracuje); });
    if (FChyba) std::rethrow_exception(FChyba);
}

void TZapisTabuliek::pracuj()
{
    std::unique_lock zamok(FZamok);
    for (;;) {
        FPraca.wait(zamok, [this] { return FKoniec || !FRad.empty(); });
        if (FKoniec) return;
        std::unique_ptr<TDavka> davka = std::move(FRad.front());
        FRad.pop_front();
        FPracuje = true;
        zamok.unlock();
        std::exception_ptr chyba;
        try {
            vykonaj(*davka);
        } catch (...) {
            chyba = std::current_exception();
        }
        davka->Prikazy.clear();
        davka->Texty.clear();
        zamok.lock();
        FPracuje = false;
        if (chyba) {
            // The loader meets it at its next hand-over; what was still waiting is never written.
            FChyba = chyba;
            FRad.clear();
        }
        if (FVolne.size() < MaxDavokVRade) FVolne.push_back(std::move(davka));
        FHotovo.notify_all();
    }
}

void TZapisTabuliek::vykonaj(const TDavka& iDavka)
{
    const char* texty = iDavka.Texty.data();
    for (const TPrikaz& p : iDavka.Prikazy) {
        switch (p.Druh) {
        case TDruh::Riadok: static_cast<TMemTable*>(p.Ciel)->AppendRaw(); break;
        case TDruh::Cele: static_cast<TField*>(p.Ciel)->SetRawAt(p.Riadok, p.Hodnota); break;
        case TDruh::Realne: static_cast<TField*>(p.Ciel)->SetFloatAt(p.Riadok, std::bit_cast<double>(p.Hodnota)); break;
        case TDruh::Text:
            static_cast<TField*>(p.Ciel)->SetUtf8At(p.Riadok, std::string_view(texty + p.Hodnota, p.Dlzka));
            break;
        case TDruh::Vymaz: static_cast<TField*>(p.Ciel)->ClearAt(p.Riadok); break;
        }
    }
}
