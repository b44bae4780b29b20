/*
 * Reads a ZIP archive held whole in memory. The constructor scans backward for the
 * end-of-directory record, follows the ZIP64 locator when a count, size or offset is saturated,
 * and parses every directory record into FPolozky. Citaj then reads one entry through its local
 * header, stored or deflated, after calling FRozpocet.Rozbal and a ratio check, and checks the
 * produced size and CRC-32. Every read goes through TBajty, which throws EDokument as a damaged
 * archive instead of reading out of range.
 */
#include "dokumenty/zip_citac.h"
#include "dokumenty/kodovanie_textu.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>

namespace {

constexpr quint32 PodpisKonca = 0x06054b50;
constexpr quint32 PodpisLokatora64 = 0x07064b50;
constexpr quint32 PodpisKonca64 = 0x06064b50;
constexpr quint32 PodpisAdresara = 0x02014b50;
constexpr quint32 PodpisLokalnej = 0x04034b50;
// Fixed length of the end record without its comment.
constexpr qint64 DlzkaKonca = 22;
// The comment length is a 16-bit field, which bounds the backward scan.
constexpr qint64 NajdlhsiKomentar = 0xFFFF;
// Deflate cannot expand by more than 1032:1: a size declared beyond it is a lie, not a size to reserve.
constexpr qint64 NajvacsiPomer = 1032;

[[noreturn]] void poskodeny(const QString& iCo)
{
    throw EDokument(QStringLiteral("Archív ZIP je poškodený (%1).").arg(iCo));
}

// Little-endian reads of 2, 4 or 8 bytes, each bounds-checked against the whole data.
class TBajty {
public:
    explicit TBajty(QByteArrayView iData) : FData(iData) {}
    bool Ma(qint64 iPosun, qint64 iDlzka) const
    {
        // Compares iDlzka with the room left instead of adding it to iPosun, so huge values cannot
        // overflow.
        return iPosun >= 0 && iDlzka >= 0 && iPosun <= FData.size() && iDlzka <= FData.size() - iPosun;
    }
    quint64 Cislo(qint64 iPosun, int iBajtov) const
    {
        if (!Ma(iPosun, iBajtov)) poskodeny(QStringLiteral("koniec údajov"));
        quint64 v = 0;
        // Builds from the last byte down: bytes 01 02 read as 0x0201.
        for (int i = iBajtov - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(FData[iPosun + i]);
        return v;
    }
    quint32 U32(qint64 p) const { return quint32(Cislo(p, 4)); }
    quint16 U16(qint64 p) const { return quint16(Cislo(p, 2)); }
    QByteArrayView Kus(qint64 iPosun, qint64 iDlzka) const
    {
        if (!Ma(iPosun, iDlzka)) poskodeny(QStringLiteral("koniec údajov"));
        return FData.sliced(iPosun, iDlzka);
    }

private:
    QByteArrayView FData;
};

// Flag bit 11 (0x800) marks UTF-8 names; other names go to encoding detection.
QString nazovPolozky(QByteArrayView iNazov, bool iUtf8)
{
    return iUtf8 ? QString::fromUtf8(iNazov) : DekodujText(iNazov);
}

// The ZIP64 extra field replaces those of the 32-bit values that are all ones, in this order.
void citajZip64(const TBajty& iB, qint64 iOd, qint64 iDlzka, TZipPolozka& ioPolozka, bool iVelkost, bool iKomp,
                bool iPosun)
{
    // Walks the extra fields (id, length, data) to the first with id 1. Only the saturated values
    // are present there, packed in the order size, compressed size, offset: with just the offset
    // saturated, its 8 bytes come first.
    qint64 p = iOd;
    const qint64 koniec = iOd + iDlzka;
    while (p + 4 <= koniec) {
        const quint16 id = iB.U16(p);
        const quint16 dlzka = iB.U16(p + 2);
        qint64 q = p + 4;
        if (q + dlzka > koniec) poskodeny(QStringLiteral("rozšírenie položky"));
        if (id == 0x0001) {
            const auto citaj = [&](bool iTreba, qint64& oHodnota) {
                if (!iTreba) return;
                if (q + 8 > p + 4 + dlzka) poskodeny(QStringLiteral("rozšírenie ZIP64"));
                const quint64 v = iB.Cislo(q, 8);
                // Values kept in qint64 must fit its positive range.
                if (v > quint64(LLONG_MAX)) poskodeny(QStringLiteral("rozšírenie ZIP64"));
                oHodnota = qint64(v);
                q += 8;
            };
            citaj(iVelkost, ioPolozka.Velkost);
            citaj(iKomp, ioPolozka.Komprimovana);
            citaj(iPosun, ioPolozka.Posun);
            return;
        }
        p += 4 + dlzka;
    }
    // A saturated value with no ZIP64 field to replace it leaves the entry unreadable.
    if (iVelkost || iKomp || iPosun) poskodeny(QStringLiteral("chýba rozšírenie ZIP64"));
}

} // namespace

TZipCitac::TZipCitac(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet) : FData(iData), FRozpocet(ioRozpocet)
{
    const TBajty b(iData);
    const qint64 n = iData.size();
    // An empty archive is a bare end record, hence both signatures at offset 0.
    if (n < DlzkaKonca || (b.U32(0) != PodpisLokalnej && b.U32(0) != PodpisKonca))
        throw EDokument(QStringLiteral("Súbor nie je archív ZIP."));
    qint64 koniec = -1;
    // Scans backward from the last place the record fits, at most a whole comment further. It
    // takes the last signature whose declared comment still fits inside the data.
    for (qint64 p = n - DlzkaKonca; p >= 0 && p >= n - DlzkaKonca - NajdlhsiKomentar; --p)
        if (b.U32(p) == PodpisKonca && p + DlzkaKonca + b.U16(p + 20) <= n) {
            koniec = p;
            break;
        }
    if (koniec < 0) poskodeny(QStringLiteral("chýba koniec adresára"));
    // End-record fields: entry count at +10, directory size at +12, directory offset at +16.
    quint64 pocet = b.U16(koniec + 10);
    quint64 adresar = b.U32(koniec + 16);
    quint64 velkostAdresara = b.U32(koniec + 12);
    // The ZIP64 locator is 20 bytes placed directly before the end record; its 8-byte pointer to
    // the ZIP64 record sits at its own +8, that is koniec − 12.
    if ((pocet == 0xFFFF || adresar == 0xFFFFFFFF || velkostAdresara == 0xFFFFFFFF) && koniec >= 20
        && b.U32(koniec - 20) == PodpisLokatora64) {
        const quint64 p64 = b.Cislo(koniec - 12, 8);
        if (p64 > quint64(n) || b.U32(qint64(p64)) != PodpisKonca64) poskodeny(QStringLiteral("koniec ZIP64"));
        pocet = b.Cislo(qint64(p64) + 32, 8);
        velkostAdresara = b.Cislo(qint64(p64) + 40, 8);
        adresar = b.Cislo(qint64(p64) + 48, 8);
    }
    // The count limit is checked before the count is used to reserve memory.
    if (pocet > quint64(FRozpocet.Limity().PoloziekKontajnera))
        throw EDokument(QStringLiteral("Archív má viac ako %1 súborov.").arg(FRozpocet.Limity().PoloziekKontajnera));
    // The directory must lie inside the data; the size is compared with the room left to avoid
    // overflow.
    if (adresar > quint64(n) || velkostAdresara > quint64(n) - adresar) poskodeny(QStringLiteral("adresár"));
    // Each directory record takes at least 46 bytes: a count the directory cannot hold is a lie.
    if (pocet * 46 > velkostAdresara) poskodeny(QStringLiteral("počet položiek"));
    FPolozky.reserve(qsizetype(pocet));
    qint64 p = qint64(adresar);
    for (quint64 i = 0; i < pocet; ++i) {
        if (b.U32(p) != PodpisAdresara) poskodeny(QStringLiteral("záznam adresára"));
        TZipPolozka z;
        const quint16 priznaky = b.U16(p + 8);
        // Bit 0 of the flags marks encryption; Citaj refuses such entries.
        z.Zasifrovana = priznaky & 1;
        z.Metoda = b.U16(p + 10);
        z.Crc = b.U32(p + 16);
        z.Komprimovana = b.U32(p + 20);
        z.Velkost = b.U32(p + 24);
        const quint16 dlzkaNazvu = b.U16(p + 28);
        const quint16 dlzkaRozsirenia = b.U16(p + 30);
        const quint16 dlzkaKomentara = b.U16(p + 32);
        z.Posun = b.U32(p + 42);
        z.Nazov = nazovPolozky(b.Kus(p + 46, dlzkaNazvu), priznaky & 0x800);
        // A 32-bit value of all ones means the real value is in the ZIP64 extra field.
        const bool v64 = z.Velkost == 0xFFFFFFFF, k64 = z.Komprimovana == 0xFFFFFFFF, p64 = z.Posun == 0xFFFFFFFF;
        citajZip64(b, p + 46 + dlzkaNazvu, dlzkaRozsirenia, z, v64, k64, p64);
        FPolozky.append(std::move(z));
        // Records vary in length: 46 fixed bytes plus name, extra field and comment.
        p += 46 + dlzkaNazvu + dlzkaRozsirenia + dlzkaKomentara;
    }
}

int TZipCitac::Najdi(QStringView iNazov) const
{
    // Exact, case-sensitive match; with duplicate names the first in directory order wins.
    for (qsizetype i = 0; i < FPolozky.size(); ++i)
        if (FPolozky[i].Nazov == iNazov) return int(i);
    return -1;
}

QByteArray TZipCitac::CitajAk(QStringView iNazov)
{
    const int i = Najdi(iNazov);
    // An absent name gives an empty array, the same as an empty entry.
    return i < 0 ? QByteArray() : Citaj(i);
}

QByteArray TZipCitac::Citaj(int iIndex)
{
    const TZipPolozka& z = FPolozky.at(iIndex);
    const TBajty b(FData);
    if (z.Zasifrovana) throw EDokument(QStringLiteral("Súbor %1 v archíve je zašifrovaný.").arg(z.Nazov));
    if (b.U32(z.Posun) != PodpisLokalnej) poskodeny(z.Nazov);
    // Sizes come from the directory record; the local header gives only its name and extra lengths
    // at +26 and +28 past its 30 fixed bytes.
    const qint64 zaciatok = z.Posun + 30 + b.U16(z.Posun + 26) + b.U16(z.Posun + 28);
    const QByteArrayView vstup = b.Kus(zaciatok, z.Komprimovana);
    QByteArray vysledok;
    if (z.Metoda == 0) {
        if (z.Velkost != z.Komprimovana) poskodeny(z.Nazov);
        // Rozbal is called before any copy or allocation.
        FRozpocet.Rozbal(z.Velkost, z.Nazov);
        vysledok = vstup.toByteArray();
    } else if (z.Metoda == 8) {
        // Example: 1000 compressed bytes may declare at most 1032 × 1000 + 1024 = 1,033,024.
        if (z.Velkost > NajvacsiPomer * z.Komprimovana + 1024) poskodeny(z.Nazov);
        FRozpocet.Rozbal(z.Velkost, z.Nazov);
        try {
            // The output is sized once to the declared size, and inflate writes straight into it.
            vysledok.resize(z.Velkost);
        } catch (const std::bad_alloc&) {
            throw EDokument(QStringLiteral("Súbor %1 v archíve sa nezmestí do pamäte.").arg(z.Nazov));
        }
        z_stream s{};
        // Negative window bits select raw deflate, with no zlib header or trailer.
        if (inflateInit2(&s, -MAX_WBITS) != Z_OK) poskodeny(z.Nazov);
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(vstup.data()));
        s.next_out = reinterpret_cast<Bytef*>(vysledok.data());
        qint64 zostavaVstup = vstup.size(), zostavaVystup = z.Velkost;
        int rc = Z_OK;
        // One byte of room past the declared size: a stream that fills it holds more than it says.
        char navyse = 0;
        bool vNavyse = false;
        // avail_in and avail_out are uInt, so input and output are handed over in pieces of at
        // most UINT_MAX.
        while (rc == Z_OK) {
            if (s.avail_in == 0 && zostavaVstup > 0) {
                s.avail_in = uInt(std::min<qint64>(zostavaVstup, UINT_MAX));
                zostavaVstup -= s.avail_in;
            }
            if (s.avail_out == 0) {
                if (zostavaVystup > 0) {
                    s.avail_out = uInt(std::min<qint64>(zostavaVystup, UINT_MAX));
                    zostavaVystup -= s.avail_out;
                } else if (!vNavyse) {
                    vNavyse = true;
                    s.next_out = reinterpret_cast<Bytef*>(&navyse);
                    s.avail_out = 1;
                } else {
                    break;
                }
            }
            rc = inflate(&s, Z_NO_FLUSH);
            // Buffer error with all input consumed: the stream is cut short, rc is not
            // Z_STREAM_END, and the entry counts as damaged.
            if (rc == Z_BUF_ERROR && s.avail_in == 0 && zostavaVstup == 0) break;
            // Buffer error with full output only means inflate wants more room; the loop goes on
            // to offer the spare byte.
            if (rc == Z_BUF_ERROR && s.avail_out == 0) rc = Z_OK;
        }
        const bool koniecPrudu = rc == Z_STREAM_END;
        const bool navyseZapisane = vNavyse && s.avail_out == 0;
        const uLong vyrobene = s.total_out;
        inflateEnd(&s);
        // The stream must end, leave the spare byte unwritten and produce exactly the declared
        // size.
        if (!koniecPrudu || navyseZapisane || qint64(vyrobene) != z.Velkost) poskodeny(z.Nazov);
    } else {
        throw EDokument(
            QStringLiteral("Súbor %1 v archíve používa nepodporovanú kompresiu (%2).").arg(z.Nazov).arg(z.Metoda));
    }
    // The CRC is checked over the result for both methods.
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(vysledok.constData()), size_t(vysledok.size()));
    if (quint32(crc) != z.Crc) poskodeny(z.Nazov);
    return vysledok;
}
