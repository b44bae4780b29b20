#pragma once
// The transfers opened last, newest first, as the Súbor menu lists them. Kept in the program's settings
// (QSettings "Velmora"/"Kalden", key PosledneSubory). Nothing here looks at the files themselves: a path
// on a drive that is not reachable costs nothing until the user picks it.
#include <QString>
#include <QStringList>

class TPosledneSubory {
public:
    static constexpr int MaxSuborov = 8;

    // Reads the list from the settings (at most MaxSuborov paths, empty ones dropped).
    TPosledneSubory();

    const QStringList& Subory() const { return FSubory; }
    // iCesta opened: it goes first (once), the oldest beyond the limit drops out; saved at once.
    void Pridaj(const QString& iCesta);
    // iCesta is no longer offered; saved at once.
    void Odober(const QString& iCesta);

    // The menu caption of entry iPoradie (0 first): its number as the access key and the file name.
    static QString Popis(int iPoradie, const QString& iCesta);
    // The message shown when a listed file is gone.
    static QString TextChybajuceho(const QString& iCesta);

private:
    void uloz() const;
    QStringList FSubory;
};
