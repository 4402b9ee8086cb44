#pragma once

#include <string>

namespace casino {

/// How the pay table dialog and the challenges present one symbol of a game.
struct SymbolDisplayInfo {
    std::string keyName;
    std::string name;
    std::string description;
    bool isPaytableSymbol = true;
    bool isPaytableSpecial = false;
};

} // namespace casino
