// The unique-key index on "JEDIN": a flat id map, built on first use and extended by the rows appended
// since. The first row holding a key keeps it.
#include "dataset/mem_table.h"
#include "transfer/chyby.h"

void TMemTable::extendKeyIndex() const
{
    // A first build makes room for every row at once instead of growing step by step.
    if (FKeyRows == 0) FKeys = TMapaJedin(std::size_t(FRows));
    const TField& key = *FFields[std::size_t(FJedinField)];
    for (int r = FKeyRows; r < FRows; ++r) {
        if (key.IsNullAt(r)) continue;
        try {
            FKeys.Vloz(key.AsLargeIntAt(r), r);
        } catch (const EKalden&) {
            // a text key that is not a number cannot be asked for
        }
    }
    FKeyRows = FRows;
}

int TMemTable::FindKey(qint64 jedin) const
{
    if (FJedinField < 0) return -1;
    // Readers of a table that no longer changes may come from several threads: the first brings the
    // index up to date, the others wait for it; after that a lookup takes no lock.
    if (!FKeyReady.load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> zamok(FKeyLock);
        if (!FKeyReady.load(std::memory_order_relaxed)) {
            if (FKeyDirty) {
                FKeys = TMapaJedin(0);
                FKeyRows = 0;
                FKeyDirty = false;
            }
            if (FKeyRows < FRows) extendKeyIndex();
            FKeyReady.store(true, std::memory_order_release);
        }
    }
    return FKeys.Najdi(jedin);
}

int TMemTable::KeyCount() const
{
    FindKey(0); // brings the index up to date
    return int(FKeys.Pocet());
}
