// Dates and Julian days by arithmetic, against Qt's calendar over every day of the years 1 to 9999.
#include "transfer/kalendar.h"

#include <QDate>
#include <gtest/gtest.h>

// Walks every Julian day from 0001-01-01 to 9999-12-31. Day → date must match QDate and then
// round-trip back, and month lengths are checked once per month on day 1. Just outside that span
// DatumJulianskehoDna refuses.
TEST(Kalendar, KazdyDenAkoQDate)
{
    const qint64 prvy = QDate(1, 1, 1).toJulianDay(), posledny = QDate(9999, 12, 31).toJulianDay();
    for (qint64 j = prvy; j <= posledny; ++j) {
        const QDate q = QDate::fromJulianDay(j);
        TDatumKalendara d;
        ASSERT_TRUE(DatumJulianskehoDna(j, d)) << j;
        ASSERT_EQ(d.Rok, q.year()) << j;
        ASSERT_EQ(d.Mesiac, q.month()) << j;
        ASSERT_EQ(d.Den, q.day()) << j;
        ASSERT_EQ(JulianskyDen(d.Rok, d.Mesiac, d.Den), j);
        if (d.Den == 1) {
            ASSERT_EQ(DniMesiaca(d.Rok, d.Mesiac), q.daysInMonth()) << j;
        }
    }
    TDatumKalendara d;
    EXPECT_FALSE(DatumJulianskehoDna(prvy - 1, d));
    EXPECT_FALSE(DatumJulianskehoDna(posledny + 1, d));
    EXPECT_EQ(JulianskyDen(1970, 1, 1), JulianskyDenUnixu);
}

// Century years are leap years only when divisible by 400: 1900 and 2100 are not, 2000 is.
TEST(Kalendar, PriestupneRoky)
{
    const struct {
        int rok;
        bool priestupny;
    } pripady[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}};
    for (const auto& p : pripady) {
        EXPECT_EQ(JePriestupnyRok(p.rok), p.priestupny) << p.rok;
        EXPECT_EQ(DniMesiaca(p.rok, 2), p.priestupny ? 29 : 28) << p.rok;
    }
}
