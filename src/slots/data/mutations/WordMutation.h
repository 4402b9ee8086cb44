#pragma once

#include "slots/data/mutations/MutationBase.h"

namespace casino {

/// One free spin of a word game: the word being spelled, its multipliers and what it paid.
class WordMutation : public MutationBase {
public:
    struct LetterMultiplier {
        int letterIndex = -1;
        int64_t multiplier = 0;
        /// Counted from 1, or -1.
        int reelID = -1;
    };

    struct WordMultiplier {
        int64_t multiplier = 0;
        int reelID = -1;
    };

    explicit WordMutation(const Shared<JSON>& mutation);

    OrderedMap<std::string, int64_t> letterScores;
    std::string currentWord;
    std::string nextWord;
    List<LetterMultiplier> letterMultipliers;
    List<WordMultiplier> wordMultipliers;
    /// At the bet of the bonus.
    int64_t creditsAwarded = 0;
};

} // namespace casino
