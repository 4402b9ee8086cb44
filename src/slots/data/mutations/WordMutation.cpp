/*
 * Reads one free spin of a word game, with its words, letter scores, multipliers and win. The win
 * is multiplied by the bonus bet as it stands during construction, so a later change of bet
 * doesn't reach it.
 */
#include "slots/data/mutations/WordMutation.h"

#include "bonus/BonusBetMultiplier.h"
#include "core/json/JSON.h"

namespace casino {

namespace {

// Turns the server's reel 0 into 1. A missing reel must give -1, since the default of 0 would turn
// into reel 1.
int reelIDOf(const Shared<JSON>& entry)
{
    return entry->hasKey("reel") ? entry->getInt("reel", 0) + 1 : -1;
}

} // namespace

WordMutation::WordMutation(const Shared<JSON>& mutation)
    : MutationBase(mutation)
    , letterScores(mutation->getStringLongDict("letter_scores"))
    , currentWord(mutation->getString("first_word", ""))
    , nextWord(mutation->getString("next_word", ""))
    , creditsAwarded(mutation->getLong("credits_awarded", 0) * BonusBetMultiplier::current())
{
    // A spin that sends only a next word shows it as the current one, and nextWord ends up empty.
    if (currentWord.empty())
        std::swap(currentWord, nextWord);

    // The server spells both keys this way.
    for (const auto& entry : mutation->getJsonArray("letter_multpliers"))
        letterMultipliers.push_back(
            {entry->getInt("letter_index", -1), entry->getLong("multiplier", 0), reelIDOf(entry)});
    for (const auto& entry : mutation->getJsonArray("word_multpliers"))
        wordMultipliers.push_back({entry->getLong("multiplier", 0), reelIDOf(entry)});
}

} // namespace casino
