#include "bonus/wheel/CharacterWheelPools.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "core/json/JSON.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressivePools.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

List<int64_t> CharacterWheelPools::amounts(const List<std::string>& basePayoutPaytables)
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const int64_t bet = baseGame ? baseGame->multiplier() : 1;
    const List<Shared<JSON>> pools =
        baseGame && baseGame->slotGameData ? baseGame->slotGameData->progressivePools : List<Shared<JSON>>();
    const Shared<ProgressivePools> playerPools = SlotsPlayer::instance()->progressivePools;
    List<int64_t> amounts;
    for (int j = 0; j < basePayoutPaytables.count(); ++j) {
        if (!pools.empty()) {
            const std::string keyName = pools.hasIndex(j) ? pools[j]->getString("key_name", "") : "";
            amounts.push_back(playerPools ? playerPools->getPoolCredits(keyName, bet, false) : 0);
            continue;
        }
        amounts.push_back(BonusGamePaytable::getBasePayoutCreditsForPaytable("pickem", basePayoutPaytables[j], "1", -1)
            * bet * GameState::baseWagerMultiplier());
    }
    return amounts;
}

int64_t CharacterWheelPools::creditsOf(const PickemPick& pick)
{
    return pick.credits * BonusGameManager::instance()->currentMultiplier;
}

void CharacterWheelPools::payPicksAsTheyAre()
{
    BonusGamePresenter::instance()->useMultiplier = false;
}

} // namespace casino
