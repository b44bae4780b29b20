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
#include <optional>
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

    TMemTable& Ukony() const { return *FUkony; }
    TMemTable& Suvisiace() const { return *FSuvisiace; }
    THlavicka Hlavicka() const; // name=value pairs in order of first appearance
    QString HodnotaHlavicky(const QString& iNazov) const;
    const QStringList& Upozornenia() const { return FUpozornenia; }
    const QString& Verzia() const { return FVerzia; }
    const QString& SuborXml() const { return FSubor; }
    // Why the last load failed; empty when it succeeded (or nothing was loaded).
    const QString& ChybaNacitania() const { return FChybaNacitania; }

    // Lookups.
    static int IndexTabulky(const QString& iTabulka);
    TMemTable& Tabulka(int iTab) const;
    TMemTable& Tabulka(const QString& iTabulka) const;
    int Pocet(int iTab) const;
    bool Najdi(int iTab, qint64 iJedin) const;
    QVariant Hodnota(int iTab, qint64 iJedin, const QString& iStlpec) const;
    QVariant Hodnota(const QString& iTabulka, const QVariant& iJedin, const QString& iStlpec) const;
    QString Popis(int iTab, qint64 iJedin) const;
    QString Popis(const QString& iTabulka, const QVariant& iJedin) const;
    // The fields that can describe a record of table iTab, in the order Popis tries them.
    const std::vector<int>& KandidatiPopisu(int iTab) const;
    int PocetSuborov() const { return int(FSubory.size()); }
    TViewerSubor* Subor(int iCislo) const;
    TViewerSubor* SuborZPola(const TField* iField, int iRiadok) const;
    TViewerSubor* SuborZPola(const TField* iField) const; // at its table's current row
    // How many rows of other tables hang on or refer to a record; made on first use, dropped by a load.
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
    TChranenySubor FChraneny; // the file read last: no output may be written into it
    mutable std::vector<std::optional<std::vector<int>>> FKandidatiPopisu; // per model table, on first use
    mutable std::unique_ptr<TPoctyVazieb> FPoctyVazieb;
};
