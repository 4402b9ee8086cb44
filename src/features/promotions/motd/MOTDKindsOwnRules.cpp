/*
 * Holds the message-of-the-day kinds whose gates combine several sources: experiments, lobby
 * games, player level, timers, live data and stored settings. shouldShow() evaluates the rule and
 * show() opens the dialog without repeating most of it, while the noShowReason() methods add to
 * the base text and often test the conditions one by one. Some kinds remember what was seen: the
 * race kind stores a counter in markSeen(), the unlock-all-games kind resets its cool-down inside
 * shouldShow(), and the double-free-spins kind caches its chosen game in the object. Calling those
 * methods is therefore not always free of side effects.
 */
#include "features/promotions/motd/MOTDKinds.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/Common.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/DailyChallengeMOTD.h"
#include "features/campaigns/DuvaVuVuMOTD.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/campaigns/RobustChallengesMOTD.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/dailybonus/notices/MultiProgressiveMOTD.h"
#include "features/levelup/JackpotUnlockGameMotd.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "features/levelup/SneakPreviewMOTD.h"
#include "features/levelup/UnlockAllGamesMotd.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/PathToRichesMOTD.h"
#include "features/quests/Quest.h"
#include "features/quests/RaceToRiches.h"
#include "features/quests/RaceToRichesMOTDDialog.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/base/Format.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/charms/CharmWithBuyMOTDDialog.h"
#include "store/mysterygift/SecretWheelNewFeatureMOTD.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/RainyDay.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayMOTD.h"
#include "store/vip/DoubleFreeSpinsMOTD.h"
#include "store/vip/EarlyAccessDialog.h"
#include "store/vip/GiftedSpinsVipMultiplier.h"
#include "store/vip/GiftedSpinsVipMultiplierMOTD.h"

namespace casino {

namespace {

// Used both for the last-day test of the race and to turn a cool-down given in days into seconds.
constexpr int SECONDS_PER_DAY = 86400;
// Written by markSeen() and read by shouldShow() of the race kind. Both must use the same key, or
// a seen race would keep qualifying.
constexpr const char* LAST_SEEN_QUEST_COUNTER = "lastSeenMOTDQuestCounter";
// Remembers the end time of the period last handled, which is how a new period is told from the
// current one.
constexpr const char* UNLOCK_ALL_GAMES_END_TIME = "unlockAllGamesEndTime";
constexpr const char* LAST_SHOWED_UNLOCK_ALL_GAMES = "lastShowedUnlockAllgamesMotdTime";

// Takes a std::string because some reasons are assembled with numbers. Both arguments are
// evaluated before the call, so a reason is built even when the condition holds, and any
// expression in it must be valid in either case.
std::string unless(bool holds, const std::string& reason)
{
    return holds ? "" : reason;
}

// True when the race is active and its quest has a day or less left. Because of the added second,
// 86400 seconds remaining still passes and 86401 does not. A missing quest or timer gives false,
// and the checks run in this order so that neither is dereferenced while null.
bool isRaceOnItsLastDay()
{
    return RaceToRiches::isActive() && Quest::activeQuest && Quest::activeQuest->timer
        && Quest::activeQuest->timer->timeRemaining() < SECONDS_PER_DAY + 1;
}

// Gives null when live data has not loaded, when the setting is absent or empty, or when no game
// is found for it. The caller sees one null for all of these; multiGameKey() exists for code that
// must tell them apart.
Shared<LobbyGame> multiProgressiveGame()
{
    const std::string key = Data::liveData ? Data::liveData->getString("CURRENT_MULTI_GAME", "") : "";
    return key.empty() ? nullptr : LobbyGame::find(key);
}

std::string multiGameKey()
{
    return Data::liveData ? Data::liveData->getString("CURRENT_MULTI_GAME", "") : "";
}

} // namespace

bool MOTDDialogDataBigSlice::shouldShow() const
{
    return ExperimentWrapper::BigSlice::isInExperiment() && LobbyGame::bigSliceGame;
}

std::string MOTDDialogDataBigSlice::noShowReason() const
{
    // The two conditions are tested separately instead of through shouldShow(), so both lines
    // appear when both fail.
    return MOTDDialogData::noShowReason()
        + unless(ExperimentWrapper::BigSlice::isInExperiment(), "Experiment is off.\n")
        + unless(static_cast<bool>(LobbyGame::bigSliceGame), "Big Slice game not set in lobby.");
}

void MOTDDialogDataBigSlice::show()
{
    SecretWheelNewFeatureMOTD::showDialog(keyName);
}

bool MOTDDialogDataGiftedSpinsVipMultiplier::shouldShow() const
{
    // Qualifies only while no timestamp value is present; any non-empty value blocks the dialog,
    // whatever it contains.
    return ExperimentWrapper::GiftedSpinsVipMultiplier::isInExperiment()
        && GiftedSpinsVipMultiplier::timestampValue.empty();
}

std::string MOTDDialogDataGiftedSpinsVipMultiplier::noShowReason() const
{
    return MOTDDialogData::noShowReason()
        + unless(ExperimentWrapper::GiftedSpinsVipMultiplier::isInExperiment(), "Experiment is Off.\n")
        + unless(GiftedSpinsVipMultiplier::timestampValue.empty(), "Timestamp is coming down from the server.\n");
}

void MOTDDialogDataGiftedSpinsVipMultiplier::show()
{
    GiftedSpinsVipMultiplierMOTD::showDialog(keyName);
}

bool MOTDDialogDataEarlyAccess::shouldShow() const
{
    const Shared<LobbyGame>& game = LobbyGame::vipEarlyAccessGame;
    // The null test comes first because the next check dereferences the game. The level limit is
    // inclusive: with a minimum of 3, level 3 passes and level 2 does not.
    return game && !game->isRecentEarlyAccessGame()
        && SlotsPlayer::instance()->vipNewLevel >= LoLa::earlyAccessMinLevel;
}

std::string MOTDDialogDataEarlyAccess::noShowReason() const
{
    std::string reason = MOTDDialogData::noShowReason();
    const Shared<LobbyGame>& game = LobbyGame::vipEarlyAccessGame;
    // The two game reasons exclude each other, since the second needs a game to ask. The level is
    // checked on its own below, so it can be reported together with either of them.
    if (!game)
        reason += "No early access game specified.\n";
    else if (game->isRecentEarlyAccessGame())
        reason += game->keyName + " is the recently seen early access game.\n";
    if (SlotsPlayer::instance()->vipNewLevel < LoLa::earlyAccessMinLevel)
        reason += "Not high enough level to get early access (" + std::to_string(LoLa::earlyAccessMinLevel) + ").\n";
    return reason;
}

void MOTDDialogDataEarlyAccess::show()
{
    EarlyAccessDialog::showDialog(keyName);
}

// The end time of the free-charm timer serves as the version of the offer. If the stored value is
// 500, a timer ending at 500 counts as viewed, while one ending at 900 qualifies again. The
// comparison is for inequality, not order, so an earlier end time also counts as a new offer.
bool MOTDDialogDataCharmWithBuy::shouldShow() const
{
    const Shared<BRAQAction> deal = BRAQAction::findBuyCreditsDialog();
    return deal && deal->isFreeCharmsActive() && deal->freeCharmTimer
        && deal->freeCharmTimer->endTimestamp != CustomPlayerData::getInt("charm_with_buy_viewed_motd_version", 0);
}

std::string MOTDDialogDataCharmWithBuy::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataCharmWithBuy::show()
{
    CharmWithBuyMOTDDialog::showDialog(keyName, false);
}

bool MOTDDialogDataJackpotUnlockGame::shouldShow() const
{
    // All three must hold: the experiment, an existing progressive that unlocks a game, and at
    // least one game to choose from. An empty list would leave the player nothing to pick.
    return ExperimentWrapper::JackpotUnlockGame::isInExperiment() && ProgressiveJackpot::doesGameUnlockProgressiveExist
        && !SelectGameUnlockDialog::gamesToDisplay.empty();
}

std::string MOTDDialogDataJackpotUnlockGame::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataJackpotUnlockGame::show()
{
    JackpotUnlockGameMotd::showDialog(keyName);
}

bool MOTDDialogDataMultiProgressive::shouldShow() const
{
    const Shared<LobbyGame> game = multiProgressiveGame();
    // Finding the game is not enough; live data may name one that isn't multiprogressive, and that
    // is refused too.
    return game && game->isMultiProgressive;
}

// Walks the same chain as shouldShow() but stops at the first broken link, because each step needs
// the one before: no key means no lookup, and no game means no flag to read. Only one specific
// reason is therefore added at a time.
std::string MOTDDialogDataMultiProgressive::noShowReason() const
{
    const std::string key = multiGameKey();
    std::string reason = MOTDDialogData::noShowReason();
    if (key.empty())
        return reason + "No LiveData value for CURRENT_MULTI_GAME specified.\n";
    const Shared<LobbyGame> game = LobbyGame::find(key);
    if (!game)
        return reason + "Game not found for CURRENT_MULTI_GAME LiveData value " + key + ".\n";
    if (!game->isMultiProgressive)
        return reason + "Game specified for CURRENT_MULTI_GAME LiveData value is not a multiprogressive game: " + key
            + ".\n";
    return reason;
}

void MOTDDialogDataMultiProgressive::show()
{
    MultiProgressiveMOTD::showDialog("");
}

bool MOTDDialogDataSneakPreview::shouldShow() const
{
    const Shared<LobbyGame>& game = LobbyGame::sneakPreviewGame;
    // The game is tested before its key is used, and the time range before it is asked whether it
    // is active, so an unset game or range simply gives false.
    return game && LobbyOption::activeGameOption(game->keyName) && ExperimentWrapper::SneakPreview::isInExperiment()
        && LoLa::sneakPreviewTimeRange && LoLa::sneakPreviewTimeRange->isActive();
}

std::string MOTDDialogDataSneakPreview::noShowReason() const
{
    const Shared<LobbyGame>& game = LobbyGame::sneakPreviewGame;
    // Unlike the && chain in shouldShow(), every unless() here is evaluated, so the game and the
    // time range are tested for null again inside their own conditions. With no game set, both the
    // missing-game and the not-visible lines appear.
    return MOTDDialogData::noShowReason() + unless(static_cast<bool>(game), "No sneak preview game is specified.\n")
        + unless(
            game && LobbyOption::activeGameOption(game->keyName), "Sneak preview game is not visible in a lobby.\n")
        + unless(ExperimentWrapper::SneakPreview::isInExperiment(), "Not in SneakPreview experiment.\n")
        + unless(LoLa::sneakPreviewTimeRange && LoLa::sneakPreviewTimeRange->isActive(),
            "Not in LoLa sneak preview time range.\n");
}

void MOTDDialogDataSneakPreview::show()
{
    SneakPreviewMOTD::showDialog("");
}

bool MOTDDialogDataPathToRiches::shouldShow() const
{
    return ExperimentWrapper::PathToRichesQuest::isInExperiment() && PathToRiches::isActive();
}

std::string MOTDDialogDataPathToRiches::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataPathToRiches::show()
{
    PathToRichesMOTD::showDialog(keyName, true);
}

// Shows once per quest reset. With a stored counter of 2 and a reset counter of 3 the dialog
// qualifies; after markSeen() stores 3, it stays away until the counter reaches 4. With nothing
// stored the default is 0, so a reset counter of 0 never qualifies.
bool MOTDDialogDataRaceToRiches::shouldShow() const
{
    return ExperimentWrapper::RaceToRichesQuest::isInExperiment() && RaceToRiches::isActive()
        && Settings::getInt(LAST_SEEN_QUEST_COUNTER, 0) < Quest::resetCounter;
}

void MOTDDialogDataRaceToRiches::show()
{
    RaceToRichesMOTDDialog::showDialog(keyName);
}

void MOTDDialogDataRaceToRiches::markSeen()
{
    MOTDDialogData::markSeen();
    // Stores the current counter rather than a plain flag, so the next reset makes the dialog
    // eligible again without any clean-up.
    Settings::setInt(LAST_SEEN_QUEST_COUNTER, Quest::resetCounter);
}

bool MOTDDialogDataRaceToRichesMap::shouldShow() const
{
    return isRaceOnItsLastDay();
}

std::string MOTDDialogDataRaceToRichesMap::noShowReason() const
{
    if (!RaceToRiches::isActive())
        return MOTDDialogData::noShowReason() + "Path to riches isn't active.\n";
    return MOTDDialogData::noShowReason()
        + unless(isRaceOnItsLastDay(), "Still more than a day remaining on the event.\n");
}

void MOTDDialogDataRaceToRichesMap::show()
{
    RaceToRichesMapDialog::showDialog(nullptr, false, keyName);
}

bool MOTDDialogDataRainyDay::shouldShow() const
{
    // The minimum level is inclusive. The last condition makes this kind yield to
    // MOTDDialogDataRainyDayEvent, which requires the same event to be active, so the two don't
    // qualify together for the same event state.
    return RainyDay::isActive()
        && SlotsPlayer::instance()->socialMember->experienceLevel >= Glb::RAINY_DAY_MOTD_MIN_LEVEL
        && !RainyDayEvent::isActive();
}

std::string MOTDDialogDataRainyDay::noShowReason() const
{
    // Each condition of shouldShow() is repeated as its own check, so all failing ones are listed
    // at once. A condition added there needs a matching line here.
    return MOTDDialogData::noShowReason() + unless(RainyDay::isActive(), "Rainy Day feature is inactive.\n")
        + unless(SlotsPlayer::instance()->socialMember->experienceLevel >= Glb::RAINY_DAY_MOTD_MIN_LEVEL,
            "Not high enough XP level (" + std::to_string(Glb::RAINY_DAY_MOTD_MIN_LEVEL) + ").\n")
        + unless(!RainyDayEvent::isActive(), "Rainy Day Event is active, which takes priority.\n");
}

void MOTDDialogDataRainyDay::show()
{
    RainyDayMOTD::showDialog(keyName);
}

bool MOTDDialogDataVOZ::shouldShow() const
{
    return CampaignDirector::voz && CampaignDirector::voz->isActive();
}

std::string MOTDDialogDataVOZ::noShowReason() const
{
    // Returning early keeps the next statement from dereferencing a null campaign, since its
    // condition is always evaluated.
    if (!CampaignDirector::voz)
        return MOTDDialogData::noShowReason() + "No land of oz currently running.";
    return MOTDDialogData::noShowReason() + unless(CampaignDirector::voz->isActive(), "Land of oz is not enabled.");
}

void MOTDDialogDataVOZ::show()
{
    // A fixed key is passed instead of keyName, so changing this object's keyName has no effect on
    // the dialog call.
    DuvaVuVuMOTD::showDialog("motd_new_voz");
}

bool MOTDDialogDataDailyChallenge::shouldShow() const
{
    return DailyChallenge::isActive();
}

std::string MOTDDialogDataDailyChallenge::noShowReason() const
{
    return MOTDDialogData::noShowReason()
        + unless(DailyChallenge::isActive(), "Daily challenge feature is not active.\n");
}

void MOTDDialogDataDailyChallenge::show()
{
    DailyChallengeMOTD::showDialog(keyName);
}

bool MOTDDialogDataRobustChallenges::shouldShow() const
{
    return RobustCampaign::hasActiveInstance();
}

std::string MOTDDialogDataRobustChallenges::noShowReason() const
{
    const Shared<RobustCampaign> campaign = CampaignDirector::robust;
    // Without a campaign object there is nobody to ask, and only the base text is returned.
    return MOTDDialogData::noShowReason() + (campaign ? campaign->notActiveReason() : "");
}

void MOTDDialogDataRobustChallenges::show()
{
    const Shared<RobustCampaign> campaign = CampaignDirector::robust;
    // Leaves before the view is counted, so the statistics do not record a showing that never
    // happens.
    if (!campaign)
        return;
    StatsManager::Instance()->LogCount("dialog", "robust_challenges_motd", "challenge_campaigns", "motd",
        toText(campaign->currentEventIndex), "view", 1);
    RobustChallengesMOTD::showDialog(keyName);
}

// Decides on a cool-down, but also maintains the settings it relies on, so calling it can change
// stored values. The first two blocks bring the settings in line with the current period; only
// then is the waiting time checked.
bool MOTDDialogDataUnlockAllGames::shouldShow() const
{
    if (!SlotsPlayer::instance()->isUnlockAllGames()) {
        // With the feature off, both values are cleared, so a leftover show time cannot delay the
        // dialog in a later period.
        Settings::setInt(UNLOCK_ALL_GAMES_END_TIME, 0);
        Settings::setInt(LAST_SHOWED_UNLOCK_ALL_GAMES, 0);
        return false;
    }
    // The end time identifies the period. As long as the stored and current values match, the last
    // show time is kept and the cool-down applies.
    if (Settings::getInt(UNLOCK_ALL_GAMES_END_TIME, 0) != Glb::UNLOCK_ALL_GAMES_END_TIME) {
        // A new period starts without a cool-down.
        Settings::setInt(UNLOCK_ALL_GAMES_END_TIME, Glb::UNLOCK_ALL_GAMES_END_TIME);
        Settings::setInt(LAST_SHOWED_UNLOCK_ALL_GAMES, 0);
        Settings::save();
    }
    // The cool-down is counted in days. With a value of 3, the earliest next showing is the last
    // show time plus 3 * 86400 = 259200 seconds. A last show time of 0 puts that moment far in the
    // past.
    return Common::hasWaitedLongEnough(GameTimer::currentTime(),
        Settings::getInt(LAST_SHOWED_UNLOCK_ALL_GAMES, 0) + Glb::UNLOCK_ALL_GAMES_MOTD_COOL_DOWN * SECONDS_PER_DAY);
}

std::string MOTDDialogDataUnlockAllGames::noShowReason() const
{
    // Does not call shouldShow(), so asking for a reason leaves the stored period and show time
    // untouched.
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataUnlockAllGames::show()
{
    UnlockAllGamesMotd::showDialog(keyName);
}

// Reduces a game key to a number that fits an integer player setting. Each step multiplies by 31
// and adds the next byte: "ab" gives 97 * 31 + 98 = 3105. The cast makes bytes above 127 count as
// positive whether or not char is signed. Changing the formula would stop already stored values
// from matching their games.
int32_t MOTDDialogDataDoubleFreeSpins::keyHash(const std::string& key)
{
    int32_t hash = 0;
    for (const char c : key)
        hash = hash * 31 + static_cast<unsigned char>(c);
    return hash;
}

// Picks the first listed game that isn't the one last seen. With games A and B and A last seen,
// the result is B; with only A in the list, it is null. The choice is kept so that shouldShow()
// and show() agree on the same game.
Shared<LobbyGame> MOTDDialogDataDoubleFreeSpins::gameToUse() const
{
    if (didSearchForGame)
        return _gameToUse;
    const int lastSeen = CustomPlayerData::getInt("double_free_spins_last_seen", 0);
    for (const Shared<LobbyGame>& game : LobbyGame::doubleFreeSpinGames) {
        if (keyHash(game->keyName) != lastSeen) {
            _gameToUse = game;
            break;
        }
    }
    // Set even when nothing was found, so a null result is remembered too and the list isn't
    // searched again. Changes to the list or to the last-seen value go unnoticed while this flag
    // is set.
    didSearchForGame = true;
    return _gameToUse;
}

bool MOTDDialogDataDoubleFreeSpins::shouldShow() const
{
    const Shared<LobbyGame> game = gameToUse();
    // Only the chosen game is tested. If it is inactive or not enabled for the lobby, the dialog
    // is withheld and later games in the list are not tried.
    return game && game->isActive && game->isEnabledForLobby();
}

void MOTDDialogDataDoubleFreeSpins::show()
{
    // Does nothing when no unseen game exists, since the dialog needs a game key.
    if (const Shared<LobbyGame> game = gameToUse())
        DoubleFreeSpinsMOTD::showDialog(game->keyName, keyName);
}

} // namespace casino
