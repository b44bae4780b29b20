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
    FRad.Zastav();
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
    // The thread's failure comes out here (or in Pockaj); the batch then stays where it is.
    FRad.Vloz(std::move(FDavka));
    if (!FVlakno.joinable()) {
        // Started with the first batch: a small transfer never pays for the thread.
        try {
            FVlakno = std::thread([this] { pracuj(); });
        } catch (...) {
            FRad.Zastav();
            throw;
        }
    }
    std::optional<std::unique_ptr<TDavka>> vratena = FRad.VezmiVratenu(false);
    if (vratena) {
        FDavka = std::move(*vratena);
    } else {
        FDavka = std::make_unique<TDavka>();
        FDavka->Prikazy.reserve(FPrikazovVDavke);
    }
}

void TZapisTabuliek::Pockaj()
{
    if (!FVoVlakne) return;
    if (!FDavka->Prikazy.empty()) odovzdaj();
    FRad.PockajNaVsetky();
}

void TZapisTabuliek::pracuj()
{
    while (std::optional<std::unique_ptr<TDavka>> davka = FRad.Vezmi()) {
        try {
            vykonaj(**davka);
        } catch (...) {
            // The loader meets it at its next hand-over; what was still waiting is never written.
            FRad.Zastav(std::current_exception());
            return;
        }
        (*davka)->Prikazy.clear();
        (*davka)->Texty.clear();
        FRad.Vrat(std::move(*davka));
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
