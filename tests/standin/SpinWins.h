#pragma once

#include "standin/slots/Spin.h"

#include <algorithm>

namespace standin {

/// The win that carries the spin's bonus, or null for a spin that won none.
inline const Win* bonusWinOf(const Spin& spin)
{
    const auto won = std::ranges::find_if(spin.wins, [](const Win& win) { return !win.bonus.isNull(); });
    return won == spin.wins.end() ? nullptr : &*won;
}
/// A spin that is gone at the end of the call leaves nothing to point at.
const Win* bonusWinOf(const Spin&& spin) = delete;

/// The first mutation of that type in a free spin's outcome, or null.
inline const DataNode* mutationOf(const DataNode& freeSpin, const std::string& type)
{
    for (const DataNode& mutation : freeSpin["mutations"].items()) {
        if (mutation["type"].asString() == type)
            return &mutation;
    }
    return nullptr;
}

} // namespace standin
