#pragma once
// The built-in reports: a template over data sets the program supplies under fixed names, with the
// office's variables; the case overview builds its one-row master first.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;
class TMemTable;
class TViewerData;
struct TZostavaTlace;

// The office's address as one line: the street and "PSC Mesto", each only when it has a value, joined by
// ", " (empty when the office has no address).
QString AdresaUradu(const QString& iAdresa, const QString& iPsc, const QString& iMesto);

// The variables of the category Urad (the office, from the transfer's header, with its address
// line AdresaRiadok) and Report.
void NastavPremenne(TZostavaTlace& iZostava, const TViewerData& iData);

// Prints template iZostava over the data sets iTabulky named iNazvy. An empty (or missing) first data
// set tells so and prints nothing. Afterwards every data set stands on its first row.
void TlacZostavy(TViewerData& iData, const QString& iZostava, const QStringList& iNazvy,
                 const std::vector<TMemTable*>& iTabulky, QWidget* iVlastnik = nullptr);

// The case overview of case iSpis over its acts iDetail; nothing for case 0.
void TlacPrehladuSpisu(TViewerData& iData, qint64 iSpis, TMemTable& iDetail, QWidget* iVlastnik = nullptr);
