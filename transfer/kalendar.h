#pragma once
// Dates as day numbers and back, by plain arithmetic: the loader and the row filter convert millions
// of them, where the calendar classes would cost more than the work around them. Days are Julian day
// numbers (QDate::toJulianDay) of the proleptic Gregorian calendar.
#include <cstdint>

inline constexpr bool JePriestupnyRok(std::int64_t iRok)
{
    return (iRok % 4 == 0 && iRok % 100 != 0) || iRok % 400 == 0;
}

// Days of month iMesiac (1 to 12) of year iRok.
inline constexpr int DniMesiaca(std::int64_t iRok, std::int64_t iMesiac)
{
    constexpr std::int8_t Dni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Dni[iMesiac - 1] + (iMesiac == 2 && JePriestupnyRok(iRok) ? 1 : 0);
}

// The Julian day of a valid date.
inline constexpr std::int64_t JulianskyDen(std::int64_t iRok, std::int64_t iMesiac, std::int64_t iDen)
{
    const std::int64_t a = (14 - iMesiac) / 12;
    const std::int64_t y = iRok + 4800 - a;
    const std::int64_t m = iMesiac + 12 * a - 3;
    return iDen + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The Julian day of 1 January 1970, from which day counts of the system clock start.
inline constexpr std::int64_t JulianskyDenUnixu = 2440588;

struct TDatumKalendara {
    int Rok = 0, Mesiac = 0, Den = 0;
};

// The date of a Julian day of the years 1 to 9999; false outside them. Days since 1 March of the year
// 0 to century, year and day of year, then month and day, each step a multiplication and a shift
// where a division would be (Neri and Schneider's Euclidean affine functions), several times faster
// than QDate.
inline constexpr bool DatumJulianskehoDna(std::int64_t iJulianskyDen, TDatumKalendara& oDatum)
{
    constexpr std::int64_t JulianskyDen1_3_0000 = 1721120; // 1 March of the year 0
    const std::int64_t z = iJulianskyDen - JulianskyDen1_3_0000;
    if (z < 0 || z > 3652424) return false; // before the year 0 or after 9999
    const std::uint32_t n1 = 4 * std::uint32_t(z) + 3;
    const std::uint32_t storocie = n1 / 146097;
    const std::uint32_t n2 = n1 % 146097 / 4 * 4 + 3; // from the day of the century
    const std::uint64_t p2 = std::uint64_t(2939745) * n2;
    const std::uint32_t denRoka = std::uint32_t(p2) / 2939745 / 4; // from 1 March
    const std::uint32_t n3 = 2141 * denRoka + 197913;
    const bool zaciatokRoka = denRoka >= 306; // January and February count to the next year
    const int rok = int(100 * storocie + std::uint32_t(p2 >> 32)) + zaciatokRoka;
    if (rok < 1 || rok > 9999) return false;
    oDatum.Rok = rok;
    oDatum.Mesiac = int(n3 >> 16) - (zaciatokRoka ? 12 : 0);
    oDatum.Den = int((n3 & 0xFFFF) / 2141) + 1;
    return true;
}
