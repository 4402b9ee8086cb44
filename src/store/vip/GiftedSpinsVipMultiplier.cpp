#include "store/vip/GiftedSpinsVipMultiplier.h"

#include "core/json/JSON.h"
#include "features/inbox/InboxItem.h"
#include "features/promotions/MOTDFramework.h"
#include "services/experiments/ExperimentWrapper.h"

namespace casino {

bool GiftedSpinsVipMultiplier::isActive()
{
    return ExperimentWrapper::GiftedSpinsVipMultiplier::isInExperiment();
}

void GiftedSpinsVipMultiplier::giftGrantCallback(Shared<JSON> response)
{
    const auto item = makeShared<InboxItem>();
    item->slotsGameKey = freeSpinGame;
    // The outcome is shaped as a spin that won the bonus; the bonus, with its name, is among its outcomes.
    const List<Shared<JSON>> outcomes = response ? response->getJsonArray("outcomes") : List<Shared<JSON>>();
    item->bonusGameKey = outcomes.empty() || !outcomes[0] ? std::string() : outcomes[0]->getString("bonus_game");
    item->eventId = response ? response->getString("event") : std::string();
    item->bonusGameType = "gifting";
    item->outcomeJSON = response;
    MOTDFramework::queueCallToAction(item);
}

} // namespace casino
