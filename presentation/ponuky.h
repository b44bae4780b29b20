#pragma once
// Slovak texts of coded column values ("odoslaný" instead of 3), from the built-in code texts
// ":/ponuky.ini". A column is bound to a list by a row of [Stlpce]; a value the list does not hold
// shows as stored.
#include "presentation/ini_text.h"

#include <QHash>
#include <QString>
#include <QVariant>

class TField;

// One list of the text, indexed for the per-cell lookups.
struct TZoznamPonuky {
    QHash<QString, QString> PodlaKluca; // upper-cased key -> text (only keys with a text)
    QHash<qint64, QString> PodlaCisla;  // keys written as plain decimal numbers -> text
    int MaxDlzka = 0;                   // characters of the longest text

    // The text of a stored number / of a stored word (already trimmed); empty when the list has none.
    QString text(qint64 iKod) const { return PodlaCisla.value(iKod); }
    QString text(const QString& iKluc) const;
};

// The code text rules over a given text; the free functions below use them over the built-in one.
class TPonuky {
public:
    explicit TPonuky(TIniText iText);

    QString zaradenieStlpca(const QString& iTabulka, const QString& iStlpec) const;
    // nullptr when the text has no such list (lists are matched without regard to case).
    const TZoznamPonuky* zoznam(const QString& iZaradenie) const;
    QString textPonuky(const QString& iZaradenie, const QVariant& iHodnota) const;
    QString textKodu(const QString& iZaradenie, qint64 iKod) const;
    QVariant textKoduAleboHodnota(const QString& iZaradenie, const QVariant& iHodnota) const;
    int maxDlzkaPonuky(const QString& iZaradenie) const;
    const TIniText& text() const { return FText; }

private:
    TIniText FText;
    QHash<QString, TZoznamPonuky> FZoznamy; // upper-cased list name -> list
};

// The built-in code texts, read at the first request and kept to the end of the program;
// empty when the resource is missing.
const TPonuky& PonukyProgramu();

// The list bound to the column iTabulka.iStlpec (database names), or an empty string.
QString ZaradenieStlpca(const QString& iTabulka, const QString& iStlpec);
// The text of a value in a list: a number is looked up in decimal, a word as written (trimmed,
// without regard to case). Empty for an empty list name, a Null value or a value the list lacks.
QString TextPonuky(const QString& iZaradenie, const QVariant& iHodnota);
QString TextKodu(const QString& iZaradenie, int iKod);
// Null for Null; else the text of the value taken as an integer, or the value as text when the list
// has none for it.
QVariant TextKoduAleboHodnota(const QString& iZaradenie, const QVariant& iHodnota);
// Characters of the longest text of the list; 0 for an empty or missing list.
int MaxDlzkaPonuky(const QString& iZaradenie);

// Display text of a field bound to a list: the code's text for display, the stored value otherwise
// and for codes the list lacks. Installed as the field's get-text handler, which owns it.
class TViewerTextPonuky {
public:
    TViewerTextPonuky(QString iZaradenie, const TZoznamPonuky* iZoznam);
    const QString& Zaradenie() const { return FZaradenie; }
    QString operator()(const TField& Sender, int iRiadok, bool DisplayText) const;

private:
    QString FZaradenie;
    const TZoznamPonuky* FZoznam; // resolved once; nullptr when the text has no such list
};

// Binds iField (a field of a copy of the table iTabulka) to its list when [Stlpce] names one:
// installs a TViewerTextPonuky as its get-text handler and returns true; else changes nothing.
bool PripojTextPonuky(TField& iField, const QString& iTabulka);
// The same over a given text, which must outlive the field.
bool PripojTextPonuky(TField& iField, const QString& iTabulka, const TPonuky& iPonuky);
