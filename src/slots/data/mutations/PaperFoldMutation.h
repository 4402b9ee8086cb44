#pragma once

#include "slots/data/mutations/MutationBase.h"

namespace casino {

/// Wilds that fold over from one game of a multi-game to another, and large symbols that pop up in place.
class PaperFoldMutation : public MutationBase {
public:
    struct PaperFold {
        int fromGame = -1;
        int toGame = -1;
        int fromReelID = -1;
        int toReelID = -1;
        int rowID = -1;
    };

    struct BigSymbol {
        int gameLayer = -1;
        std::string symbolName;
        int reelID = -1;
        int rowID = -1;
        int size = -1;
    };

    explicit PaperFoldMutation(const Shared<JSON>& mutation);

    List<PaperFold> paperFolds;
    List<BigSymbol> bigSymbols;
};

} // namespace casino
