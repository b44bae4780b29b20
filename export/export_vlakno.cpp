#include "export/export_vlakno.h"

#include <optional>
#include <utility>

TVlaknoExportu::TVlaknoExportu() : FVlakno([this] { beh(); })
{}

TVlaknoExportu::~TVlaknoExportu()
{
    FRad.Uzavri();
    FVlakno.join();
}

void TVlaknoExportu::Spusti(std::function<void()> iUloha)
{
    Pockaj();
    FRad.Vloz(TUloha{std::move(iUloha), nullptr});
    FVonku = true;
}

void TVlaknoExportu::Pockaj()
{
    if (!FVonku) return;
    FVonku = false;
    const std::optional<TUloha> u = FRad.VezmiVratenu(true);
    if (u && u->Chyba) std::rethrow_exception(u->Chyba);
}

void TVlaknoExportu::beh()
{
    while (std::optional<TUloha> u = FRad.Vezmi()) {
        try {
            u->Beh();
        } catch (...) {
            u->Chyba = std::current_exception();
        }
        u->Beh = nullptr;
        FRad.Vrat(std::move(*u));
    }
}
