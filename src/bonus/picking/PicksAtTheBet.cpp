#include "bonus/picking/PicksAtTheBet.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"

namespace casino {

int64_t PicksAtTheBet::amountOf(int64_t credits)
{
    return credits * BonusGameManager::instance()->currentMultiplier;
}

void PicksAtTheBet::takeOverTheMultiplier()
{
    BonusGamePresenter::instance()->useMultiplier = false;
}

} // namespace casino
