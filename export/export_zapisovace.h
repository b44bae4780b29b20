#pragma once
// The writers of the five export formats. A writer gets the columns when made, the header when
// started, one physical row at a time, and finishes its file at the end; any failure is an EKalden.
#include "export/export_zdroj.h"

#include <functional>
#include <memory>

class TZapisovacExportu {
public:
    virtual ~TZapisovacExportu() = default;
    virtual void Zaciatok() = 0;          // the title row
    virtual void Riadok(int iRiadok) = 0; // a physical row of the table
    virtual void Koniec() = 0;            // the file is complete and closed
};

using TTvorbaZapisovaca =
    std::function<std::unique_ptr<TZapisovacExportu>(TFormatExportu, const TExportZdroj&, const QString& iCesta)>;

std::unique_ptr<TZapisovacExportu> VytvorZapisovac(TFormatExportu iFormat, const TExportZdroj& iZdroj,
                                                   const QString& iCesta);

// Each writer on its own.
std::unique_ptr<TZapisovacExportu> ZapisovacCsv(const TExportZdroj& iZdroj, const QString& iCesta);
std::unique_ptr<TZapisovacExportu> ZapisovacHtml(const TExportZdroj& iZdroj, const QString& iCesta);
std::unique_ptr<TZapisovacExportu> ZapisovacXml(const TExportZdroj& iZdroj, const QString& iCesta);
std::unique_ptr<TZapisovacExportu> ZapisovacXlsx(const TExportZdroj& iZdroj, const QString& iCesta);
std::unique_ptr<TZapisovacExportu> ZapisovacDocx(const TExportZdroj& iZdroj, const QString& iCesta);
