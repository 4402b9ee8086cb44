/*
 * Gates, explains and opens message-of-the-day dialogs whose availability is mostly decided by the
 * feature they advertise. shouldShow() asks that feature for its current state, noShowReason()
 * starts from the base class's text and in some kinds adds a line of its own, and show() hands
 * keyName to the feature's dialog. Nothing is cached between these calls, so a reason describes
 * the state when it is asked for, not when an earlier decision was made. The watch-to-earn kind is
 * the exception in that its show() also changes what its shouldShow() answers next.
 */
#include "features/promotions/motd/MOTDKinds.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "features/dailybonus/WatchToEarnFeatureMOTD.h"
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTD.h"
#include "features/levelup/LevelUpBonus.h"
#include "features/levelup/LevelUpBonusMotd.h"
#include "features/races/DailyRaceMOTD.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmMOTDDialog.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/mysterygift/SecretWheelStormMOTD.h"
#include "store/rewards/IncreaseMysteryGiftChanceMOTD.h"
#include "store/rewards/WatchToEarn.h"
#include "store/rewards/WatchToEarnAction.h"
#include "store/sales/BuyPagePerk.h"
#include "store/sales/BuyPagePerkMOTD.h"
#include "store/sales/CreditSweepstakes.h"
#include "store/sales/CreditSweepstakesMOTD.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayEventMOTD.h"
#include "store/sales/StarterDialog.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/LinkedVipProgramDialog.h"
#include "store/vip/VIPPhoneCollectDialog.h"

namespace casino {

namespace {

// Yields the reason only when the condition fails, so several checks can be chained with + and the
// ones that hold add nothing. The reason must not be null, because a std::string is built from it.
std::string unless(bool holds, const char* reason)
{
    return holds ? "" : reason;
}

} // namespace

bool MOTDDialogDataBuyPagePerk::shouldShow() const
{
    return BuyPagePerk::isActive();
}

std::string MOTDDialogDataBuyPagePerk::noShowReason() const
{
    // Adds nothing about the perk itself, so an inactive perk has to be looked up through
    // BuyPagePerk::isActive().
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataBuyPagePerk::show()
{
    // The key is the second argument here, unlike the other showDialog() calls in these kinds.
    BuyPagePerkMOTD::showDialog(false, keyName);
}

bool MOTDDialogDataCreditSweepstakes::shouldShow() const
{
    return CreditSweepstakes::isActive();
}

std::string MOTDDialogDataCreditSweepstakes::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataCreditSweepstakes::show()
{
    CreditSweepstakesMOTD::showDialog(keyName);
}

bool MOTDDialogDataCharms::shouldShow() const
{
    return Charm::isClientEnabled;
}

std::string MOTDDialogDataCharms::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataCharms::show()
{
    CharmMOTDDialog::showDialog(keyName);
}

bool MOTDDialogDataDailyRace::shouldShow() const
{
    // There is no condition at this level; whatever limits this dialog has to come from outside
    // this method.
    return true;
}

std::string MOTDDialogDataDailyRace::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataDailyRace::show()
{
    DailyRaceMOTD::showDialog(keyName);
}

bool MOTDDialogDataIncreaseMysteryGiftChance::shouldShow() const
{
    return MysteryGift::isIncreasedMysteryGiftChance();
}

std::string MOTDDialogDataIncreaseMysteryGiftChance::noShowReason() const
{
    // Reuses shouldShow() rather than repeating the condition, so the rule and its explanation
    // cannot drift apart when the rule changes.
    return MOTDDialogData::noShowReason() + unless(shouldShow(), "Increased mystery gift chance event isn't active.\n");
}

void MOTDDialogDataIncreaseMysteryGiftChance::show()
{
    IncreaseMysteryGiftChanceMOTD::showDialog(keyName);
}

bool MOTDDialogDataIncreaseBigSliceChance::shouldShow() const
{
    return MysteryGift::isIncreasedBigSliceChance();
}

std::string MOTDDialogDataIncreaseBigSliceChance::noShowReason() const
{
    return MOTDDialogData::noShowReason() + unless(shouldShow(), "Increased big slice chance event isn't active.\n");
}

void MOTDDialogDataIncreaseBigSliceChance::show()
{
    // The big slice event is announced by the secret wheel dialog, so a change to that dialog also
    // affects this kind.
    SecretWheelStormMOTD::showDialog(keyName);
}

bool MOTDDialogDataLevelUpBonusCoins::shouldShow() const
{
    return LevelUpBonus::isBonusActive();
}

std::string MOTDDialogDataLevelUpBonusCoins::noShowReason() const
{
    return MOTDDialogData::noShowReason() + unless(shouldShow(), "Level up bonus isn't active.\n");
}

void MOTDDialogDataLevelUpBonusCoins::show()
{
    LevelUpBonusMotd::showDialog(keyName);
}

bool MOTDDialogDataLinkedVIPProgram::shouldShow() const
{
    return LinkedVipProgram::isEligible();
}

std::string MOTDDialogDataLinkedVIPProgram::noShowReason() const
{
    return MOTDDialogData::noShowReason() + unless(shouldShow(), "Ineligible for Linked VIP program.\n");
}

void MOTDDialogDataLinkedVIPProgram::show()
{
    LinkedVipProgramDialog::showDialog(keyName);
}

bool MOTDDialogDataRainyDayEvent::shouldShow() const
{
    return RainyDayEvent::isActive();
}

std::string MOTDDialogDataRainyDayEvent::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataRainyDayEvent::show()
{
    RainyDayEventMOTD::showDialog(keyName);
}

bool MOTDDialogDataReducedDailyBonusTime::shouldShow() const
{
    return DailyBonusReducedTimeEvent::isActive();
}

std::string MOTDDialogDataReducedDailyBonusTime::noShowReason() const
{
    return MOTDDialogData::noShowReason() + unless(shouldShow(), "Reduced daily bonus time event isn't active.\n");
}

void MOTDDialogDataReducedDailyBonusTime::show()
{
    DailyBonusReducedTimeMOTD::showDialog(keyName);
}

bool MOTDDialogDataStarterDialog::shouldShow() const
{
    return StarterDialog::isActive();
}

std::string MOTDDialogDataStarterDialog::noShowReason() const
{
    // StarterDialog supplies its own explanation, which is appended without testing shouldShow().
    // Whatever that call returns is therefore reported, even while the dialog is active.
    return MOTDDialogData::noShowReason() + StarterDialog::notActiveReason();
}

void MOTDDialogDataStarterDialog::show()
{
    StarterDialog::showDialog(keyName);
}

bool MOTDDialogDataVIPPhone::shouldShow() const
{
    // Login data may not have arrived and may lack either nested object, so each step falls back
    // to null instead of dereferencing a missing parent.
    const Shared<JSON> player = Data::login ? Data::login->getJSON("player") : nullptr;
    const Shared<JSON> timestamps = player ? player->getJSON("my_timestamps") : nullptr;
    // Only the presence of TS_KEY counts, not its value. With no login data, no player object or
    // no timestamps, the player is treated as not yet having the stamp, and isActive() alone
    // decides. Once the key is there, the dialog stays hidden whatever isActive() says.
    return VIPPhoneCollectDialog::isActive() && (!timestamps || !timestamps->hasKey(TS_KEY));
}

std::string MOTDDialogDataVIPPhone::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataVIPPhone::show()
{
    VIPPhoneCollectDialog::showDialog(keyName);
}

bool MOTDDialogDataWatchToEarn::shouldShow() const
{
    // motdSeen is shared by the whole class, not held per dialog object, so one showing silences
    // every instance that asks while the flag is set.
    return WatchToEarn::isEnabled() && !WatchToEarn::motdSeen;
}

std::string MOTDDialogDataWatchToEarn::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataWatchToEarn::show()
{
    WatchToEarnFeatureMOTD::showDialog(keyName);
    // Closes the gate in shouldShow() straight away, without waiting for any result of the action
    // below. Dropping this line would let the dialog qualify again while the feature is enabled.
    WatchToEarn::motdSeen = true;
    WatchToEarnAction::markMotdSeen();
}

} // namespace casino
