/*
 * Keeps the fund as the server last described it and works out what buying it would pay.
 * processData overwrites the shared static state with each message and then tells the jar and the
 * top bar, so whatever they read is already current. The dialogs and the jar's tooltip read the
 * same statics.
 */
#include "store/sales/RainyDay.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/CustomPlayerData.h"
#include "core/json/JSON.h"
#include "dialogs/ToDoList.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopMVL.h"
#include "platform/base/Reset.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayJarOverlayButton.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_RESET(RainyDay);

bool RainyDay::isActive()
{
    if (ExperimentWrapper::RainyDay::shouldUseOldLogic())
        return isInBraqPersona;
    return ExperimentWrapper::RainyDay::isInExperiment();
}

bool RainyDay::shouldShow()
{
    return isActive() && credits > 0 && package;
}

void RainyDay::registerEventDelegates()
{
    Server::registerEventDelegate("rainy_day_data", &RainyDay::processData, true);
}

void RainyDay::processData(Shared<JSON> data)
{
    credits = data->getLong("current_credits");
    maxCredits = data->getLong("max_credits");
    // The percentage lives on the button's class, not its instance, so it is kept even while no
    // jar exists.
    RainyDayJarOverlayButton::meterPercent = data->getInt("meter_percent");

    const std::string packageKey = data->getString("rainy_day_package");
    const Shared<PurchasablePackage> found = PurchasablePackage::find(packageKey);
    if (!found)
        logWarning("Could not find Rainy Day package: " + packageKey);
    else if (found != package)
        logInfo("Setting Rainy Day package key: " + found->keyName);
    package = found;
    const std::string oldKey = data->getString("strike_out_package");
    oldPackage = oldKey.empty() ? nullptr : PurchasablePackage::find(oldKey);

    if (const Held<RainyDayJarOverlayButton> jar = RainyDayJarOverlayButton::instance()) {
        jar->refreshMeter();
        // The check is queued rather than run here, and it reads package, which therefore has to
        // be set above.
        ToDoList::addFunction({jar.get(), &RainyDayJarOverlayButton::checkThresholdCrossing});
    }
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->topMVL)
        overlay->topMVL->setRainyDayVisibility();
    CustomPlayerData::setValue("rainy_day_maintenance_has_showed", false);
}

void RainyDay::resetStaticClassData()
{
    isInBraqPersona = false;
    credits = 0;
    maxCredits = 0;
    package = nullptr;
    oldPackage = nullptr;
}

int64_t RainyDay::raisedBy(int64_t amount, int percent)
{
    // The product is taken in 128 bits because it can overflow 64 even when the result fits. An
    // amount of 333 raised by 10 gives 36630 / 100, so 366.
    return static_cast<int64_t>(static_cast<__int128>(amount) * (100 + percent) / 100);
}

int64_t RainyDay::vipRaisedCredits()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const Shared<VIPLevel> level = player ? VIPLevel::find(player->vipNewLevel) : nullptr;
    // With no player or no matching level the bonus is 0 and the fund comes back unchanged.
    return raisedBy(credits, level ? level->purchaseBonusPct : 0);
}

int64_t RainyDay::offeredCredits()
{
    // The event's share replaces the VIP bonus and is not added to it: a fund of 1,000 with 50
    // percent more pays 1,500 at any VIP level.
    if (RainyDayEvent::isActive())
        return RainyDayEvent::credits();
    return ExperimentWrapper::RainyDay::shouldUseOldLogic() ? credits : vipRaisedCredits();
}

} // namespace casino
