/*
 * Answers questions about the credit values of a round by reading the picks and the reveals
 * together, with a list that is absent counting as empty. Nothing is cached, since an entry's
 * credits can change with the variant that is playing.
 */
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"

#include <algorithm>

namespace casino {

ModularChallengeGameOutcomeRound::ModularChallengeGameOutcomeRound(Entries entries, Entries reveals)
{
    this->entries = std::move(entries);
    this->reveals = std::move(reveals);
}

int64_t ModularChallengeGameOutcomeRound::getHighestPossibleCreditValue() const
{
    int64_t highest = 0;
    for (const Queue* list : {&entries, &reveals}) {
        for (const Shared<ModularChallengeGameOutcomeEntry>& entry : list->value_or(Entries{}))
            highest = std::max(highest, entry->credits());
    }
    return highest;
}

int ModularChallengeGameOutcomeRound::getRankIndexForCreditValue(int64_t creditValue) const
{
    List<int64_t> values;
    for (const Queue* list : {&entries, &reveals}) {
        for (const Shared<ModularChallengeGameOutcomeEntry>& entry : list->value_or(Entries{}))
            values.push_back(entry->credits());
    }
    // Sorting puts equal values side by side, which std::unique needs. Credits of 500, 100, 500
    // and 200 become 100, 200, 500, so 500 ranks 2 and 300 gives -1.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    const auto found = std::find(values.begin(), values.end(), creditValue);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

} // namespace casino
