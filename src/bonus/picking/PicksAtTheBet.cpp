#include "bonus/picking/PicksAtTheBet.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"

#include <algorithm>

namespace casino {

int64_t PicksAtTheBet::amountOf(int64_t credits)
{
    // A bonus played without a bet behind it, as a scene on its own, has no multiplier yet (-1): it shows the credits.
    return credits * std::max<int64_t>(1, BonusGameManager::instance()->currentMultiplier);
}

void PicksAtTheBet::takeOverTheMultiplier()
{
    BonusGamePresenter::instance()->useMultiplier = false;
}

} // namespace casino
