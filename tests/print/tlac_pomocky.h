/*
 * Installs capturing handlers for the report launcher and the message display, and pins the paper
 * and the print time, so each test sees the same layout and fixed dates. SetUp keeps the handlers
 * it replaced and TearDown puts them back and clears both pins, so the two must always run as a
 * pair. The launcher lambda calls Priprav on each report and appends the result to dokumenty, and
 * the display lambda appends each text to spravy. The static helpers then read page texts out of
 * those documents.
 */
#pragma once
// Shared by the print tests: reports are taken where the preview would open, laid out on A4, and
// messages are collected instead of shown.
#include "grid/oznam.h"
#include "print/zostava_tlace.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a QString as quoted text in a failed expectation instead of as raw object
// bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class TlacTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NastavPredvolenyPapier(QPageSize(QPageSize::A4));
        // A fixed moment makes footers such as "Vytlačené: 07.03.2025 14:05:09" comparable with
        // constant strings.
        NastavCasTlace(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
        // The setter returns the handler it replaces; keeping it in FPredosle is what lets
        // TearDown restore it.
        FPredosle = NastavSpustenieZostavy([this](TZostavaTlace& z, QWidget*) { dokumenty.push_back(z.Priprav()); });
        FPredosleSpravy = NastavZobrazenieSpravy([this](QWidget*, TDruhSpravy, const QString& t) { spravy << t; });
    }
    void TearDown() override
    {
        NastavSpustenieZostavy(FPredosle);
        NastavZobrazenieSpravy(FPredosleSpravy);
        // std::nullopt lifts the pin so later code falls back to its own default paper.
        NastavPredvolenyPapier(std::nullopt);
        NastavCasTlace(std::nullopt);
    }

    // The texts of a page, in placing order.
    static QStringList texty(const TDokumentTlace& d, int iStrana)
    {
        QStringList t;
        for (const TPrvokStrany* p : d.Texty(iStrana)) t << p->Text;
        return t;
    }
    static QStringList vsetkyTexty(const TDokumentTlace& d)
    {
        QStringList t;
        for (int s = 0; s < int(d.Strany.size()); ++s) t << texty(d, s);
        return t;
    }
    // Gives the first text element on the page equal to iText, or nullptr; a later duplicate is
    // never reached.
    static const TPrvokStrany* najdi(const TDokumentTlace& d, int iStrana, const QString& iText)
    {
        for (const TPrvokStrany* p : d.Texty(iStrana))
            if (p->Text == iText) return p;
        return nullptr;
    }

    std::vector<TDokumentTlace> dokumenty;
    QStringList spravy;

private:
    TSpustenieZostavy FPredosle;
    TZobrazenieSpravy FPredosleSpravy;
};
