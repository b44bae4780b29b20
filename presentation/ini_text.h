#pragma once
// An INI text held in memory, read once from bytes: the built-in captions and code-value texts.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

struct TIniPolozka {
    QString Kluc;    // as written in the text
    QString Hodnota; // may be empty: an empty value counts as absent for lookups
};

class TIniText {
public:
    TIniText() = default;
    // UTF-8 bytes, a leading byte-order mark is skipped. Never fails: what is not understood is skipped.
    explicit TIniText(const QByteArray& iText);

    // The non-empty value of a key, or an empty string when the section or key is missing or empty.
    // Sections and keys are matched without regard to letter case.
    QString hodnota(const QString& iSekcia, const QString& iKluc) const;

    bool maSekciu(const QString& iSekcia) const;
    // Entries of a section in text order (a key written twice appears twice); empty when missing.
    const std::vector<TIniPolozka>& polozky(const QString& iSekcia) const;
    // Section names in the order they first appear.
    QStringList sekcie() const;

private:
    struct TSekcia {
        QString Nazov;
        std::vector<TIniPolozka> Polozky;
        QHash<QString, int> Index; // upper-cased key -> first entry with that key
    };

    // Returns the section the following lines belong to (-1 before the first section).
    int pridajRiadok(QStringView iRiadok, int iSekcia);
    int sekcia(QStringView iNazov);
    const TSekcia* najdiSekciu(const QString& iNazov) const;

    std::vector<TSekcia> FSekcie;
    QHash<QString, int> FIndexSekcii; // upper-cased name -> position in FSekcie
};
