/*
 * Decides whether each of six message-of-the-day dialogs may appear, explains why one is held
 * back, and opens it. The gates are experiment checks, and one of them also looks at the player's
 * terms-of-service flag. The three steps share no stored state here: shouldShow() is evaluated
 * afresh on each call, noShowReason() adds to the base class's text, and show() does not check the
 * gate again, so callers need to ask shouldShow() first.
 */
#include "features/promotions/motd/MOTDKinds.h"

#include "app/player/SlotsPlayer.h"
#include "features/dailybonus/notices/SuperStreakMotd.h"
#include "features/promotions/motd/MOTDDialog.h"
#include "features/tournaments/TournamentsMOTD.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/charms/CharmAnnounceDialog.h"
#include "store/sales/RainyDayMaintenanceMOTD.h"
#include "store/vip/DeluxeGamesMOTD.h"

namespace casino {

bool MOTDDialogDataDeluxeGames::shouldShow() const
{
    return ExperimentWrapper::DeluxeGames::isInExperiment();
}

std::string MOTDDialogDataDeluxeGames::noShowReason() const
{
    // The parentheses matter: + binds tighter than ?:, so without them the whole sum would become
    // the condition.
    return MOTDDialogData::noShowReason() + (shouldShow() ? "" : "Not in DeluxeGames experiment.\n");
}

void MOTDDialogDataDeluxeGames::show()
{
    DeluxeGamesMOTD::showDialog(keyName);
}

bool MOTDDialogDataSuperStreak::shouldShow() const
{
    return ExperimentWrapper::SuperStreak::isInExperiment();
}

std::string MOTDDialogDataSuperStreak::noShowReason() const
{
    return MOTDDialogData::noShowReason() + (shouldShow() ? "" : "Not in SuperStreak experiment.\n");
}

void MOTDDialogDataSuperStreak::show()
{
    SuperStreakMotd::showDialog(keyName);
}

bool MOTDDialogDataTournaments::shouldShow() const
{
    return ExperimentWrapper::Tournaments::isInExperiment();
}

std::string MOTDDialogDataTournaments::noShowReason() const
{
    return MOTDDialogData::noShowReason() + (shouldShow() ? "" : "Not in Tournaments experiment.\n");
}

void MOTDDialogDataTournaments::show()
{
    TournamentsMOTD::showDialog(keyName);
}

bool MOTDDialogDataCharmAnnounce::shouldShow() const
{
    return ExperimentWrapper::DelayedCharmRedemption::isInExperiment();
}

std::string MOTDDialogDataCharmAnnounce::noShowReason() const
{
    return MOTDDialogData::noShowReason() + (shouldShow() ? "" : "Not in DelayedCharmRedemption experiment.\n");
}

void MOTDDialogDataCharmAnnounce::show()
{
    CharmAnnounceDialog::showDialog(keyName, false);
}

bool MOTDDialogDataRainyDayMaintenance::shouldShow() const
{
    return ExperimentWrapper::RainyDay::shouldShowMaintenance();
}

std::string MOTDDialogDataRainyDayMaintenance::noShowReason() const
{
    // Only the base text is returned, so a refusal by shouldShowMaintenance() leaves no specific
    // trace here.
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataRainyDayMaintenance::show()
{
    RainyDayMaintenanceMOTD::showDialog(keyName);
}

bool MOTDDialogDataTOSUpdate::shouldShow() const
{
    // Both halves must hold: a player who has accepted the terms is not asked again, even while in
    // the experiment.
    return ExperimentWrapper::UpdatedTOS::isInExperiment() && !SlotsPlayer::instance()->didAcceptTOS;
}

std::string MOTDDialogDataTOSUpdate::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataTOSUpdate::show()
{
    MOTDDialog::showDialog(Shared<MOTDDialogData>(this));
    // Counted on each show() call, after the dialog has been requested.
    StatsManager::Instance()->LogMileStone("tos_dialog_view", 1);
}

} // namespace casino
