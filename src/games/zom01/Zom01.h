#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class SlotSymbol;

/// The zombie machine's base game: each time a win of a major symbol is shown, the symbols of that win rise in their
/// other look, and the next showing lays them back to rest.
class Zom01 : public SlotBaseGame {
public:
    static void describe(Description<Zom01>& type);

    void mutateSymbolOnOutcomeDisplay(const std::string& symbol) override;

    /// The symbols named `symbolName`, on the unbroken run of reels from the left that shows it or a "WD", switch
    /// look. The wilds stay as they are.
    void doMutations(const std::string& symbolName);
    /// `symbolName` becomes its other look, "-A", and that look becomes `symbolName` again; a symbol still busy is
    /// left.
    void doSymbolMutation(const Shared<SlotSymbol>& symbol, const std::string& symbolName);

    static constexpr const char* ALTERNATE_SUFFIX = "-A";
    static constexpr const char* WILD = "WD";
};

} // namespace casino
