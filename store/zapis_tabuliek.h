#pragma once
// TZapisTabuliek: the writes of a load into the store's tables. On a thread of its own it keeps them in
// batches that a second thread carries out in order, while the loader reads and converts the next
// values; without it every write is done at once. Either way the tables end up the same: rows are only
// appended, and the loader counts them itself, so it never has to read a table while they are written.
#include "dataset/mem_table.h"
#include "transfer/rad_odovzdania.h"

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class TZapisTabuliek {
public:
    // iVoVlakne: false writes every value where it is given.
    explicit TZapisTabuliek(bool iVoVlakne);
    // Writes not yet done are dropped and the thread joined: nothing runs or stays after a failure.
    ~TZapisTabuliek();
    TZapisTabuliek(const TZapisTabuliek&) = delete;
    TZapisTabuliek& operator=(const TZapisTabuliek&) = delete;

    // Appends a row to iTabulka; its number. ioRiadkov: the caller's count of the table's rows (taken
    // before the first write of the load), so that the table itself is never read meanwhile.
    int Pridaj(TMemTable& iTabulka, int& ioRiadkov)
    {
        if (!FVoVlakne) {
            const int riadok = iTabulka.AppendRaw();
            ioRiadkov = riadok + 1;
            return riadok;
        }
        zapis(TDruh::Riadok, &iTabulka, 0, 0);
        return ioRiadkov++;
    }
    void Cele(TField& iPole, int iRiadok, qint64 iHodnota)
    {
        if (!FVoVlakne) iPole.SetRawAt(iRiadok, iHodnota);
        else zapis(TDruh::Cele, &iPole, iRiadok, iHodnota);
    }
    void Realne(TField& iPole, int iRiadok, double iHodnota);
    void Text(TField& iPole, int iRiadok, std::string_view iHodnota)
    {
        if (FVoVlakne && iPole.IsTextType() && iHodnota.size() <= MaxTextVDavke) {
            const qint64 miesto = qint64(FDavka->Texty.size());
            FDavka->Texty.append(iHodnota);
            zapis(TDruh::Text, &iPole, iRiadok, miesto, std::uint32_t(iHodnota.size()));
        } else {
            textHned(iPole, iRiadok, iHodnota);
        }
    }
    void Vymaz(TField& iPole, int iRiadok)
    {
        if (!FVoVlakne) iPole.ClearAt(iRiadok);
        else zapis(TDruh::Vymaz, &iPole, iRiadok, 0);
    }

    // Returns once every write given so far is done; the first failure of one is raised here (and
    // again on every later call).
    void Pockaj();

    // Writes per batch of loads that start afterwards (tests make small inputs cross many batches).
    static void NastavPrikazovVDavke(std::size_t iPrikazov) { FPrikazovVDavke = iPrikazov > 0 ? iPrikazov : 1; }
    static constexpr std::size_t PredvolenePrikazovVDavke = 4096;

private:
    enum class TDruh : std::uint8_t { Riadok, Cele, Realne, Text, Vymaz };
    struct TPrikaz {
        void* Ciel;          // TField*, or TMemTable* for a new row
        qint64 Hodnota;      // the integer, the double's bits, or the text's place in the batch
        std::uint32_t Dlzka; // text bytes
        int Riadok;
        TDruh Druh;
    };
    struct TDavka {
        std::vector<TPrikaz> Prikazy;
        std::string Texty;
    };

    void zapis(TDruh iDruh, void* iCiel, int iRiadok, qint64 iHodnota, std::uint32_t iDlzka = 0)
    {
        FDavka->Prikazy.push_back({iCiel, iHodnota, iDlzka, iRiadok, iDruh});
        if (FDavka->Prikazy.size() >= FPrikazovVDavke || FDavka->Texty.size() >= BajtovVDavke) odovzdaj();
    }
    void textHned(TField& iPole, int iRiadok, std::string_view iHodnota);
    void odovzdaj();
    void pracuj();
    static void vykonaj(const TDavka& iDavka);
    void zastav();

    static inline std::size_t FPrikazovVDavke = PredvolenePrikazovVDavke;
    static constexpr std::size_t BajtovVDavke = std::size_t(256) << 10;
    // A longer text is written here once the thread is idle, instead of being copied into a batch.
    static constexpr std::size_t MaxTextVDavke = std::size_t(64) << 10;

    const bool FVoVlakne;
    std::unique_ptr<TDavka> FDavka; // the batch being filled
    // Batches handed over and not yet done; the thread gives each back done, to be filled again.
    TRadOdovzdania<std::unique_ptr<TDavka>> FRad{DavokVRade};
    std::thread FVlakno;
};
