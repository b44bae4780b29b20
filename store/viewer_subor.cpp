#include "store/viewer_subor.h"
#include "store/prilohy.h"
#include "transfer/utf8.h"

#include <QStringDecoder>

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <utility>

namespace {

constexpr qsizetype NajdlhsiText = 1024;

// Windows-1250 (Central European) from 80 hex up; the five unassigned bytes keep their own value.
constexpr std::array<char16_t, 128> Cp1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

bool jeRiadiaci(unsigned char b)
{
    return b < 9 || (b >= 14 && b <= 31);
}

QString zCp1250(const QByteArray& iData)
{
    QString text(iData.size(), Qt::Uninitialized);
    QChar* ciel = text.data();
    for (const char c : iData) {
        const auto b = static_cast<unsigned char>(c);
        *ciel++ = QChar(b < 0x80 ? char16_t(b) : Cp1250[b - 0x80]);
    }
    return text;
}

// The last few contents inflated, by file number: opening, saving and typing one file asks for it
// several times in a row. Entries of files that are gone are never asked for again and age out.
class TRozbalene {
public:
    QByteArray Daj(quint64 iCislo, const TOverenyObsah& iObsah)
    {
        {
            std::lock_guard zamok(FZamok);
            for (auto it = FZoznam.begin(); it != FZoznam.end(); ++it)
                if (it->first == iCislo) {
                    FZoznam.splice(FZoznam.begin(), FZoznam, it);
                    return it->second;
                }
        }
        QByteArray data = RozbalenyObsah(iObsah);
        std::lock_guard zamok(FZamok);
        FZoznam.emplace_front(iCislo, data);
        qint64 spolu = 0;
        for (auto it = FZoznam.begin(); it != FZoznam.end();) {
            spolu += it->second.size();
            if (it != FZoznam.begin()
                && (spolu > NajviacBajtov || std::distance(FZoznam.begin(), it) >= NajviacSuborov))
                it = FZoznam.erase(it);
            else ++it;
        }
        return data;
    }

private:
    static constexpr qint64 NajviacBajtov = qint64(256) << 20;
    static constexpr long NajviacSuborov = 4;
    std::mutex FZamok;
    std::list<std::pair<quint64, QByteArray>> FZoznam;
};

TRozbalene& rozbalene()
{
    static TRozbalene r;
    return r;
}

std::atomic<quint64> DalsieCislo{1};

} // namespace

TViewerSubor::TViewerSubor() : FCislo(DalsieCislo++)
{}

void TViewerSubor::NastavData(QByteArray iData)
{
    FObsah.Velkost = iData.size();
    FObsah.Ulozene = std::move(iData);
    FObsah.Gzip = false;
    FCislo = DalsieCislo++;
}

void TViewerSubor::NastavObsah(TOverenyObsah iObsah)
{
    FObsah = std::move(iObsah);
    FCislo = DalsieCislo++;
}

QByteArray TViewerSubor::Data() const
{
    return FObsah.Gzip ? rozbalene().Daj(FCislo, FObsah) : FObsah.Ulozene;
}

bool TViewerSubor::JeText() const
{
    if (Velkost() == 0 || Velkost() > NajdlhsiText) return false;
    const QByteArray data = Data();
    for (const char c : data)
        if (jeRiadiaci(static_cast<unsigned char>(c))) return false;
    return PriponaPodlaObsahu(data).isEmpty();
}

QString TViewerSubor::AkoText() const
{
    const QByteArray data = Data();
    if (!JeStrukturneUtf8(std::string_view(data.constData(), std::size_t(data.size())))) return zCp1250(data);
    // A byte-order mark is content like any other character here, not something to drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(data);
}
