#pragma once
// The walk that keeps only what is near the player active: every registry
// entry whose object is gone is dropped, every other one is switched on when
// its squared distance to the player is below the threshold and off otherwise.
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Utils.h"

namespace dw {

/// Walks `entries` in order. `positionOf(T&)` gives an entry's position and
/// `setActive(T&, bool)` applies the decision. A missing entry is removed, with
/// `missingWarning` logged when it is not empty. Entries appended by `setActive`
/// (an object registering itself when enabled) are kept and not visited.
/// Returns the number removed.
template <typename T, typename PositionFn, typename SetActiveFn>
int ApplyActivationByDistance(std::vector<ObjectRef<T>>& entries, Vec2 player, float sqrThreshold,
                              PositionFn&& positionOf, SetActiveFn&& setActive, Log& log,
                              std::string_view missingWarning = {}) {
    // One pass that compacts in place, so removing many entries stays linear.
    const std::size_t count = entries.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        T* target = entries[i].Get();
        if (!target) {
            if (!missingWarning.empty()) log.Warning(std::string(missingWarning));
            continue;
        }
        setActive(*target, Utils::DistanceSqr(player, positionOf(*target)) < sqrThreshold);
        if (kept != i) entries[kept] = entries[i];
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept),
                  entries.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<int>(count - kept);
}

}  // namespace dw
