/*
 * Tracks the time window of a perk event and the buffs that buy page packages bring. init builds
 * the window from the experiment, and until then the queries answer false or 0. If the window is
 * open at init, a delegate is registered that opens BuyPagePerkMOTD when a perk's buff is
 * deactivated.
 */
#include "store/sales/BuyPagePerk.h"

#include "core/time/GameTimerRange.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "platform/base/Format.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/buffs/Buff.h"
#include "store/buffs/BuffDef.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BuyPagePerkMOTD.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(BuyPagePerk);

void BuyPagePerk::init()
{
    using Booster = ExperimentWrapper::BuyPageBooster;
    Booster::init();
    timerRange =
        makeShared<GameTimerRange>(Booster::startTimeInSecs(), Booster::endTimeInSecs(), Booster::isInExperiment());
    if (isActive())
        registerPerkDeactiveDelegate();
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->topJXT)
        overlay->topJXT->updatePerksUI();
}

bool BuyPagePerk::isActive()
{
    return timerRange && timerRange->isActive();
}

int64_t BuyPagePerk::timeRemaining()
{
    return timerRange ? timerRange->timeRemaining() : 0;
}

// Rows without a perk and perks without a known BuffDef are skipped, so the list can be shorter
// than the package list, or empty when there is no buy page action.
List<std::string> BuyPagePerk::findPerkBuffDefKeyNames()
{
    List<std::string> keys;
    const Shared<BRAQAction> action = BRAQAction::findBuyCreditsDialog();
    if (!action)
        return keys;
    for (const auto& row : action->newCreditPackages) {
        if (row->perkPackage.empty())
            continue;
        if (const Shared<BuffDef> definition = BuffDef::find(row->perkPackage, false))
            keys.push_back(definition->keyName);
    }
    return keys;
}

bool BuyPagePerk::isInUse()
{
    if (!isActive())
        return false;
    const List<std::string> keys = findPerkBuffDefKeyNames();
    if (keys.empty())
        return false;
    // Only the first perk in package order is checked, as in isActiveAndBest.
    return BuffDef::isActivated(keys.front());
}

bool BuyPagePerk::isActiveAndBest()
{
    if (!isActive())
        return false;
    const List<std::string> keys = findPerkBuffDefKeyNames();
    return !keys.empty() && BuffDef::find(keys.front(), true) != nullptr;
}

void BuyPagePerk::registerPerkDeactiveDelegate()
{
    Buff::registerDeactivateDelegate(&BuyPagePerk::onDeactivateDelegate);
}

void BuyPagePerk::onDeactivateDelegate(Shared<BuffDef> buffDef)
{
    if (!buffDef)
        return;
    // A buff that no current package names is not a perk, so it opens no dialog.
    const List<std::string> keys = findPerkBuffDefKeyNames();
    if (std::find(keys.begin(), keys.end(), buffDef->keyName) == keys.end())
        return;
    Buff::log("Perk deactivated {0}", buffDef->keyName);
    // Registers again so that the end of the next perk is reported too.
    registerPerkDeactiveDelegate();
    BuyPagePerkMOTD::showDialog(true, "");
}

void BuyPagePerk::resetStaticClassData()
{
    timerRange = nullptr;
}

} // namespace casino
