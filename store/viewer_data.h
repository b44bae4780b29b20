#pragma once
// TViewerData: the case data store of one loaded transfer: one memory table per model table, the acts
// and related cases, the export header, the embedded files and the load warnings.
#include "dataset/mem_table.h"
#include "store/bezpecny_zapis.h"
#include "store/viewer_subor.h"
#include "transfer/chyby.h"
#include "transfer/prenos_model.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A transfer that breaks the model's structure.
class EViewerData : public EKalden {
    using EKalden::EKalden;
};

// Progress of a load: the whole percentage read, 0 to 100.
using TViewerPriebeh = std::function<void(int)>;

using THlavicka = QList<QPair<QString, QString>>;

class TPrenosXmlReader;
class TPoctyVazieb;

class TViewerData {
public:
    TViewerData();
    ~TViewerData();
    TViewerData(const TViewerData&) = delete;
    TViewerData& operator=(const TViewerData&) = delete;

    // Loads the transfer at iSubor; the file is only ever read.
    void Nacitaj(const QString& iSubor, TViewerPriebeh iPriebeh = {});
    // The same from an open device (in-memory input); iNazov stands for the file name.
    void Nacitaj(QIODevice& iVstup, const QString& iNazov, TViewerPriebeh iPriebeh = {});

    // After a load the store does not change: its tables are read by physical row, without a cursor,
    // so any number of threads may read them at once (a new load must wait until they are done).
    const TMemTable& Ukony() const { return *FUkony; }
    const TMemTable& Suvisiace() const { return *FSuvisiace; }
    // The owner of the store may bind a table to a grid, which moves its cursor: only through a
    // store it holds as not const, and only on the window's thread.
    TMemTable& Ukony() { return *FUkony; }
    TMemTable& Suvisiace() { return *FSuvisiace; }
    THlavicka Hlavicka() const; // name=value pairs in order of first appearance
    QString HodnotaHlavicky(const QString& iNazov) const;
    const QStringList& Upozornenia() const { return FUpozornenia; }
    const QString& Verzia() const { return FVerzia; }
    const QString& SuborXml() const { return FSubor; }
    // Why the last load failed; empty when it succeeded (or nothing was loaded).
    const QString& ChybaNacitania() const { return FChybaNacitania; }

    // Lookups. None of them moves a table's cursor.
    static int IndexTabulky(const QString& iTabulka);
    const TMemTable& Tabulka(int iTab) const;
    const TMemTable& Tabulka(const QString& iTabulka) const;
    TMemTable& Tabulka(int iTab) { return const_cast<TMemTable&>(std::as_const(*this).Tabulka(iTab)); }
    TMemTable& Tabulka(const QString& iTabulka)
    {
        return const_cast<TMemTable&>(std::as_const(*this).Tabulka(iTabulka));
    }
    int Pocet(int iTab) const;
    // The physical row of the record iJedin of the table iTab; -1 when there is none.
    int Riadok(int iTab, qint64 iJedin) const;
    bool Najdi(int iTab, qint64 iJedin) const { return Riadok(iTab, iJedin) >= 0; }
    QVariant Hodnota(int iTab, qint64 iJedin, const QString& iStlpec) const;
    QVariant Hodnota(const QString& iTabulka, const QVariant& iJedin, const QString& iStlpec) const;
    // The value of the field iStlpec at the physical row iRiadok of the table iTab, or null.
    QVariant HodnotaRiadku(int iTab, int iRiadok, const QString& iStlpec) const;
    QString Popis(int iTab, qint64 iJedin) const;
    QString Popis(const QString& iTabulka, const QVariant& iJedin) const;
    // The description of the record at the physical row iRiadok of the table iTab ("#" and its id when
    // no field describes it); empty for no row.
    QString PopisRiadku(int iTab, int iRiadok) const;
    // The fields that can describe a record of table iTab, in the order Popis tries them.
    const std::vector<int>& KandidatiPopisu(int iTab) const;
    int PocetSuborov() const { return int(FSubory.size()); }
    TViewerSubor* Subor(int iCislo) const;
    // The file the field holds at the physical row iRiadok, or none.
    TViewerSubor* SuborZPola(const TField* iField, int iRiadok) const;
    // How many rows of other tables hang on or refer to a record; made on first use, dropped by a load.
    // For the window's thread: its indexes are built as they are asked for.
    TPoctyVazieb& PoctyVazieb() const;

private:
    class TNacitanie;
    friend class TNacitanie;

    template <class F> void zapamatajZlyhanie(F&& iNacitanie);
    void nacitajZo(QIODevice& iVstup, TViewerPriebeh iPriebeh);
    void nacitajSoVlaknami(QIODevice& iVstup, TViewerPriebeh iPriebeh);
    // iVlakien: workers that verify embedded files; 0 keeps the whole load on this thread.
    void nacitajCely(QIODevice& iVstup, TViewerPriebeh iPriebeh, int iVlakien);
    void vytvorTabulky();
    void zistiKandidatovPopisu();
    void vyprazdni();
    // iVzdy: kept even past the limit of warnings (what the user must not miss).
    void pridajUpozornenie(const QString& iText, bool iVzdy = false);
    void nastavHlavicku(const QString& iNazov, const QString& iHodnota);
    void uzavriUpozornenia();
    void doplnNazvyAMime();

    std::vector<std::unique_ptr<TMemTable>> FTabulky;
    std::unique_ptr<TMemTable> FUkony;
    std::unique_ptr<TMemTable> FSuvisiace;
    THlavicka FHlavicka;                      // a removed entry stays as a pair with an empty value
    QHash<QString, qsizetype> FIndexHlavicky; // lower-cased name -> live entry
    std::vector<std::unique_ptr<TViewerSubor>> FSubory;
    QStringList FUpozornenia;
    QSet<QString> FUpozorneniaKluce; // lower-cased texts, so each warning is kept once
    // A damaged file can produce a warning per element; past this many they are only counted.
    static constexpr qsizetype MaxUpozorneni = 10000;
    qsizetype FVynechaneUpozornenia = 0;
    QString FVerzia;
    QString FSubor;
    QString FChybaNacitania;
    TChranenySubor FChraneny;                       // the file read last: no output may be written into it
    std::vector<std::vector<int>> FKandidatiPopisu; // per model table
    mutable std::unique_ptr<TPoctyVazieb> FPoctyVazieb;
};
