/*
 * Keeps the content of one embedded file and hands it out as bytes or as text. Compressed content
 * is inflated on each request through one process-wide cache of recent results, keyed by a number
 * that each file draws from a shared atomic counter. Setting new bytes or new content draws a
 * fresh number, so entries cached under the old one are never matched again. JeText and AkoText
 * both read through Data, so they go through the same cache.
 */
#include "store/viewer_subor.h"
#include "store/prilohy.h"
#include "transfer/kodovanie_1250.h"
#include "transfer/utf8.h"

#include <QStringDecoder>

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <utility>

namespace {

// Upper bound used by JeText: content longer than this is never treated as text.
constexpr qsizetype NajdlhsiText = 1024;

bool jeRiadiaci(unsigned char b)
{
    // TAB through CR (9 to 13) and every byte from 32 up pass; for example 0x0A passes and 0x1B
    // does not.
    return b < 9 || (b >= 14 && b <= 31);
}

QString zCp1250(const QByteArray& iData)
{
    // One QChar per byte: bytes below 0x80 map to themselves, and the others index the table from
    // b - 0x80, so 0x80 reads entry 0.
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
    // A hit is moved to the front, so the list runs from most to least recently used. On a miss,
    // the content is inflated with the lock released, so other lookups are not held up meanwhile.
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
        // The front entry is always kept, even if it alone is over the byte limit. Any later entry
        // is dropped once the running total passes NajviacBajtov or its position reaches
        // NajviacSuborov. For example, with three entries of 100 MiB each, the total reaches 300
        // MiB at the third, so the third is erased.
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

// Starts at 1 and is shared by all files.
std::atomic<quint64> DalsieCislo{1};

} // namespace

TViewerSubor::TViewerSubor() : FCislo(DalsieCislo++)
{}

void TViewerSubor::NastavData(QByteArray iData)
{
    FObsah.Velkost = iData.size();
    FObsah.Ulozene = std::move(iData);
    FObsah.Gzip = false;
    // A new number, so the cache never returns the previous content for this file.
    FCislo = DalsieCislo++;
}

void TViewerSubor::NastavObsah(TOverenyObsah iObsah)
{
    FObsah = std::move(iObsah);
    FCislo = DalsieCislo++;
}

QByteArray TViewerSubor::Data() const
{
    // Uncompressed content is returned as stored, without touching the cache.
    return FObsah.Gzip ? rozbalene().Daj(FCislo, FObsah) : FObsah.Ulozene;
}

bool TViewerSubor::JeText() const
{
    // Velkost is checked before Data, so a file that is empty or too long is never inflated just
    // to be rejected.
    if (Velkost() == 0 || Velkost() > NajdlhsiText) return false;
    const QByteArray data = Data();
    for (const char c : data)
        if (jeRiadiaci(static_cast<unsigned char>(c))) return false;
    // Content that PriponaPodlaObsahu recognises as a file type is not text, even when every byte
    // passes.
    return PriponaPodlaObsahu(data).isEmpty();
}

QString TViewerSubor::AkoText() const
{
    const QByteArray data = Data();
    // Anything that is not structurally UTF-8 falls back to Windows-1250, so every input yields
    // some text.
    if (!JeStrukturneUtf8(std::string_view(data.constData(), std::size_t(data.size())))) return zCp1250(data);
    // A byte-order mark is content like any other character here, not something to drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(data);
}
