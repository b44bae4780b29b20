// Observers of a table and the counter that holds their notices back during bulk work.
#include "dataset/mem_table.h"

#include <algorithm>

void TMemTable::DisableControls()
{
    ++FDisabled;
}

void TMemTable::EnableControls()
{
    if (FDisabled == 0 || --FDisabled > 0) return;
    const bool reset = FPendingReset;
    const bool moved = FPendingMove;
    FPendingReset = FPendingMove = false;
    // A reset covers a move: observers re-read the current row with everything else.
    if (reset) notify(TChange::Reset, -1);
    else if (moved) notify(TChange::CurrentMoved, CurrentRow());
}

int TMemTable::AddObserver(TObserver observer)
{
    const int handle = FNextObserver++;
    FObservers.emplace_back(handle, std::move(observer));
    return handle;
}

void TMemTable::RemoveObserver(int handle)
{
    auto it = std::find_if(FObservers.begin(), FObservers.end(), [handle](const auto& o) { return o.first == handle; });
    if (it == FObservers.end()) return;
    if (FNotifying > 0) it->first = 0; // the list is being walked: drop it afterwards
    else FObservers.erase(it);
}

void TMemTable::notify(TChange change, int row)
{
    if (FDisabled > 0) {
        (change == TChange::CurrentMoved ? FPendingMove : FPendingReset) = true;
        return;
    }
    if (FObservers.empty()) return;
    ++FNotifying;
    for (std::size_t i = 0; i < FObservers.size(); ++i) {
        if (FObservers[i].first == 0) continue;
        // A copy: the observer may add observers, which can move the list.
        const TObserver observer = FObservers[i].second;
        observer(change, row);
    }
    if (--FNotifying == 0) std::erase_if(FObservers, [](const auto& o) { return o.first == 0; });
}
