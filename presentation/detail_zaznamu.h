#pragma once
// The two lists of the record detail window, filled without the window: every field of one record (or
// of one row of a tab table) under its caption with its value as text, and the records of other tables
// that hang on the record or refer to it.
#include "dataset/mem_table.h"

#include <QString>
#include <string_view>

class TViewerData;
class TViewerSubor;

// The text of one item and what it leads to.
struct TTextPolozky {
    QString Text;
    int Tab = -1;     // table of the record the value refers to; -1 when it cannot be followed
    qint64 Jedin = 0; // that record's id
    int Subor = 0;    // number of the store's file the value is (text files too, empty ones not); 0 for none
};

// The text of the field iPole at the physical row iRiadok of the store table iTab, whose model column
// is iStlpec (an index of PrenosStlpce; -1 for a field that is no model column).
TTextPolozky TextPolozky(const TViewerData& iData, int iTab, int iStlpec, const TField& iPole, int iRiadok);

// The caption of the related-records group for a list of iPocet rows.
QString NadpisSuvisiacich(int iPocet);
// A value as the lower text box shows it: each line feed as a line break of carriage return and line
// feed, without doubling the carriage returns already there.
QString TextHodnoty(const QString& iHodnota);

class TDetailZaznamu {
public:
    // Defines both lists, open and empty. HODNOTA displays on one line, cut (TextMemo).
    TDetailZaznamu();
    TDetailZaznamu(const TDetailZaznamu&) = delete;
    TDetailZaznamu& operator=(const TDetailZaznamu&) = delete;

    // mtPolia: POLOZKA, HODNOTA, PORADIE, ODKAZ_TAB, ODKAZ_JEDIN, SUBOR.
    TMemTable& Polia() { return FPolia; }
    // mtSuvisiace: TABULKA, VAZBA, POCET, TAB, POLE.
    TMemTable& Suvisiace() { return FSuvisiace; }

    // "Zobraziť aj nevyplnené položky": empty fields are listed too, and the record's id last.
    bool Prazdne = false;

    // Record mode: the record iJedin of the transfer table iTab; fills both lists.
    void Zobraz(const TViewerData& iData, int iTab, qint64 iJedin);
    // Row mode: the current row of iRiadok, which stands for no transfer record; fills the fields list
    // and leaves the related-records list empty.
    void ZobrazRiadok(const TViewerData& iData, TMemTable& iRiadok);

    int Tab() const { return FTab; }        // -1 in row mode
    qint64 Jedin() const { return FJedin; } // 0 in row mode
    TMemTable* Riadok() const { return FRiadok; }

    // The file of the item at the physical row iRiadok of mtPolia, or none.
    const TViewerSubor* SuborPolozky(int iRiadok) const;
    // That file when a double click opens it: not empty and not a text shown as the item's value.
    const TViewerSubor* OtvaranySubor(int iRiadok) const;

    void PridajPolozku(const QString& iPolozka, const QString& iHodnota, int iTab, qint64 iJedin, int iSubor);
    // An item whose value is a stored UTF-8 text that leads nowhere.
    void PridajPolozkuUtf8(const QString& iPolozka, std::string_view iHodnota);
    void NaplnPolia();       // record mode
    void NaplnPoliaRiadku(); // row mode
    void NaplnSuvisiace();   // record mode

private:
    void zacniPolozku(const QString& iPolozka, int iTab, qint64 iJedin, int iSubor); // appended, not posted
    const TViewerData* FData = nullptr;
    int FTab = -1;
    qint64 FJedin = 0;
    TMemTable* FRiadok = nullptr;
    TMemTable FPolia{QStringLiteral("mtPolia")};
    TMemTable FSuvisiace{QStringLiteral("mtSuvisiace")};
};
