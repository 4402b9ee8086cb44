/*
 * Holds the state of the current daily challenge and carries it from setup to award. The
 * constructor fills the static fields from live data and, in the experiment, replaces many of them
 * from the section it is given; the dialogs then read those fields directly. Progress takes its
 * own path: getChallengeProgressFromServer sends a request, challengeProgressCallback caches the
 * reply, and finishCallback writes the count to the player before it calls the waiting callback. A
 * win event reaches processWinData, which sets didWin, and from then on isActive and checkExpired
 * answer false until the state is reset.
 */
#include "features/campaigns/DailyChallenge.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CreditLedger.h"
#include "core/data/CustomPlayerData.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PrizeSource.h"
#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "features/campaigns/DailyChallengeCreditGrant.h"
#include "features/quests/QuestAction.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_RESET(DailyChallenge);

DailyChallenge::DailyChallenge(const std::string& keyName, int endDate, const Shared<JSON>& data)
    : Quest(keyName, endDate, !ExperimentWrapper::DailyChallengeQuest2::isInExperiment())
{
    const LiveData& live = *Data::liveData;
    // Live data fills the fields first. The experiment branch below replaces some of them, but the
    // three dialog titles keep their live values in both forms.
    awardAmount = live.getInt("QUESTS_DAILY_CHALLENGE_AWARD_AMOUNT");
    awardType = "credits";
    challengeTask = "spin";
    creditGrantDialogMainText = live.getString("QUESTS_DAILY_CHALLENGE_CREDIT_GRANT_DIALOG_MAIN_TEXT");
    creditGrantDialogTitle = live.getString("QUESTS_DAILY_CHALLENGE_CREDIT_GRANT_DIALOG_TITLE");
    mainTextMOTD = live.getString("QUESTS_DAILY_CHALLENGE_EVENT_ANNOUNCEMENT_MOTD_MAIN_TEXT");
    titleMOTD = live.getString("QUESTS_DAILY_CHALLENGE_EVENT_ANNOUNCEMENT_MOTD_TITLE");
    gameKey = live.getString("QUESTS_DAILY_CHALLENGE_MACHINE");
    endDialogMainText = live.getString("QUESTS_DAILY_CHALLENGE_OVER_DIALOG_MAIN_TEXT");
    endDialogTitle = live.getString("QUESTS_DAILY_CHALLENGE_OVER_DIALOG_TITLE");
    challengeProgressTarget = live.getInt("QUESTS_DAILY_CHALLENGE_SPIN_AMOUNT");

    if (ExperimentWrapper::DailyChallengeQuest2::isInExperiment()) {
        // Without its section the lite form has nothing to run on, so it counts as finished.
        if (!data) {
            // isActive and checkExpired test didWin first, so they answer false without needing
            // the time range, which this early return does not build.
            didWin = true;
            return;
        }
        gameKey = data->getString("quest_daily_challenge_lite2.game_key");
        creditGrantDialogMainText = data->getString("quest_daily_challenge_lite2.event_achieved");
        endDialogMainText = data->getString("quest_daily_challenge_lite2.event_over");
        challengeProgressTarget = data->getInt("quest_daily_challenge_lite2.challenge_amount");
        challengeTask = data->getString("quest_daily_challenge_lite2.challenge_task");
        awardAmount = data->getLong("quest_daily_challenge_lite2.award_amount");
        awardType = data->getString("quest_daily_challenge_lite2.award_type");
        mainTextMOTD = data->getString("quest_daily_challenge_lite2.event_motd");
        // The text may hold a {0} for the target. With a target of 50 and the task "spin", "Spin
        // {0} times" becomes "Spin 50 times". For "credits_won" the target goes through
        // convertCredits, so it reads like the amounts in the award dialog.
        if (mainTextMOTD.find("{0}") != std::string::npos) {
            mainTextMOTD = formatText(mainTextMOTD,
                challengeTask == "credits_won" ? CreditsEconomy::convertCredits(challengeProgressTarget, true)
                                               : toText(challengeProgressTarget));
        }
    }
    if (const Shared<LobbyGame> game = gameKey.empty() ? nullptr : LobbyGame::find(gameKey))
        gameName = game->name;
    timerRange = makeShared<GameTimerRange>(
        live.getInt("QUESTS_ACTIVE_QUEST_START_DATE"), live.getInt("QUESTS_ACTIVE_QUEST_END_DATE"), true);
}

void DailyChallenge::registerEventDelegates()
{
    Quest::registerEventDelegates();
    Server::registerEventDelegate(MILESTONE_REWARD_EVENT, &DailyChallenge::processWinData, true);
}

bool DailyChallenge::isActive()
{
    // isReady comes before the cast, so activeQuest is known to be set there. The cast is still
    // needed, because isReady accepts a quest of another type while the range runs.
    return !didWin && isReady() && activeQuest.as<DailyChallenge>();
}

bool DailyChallenge::isReady()
{
    return activeQuest && timerRange && timerRange->isActive();
}

bool DailyChallenge::challengeActive()
{
    return timerRange && timerRange->isActive();
}

bool DailyChallenge::checkExpired()
{
    if (didWin || !timerRange)
        return false;
    const int start = timerRange->startTimestamp;
    // Both stamps are compared with the start of the current range, so stamps from an earlier
    // challenge do not count. With a start of 1000, an announcement seen at 1200 and an end last
    // seen at 900, an unfinished challenge is expired once the range closes; when its end is seen
    // at 2000, this turns false again. A count equal to the target is finished, not expired.
    return lastSeenOverDialog < start && lastSeenAnnouncementDialog >= start && !timerRange->isActive()
        && SlotsPlayer::instance()->questCollectibles < challengeProgressTarget;
}

int DailyChallenge::GetCollectibleAmountFromJSON(const Shared<JSON>& data)
{
    // Null progress counts as 0, and finishCallback stores that 0 as the player's count.
    if (!data) {
        logError("DailyChallenge -- GetCollectingAmountFromJSON -- json is null, breaking out.");
        return 0;
    }
    if (ExperimentWrapper::DailyChallengeQuest2::isInExperiment())
        return GetQuestProgressFromChallengeType(data->getString("quest_daily_challenge_lite2.challenge_task"), *data);
    logWarning("No challenge task defined: Defaulting to spin");
    return GetQuestProgressFromChallengeType("spin", *data);
}

void DailyChallenge::getChallengeProgressFromServer(Shared<Dict> args)
{
    // The delegate is registered before the request goes out, so the reply finds it in place. args
    // travels with the registration and comes back to challengeProgressCallback as its data.
    Server::registerEventDelegate(
        CHALLENGE_QUEST_UPDATE_EVENT, &DailyChallenge::challengeProgressCallback, args, false);
    QuestAction::getQuestUpdate();
}

void DailyChallenge::challengeProgressCallback(Shared<JSON> reply, Value data)
{
    cachedProgressJson = reply->getJSON("daily_challenge");
    // Data of another type becomes null args: the progress is still stored, but no callback runs.
    finishCallback(data.is<Shared<Dict>>() ? data.as<Shared<Dict>>() : nullptr);
}

void DailyChallenge::finishCallback(Shared<Dict> args)
{
    // The count is stored before the callback runs, because the announcement opened by that
    // callback draws its meter from questCollectibles.
    SlotsPlayer::instance()->questCollectibles = GetCollectibleAmountFromJSON(cachedProgressJson);
    if (!args)
        return;
    const auto callback = args->get<Delegate<void(std::string)>>(D::CALLBACK);
    if (callback)
        callback(args->getWithDefault(D::MOTD_KEY, ""));
}

// The three reward types that pay credits are booked here under the same PrizeSource with which
// the dialog collects them. An award of 5000 credits is booked as 5000 now and collected as 5000
// at the close, while "xp" and "vip" awards book nothing. A new type that pays credits has to be
// added both here and in the dialog's readAward.
void DailyChallenge::processWinData(Shared<JSON> award)
{
    // The award is credited when its dialog closes, so a repeated event must not bring a second dialog.
    if (didWin) {
        logInfo("DailyChallenge win event repeated; the award is already shown.");
        return;
    }
    logInfo("DailyChallenge win event");
    didWin = true;
    // The server has booked the award's credits already; the player collects them when its dialog closes.
    if (const std::string type = award->getString("reward_type");
        type == "credits" || type == "big_win" || type == "coin_reward")
        CreditLedger::book(
            award->getLong("credits"), PrizeSource::DailyChallenge, Localize::text("daily_challenge_motd_title"));
    DailyChallengeCreditGrant::showDialog(award);
    CustomPlayerData::setValue(DID_WIN_KEY, true);
}

// With timerRange null, isReady, challengeActive and checkExpired answer false until a constructor
// builds a new range. Clearing didWin lets the next win event through.
void DailyChallenge::resetStaticClassData()
{
    awardAmount = 0;
    awardType.clear();
    challengeTask.clear();
    creditGrantDialogMainText.clear();
    creditGrantDialogTitle.clear();
    mainTextMOTD.clear();
    titleMOTD.clear();
    gameKey.clear();
    endDialogMainText.clear();
    endDialogTitle.clear();
    challengeProgressTarget = 0;
    timerRange = nullptr;
    cachedProgressJson = nullptr;
    didWin = false;
}

} // namespace casino
