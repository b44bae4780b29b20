#pragma once
// The files a record offers: its own embedded files and those of its direct child records, each with
// the text the chooser shows and the base name a copy is opened under. Short text files are left out:
// the detail window shows them as text.
#include "store/prilohy.h"

#include <QString>
#include <vector>

class TViewerData;

struct TViewerSuborZaznamu {
    TViewerSubor* Subor = nullptr; // owned by the store
    QString Popis;                 // the chooser's entry
    QString Zaklad;                // fallback base name for OtvorPrilohu
};

using TSuboryZaznamu = std::vector<TViewerSuborZaznamu>;

// Appends the files of the record iJedin of table iTab, in column order, each entry's text starting
// with iPrefix; iZaklad (when not empty) is their base name, else the record's description.
void PridajSuboryZaznamu(const TViewerData& iData, int iTab, qint64 iJedin, const QString& iPrefix,
                         const QString& iZaklad, TSuboryZaznamu& ioZoznam);

// The record's own files, then those of its direct children (child tables in model order, each with its
// rows in table order). Empty for a negative table.
TSuboryZaznamu SuboryZaznamu(const TViewerData& iData, int iTab, qint64 iJedin);
