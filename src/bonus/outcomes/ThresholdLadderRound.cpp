/*
 * Takes over both card lists, which the getters then shorten from the front.
 */
#include "bonus/outcomes/ThresholdLadderRound.h"

namespace casino {

ThresholdLadderRound::ThresholdLadderRound(List<int> pickedCards, List<int> revealedCards)
{
    picks = std::move(pickedCards);
    reveals = std::move(revealedCards);
}

} // namespace casino
