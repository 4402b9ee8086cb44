#pragma once

// The small shapes of data that outcomes, reels and modules pass around.

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// A symbol's short name to the name that is shown in its place.
using ReplacementMap = OrderedMap<std::string, std::string>;

/// Reel index to row (from the bottom) to symbol name. An empty name means the symbol that already shows there.
using StickySymbolMap = OrderedMap<int, OrderedMap<int, std::string>>;

/// The symbol names of each reel, bottom first.
using SymbolMatrix = List<List<std::string>>;

/// The number (from 1) of a stopped reel to the "reel" and "position" on which it starts an anticipation.
using AnticipationTriggers = OrderedMap<int, OrderedMap<std::string, int>>;
using LayeredAnticipationTriggers = OrderedMap<int, AnticipationTriggers>;

/// A reel's number (from 1) to the name of the symbol that it landed.
using AnticipationSymbols = OrderedMap<int, std::string>;

} // namespace casino
