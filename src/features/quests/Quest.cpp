/*
 * Holds the current timed quest and turns its server data into values and texts for the interface.
 * activate() makes a quest current, registers its events and, for a classic quest, starts the
 * download that fills staticData, the rewards and the reference wagers. Until that data is in,
 * isReady() is false, and the lookups that depend on it return empty results. The static helpers
 * translate challenge and reward type names into progress numbers, captions and meter states,
 * using one table for the challenges.
 */
#include "features/quests/Quest.h"

#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/QuestReward.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/text/RichText.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_RESET(Quest);

namespace {

// The text is a localization key when isKey is true, otherwise it is shown literally.
struct Caption {
    const char* text;
    bool isKey = false;
};

// Ties a challenge type to the player JSON field that counts it and to its two captions, one for
// general text and one for the progress bar.
struct ChallengeKind {
    const char* type;
    const char* progressField;
    Caption text;
    Caption progressBarText;
};

// A new challenge type needs a row here; without one, both the progress and the text lookup treat
// it as unknown and log an error.
constexpr ChallengeKind challengeKinds[] = {
    {"spin", "spins_since_start", {"spin", true}, {"spins", true}},
    {"big_win", "num_big_wins", {"big_win", true}, {"big_wins", true}},
    {"credits_won", "total_earnings", {"Win Coins"}, {"coins", true}},
    {"credits_sunk", "personal_progressive", {"Bet Coins"}, {"coins", true}},
    {"collect_daily_bonus", "num_daily_bonus", {"Daily Bonus"}, {"Daily Bonuses"}},
    {"jackpot_win", "num_jackpot_wins", {"jackpot", true}, {"Jackpots"}},
    {"bonus_games", "num_bonus_games", {"Bonus Game"}, {"Bonus Games"}},
    {"mystery_gift", "num_mystery_gifts", {"Sweet Surprize"}, {"Sweet Surprizes"}},
};

// Returns a pointer into the constant table, so it stays valid for the whole run, or null when the
// type has no row.
const ChallengeKind* findKind(const std::string& type)
{
    for (const ChallengeKind& kind : challengeKinds) {
        if (type == kind.type)
            return &kind;
    }
    return nullptr;
}

// Hands the message back after logging it, so a caller can log an error and return it as the
// visible text in one statement.
std::string logged(std::string error)
{
    logError(error);
    return error;
}

// Takes the first "coin_rewards" entry whose "loc_key" is "small_credits_reward". The isReady()
// test must come first, as it guarantees that activeQuest and staticData can be dereferenced.
Shared<JSON> normalMilestoneReward()
{
    if (!Quest::isReady())
        return nullptr;
    for (const Shared<JSON>& entry : Quest::activeQuest->staticData->getJsonArray("coin_rewards")) {
        if (entry && entry->getString("loc_key") == "small_credits_reward")
            return entry;
    }
    return nullptr;
}

} // namespace

Quest::Quest(const std::string& keyName, int endDate, bool isClassicQuest)
    : keyName(keyName)
    , timer(GameTimer::createWithEndDateTimestamp(endDate))
    , isClassicQuest(isClassicQuest)
{
}

void Quest::activate()
{
    // The quest becomes current before its events are registered and its data requested, since
    // handlers and helpers look it up through activeQuest.
    activeQuest = this;
    registerEventDelegates();
    if (isClassicQuest)
        RoutineRunner::instance()->StartCoroutine(getData());
}

bool Quest::isReady()
{
    // The order matters: each pointer is tested before it is used. An expired quest is not ready
    // even though it is still the active one.
    return activeQuest && activeQuest->timer && !activeQuest->timer->isExpired() && activeQuest->staticData;
}

int64_t Quest::findReferenceWager(int tierId) const
{
    // A missing tier is logged but does not stop the call; the map's fallback value is returned.
    if (!referenceWagers.contains(tierId))
        logError("Could not find Quest reference wager for tier " + toText(tierId));
    return referenceWagers.valueOr(tierId);
}

// Zero can mean that the quest is not ready or has no such entry, as well as a reward without
// credits.
int64_t Quest::getNormalMilestoneCreditsReward()
{
    const Shared<JSON> entry = normalMilestoneReward();
    return entry ? entry->getLong("credits") : 0;
}

std::string Quest::getNormalMilestonePaytable()
{
    const Shared<JSON> entry = normalMilestoneReward();
    return entry ? entry->getString("key_name") : "";
}

int Quest::GetQuestProgressFromChallengeType(const std::string& challengeType, const JSON& playerJson)
{
    // The type selects which field is read: "big_win" reads "num_big_wins". Because -1 also serves
    // as the default for a missing field, a stored -1 is reported as missing too.
    const ChallengeKind* kind = findKind(challengeType);
    if (!kind) {
        logError(formatText("unknown challengeType: {0}", challengeType));
        return -1;
    }
    const int progress = playerJson.getInt(kind->progressField, -1);
    if (progress == -1)
        logError(formatText(
            "json is missing quest status update field name: {0}: {1}", kind->progressField, playerJson.toString()));
    return progress;
}

std::string Quest::GetLocalizedTextFromChallengeType(const std::string& challengeType, bool bForProgressBarText)
{
    const ChallengeKind* kind = findKind(challengeType);
    if (!kind)
        return logged(formatText("unknown challengeType: '{0}'", challengeType));
    // For "credits_won" the progress bar gets the localized "coins", while the other caption is
    // the literal "Win Coins".
    const Caption& caption = bForProgressBarText ? kind->progressBarText : kind->text;
    return caption.isKey ? Localize::text(caption.text) : caption.text;
}

std::string Quest::GetLocalizedRewardTextFromRewardType(const std::string& rewardType, int64_t rewardAmount)
{
    if (rewardType == "credits")
        return Localize::textUpper("credits_{0}", CreditsEconomy::convertCredits(rewardAmount));
    if (rewardType == "xp")
        return Localize::textUpper("xp_points_{0}", rewardAmount);
    if (rewardType == "vip")
        return Localize::textUpper("vip_points_{0}", rewardAmount);
    if (rewardType == "cooldown_timer")
        return Localize::textUpper("cooldown_timer");
    // This test has to precede the plain "big_win" branch below, which would otherwise catch the
    // type inside the experiment as well.
    if (rewardType == "big_win" && ExperimentWrapper::DailyChallengeQuest2::isInExperiment())
        return ExperimentWrapper::DailyChallengeQuest2::bigWinMotdText();
    if (rewardType == "big_win") {
        logError("big_win award type not supported");
        return "big_win unsupported award type";
    }
    if (rewardType == "bonus_game") {
        logError("bonus_game award type not supported");
        return "bonus_game unsupported award type";
    }
    return logged(formatText("unknown rewardType: '{0}'", rewardType));
}

void Quest::SetProgressMeterState(const Ref<UIMeterWidget>& meter, const Ref<RichText>& label,
    const std::string& challengeType, int64_t progress, int64_t target)
{
    constexpr float longestTween = 2;
    // Credit amounts are scaled for display, and both numbers must be scaled together or the
    // meter's fill would be wrong. Other challenges are plain counts and stay as they are.
    if (challengeType == "credits_won" || challengeType == "credits_sunk") {
        progress = CreditsEconomy::multipliedCredits(progress);
        target = CreditsEconomy::multipliedCredits(target);
    }
    label->setText(formatText("{0}/{1}", CommonText::formatNumber(progress), CommonText::formatNumber(target)));
    meter->setState(progress, target, true, longestTween);
}

void Quest::invalidateCachedProgress()
{
    PathToRiches::invalidateCachedProgress();
    DailyChallenge::invalidateCachedProgress();
}

// Clears the shared state only; the quest object itself goes when its last owner releases it. The
// multiplier returns to 1, which leaves a bonus unchanged.
void Quest::resetStaticClassData()
{
    baseUrl.clear();
    activeQuest.reset();
    reward.reset();
    rewardOutcome.reset();
    milestone.reset();
    dailyBonusMultiplier = 1;
    resetCounter = 0;
}

Routine Quest::getData()
{
    // The base URL is joined without a separator, so it must already end with one. A key "abc"
    // asks for "quest_abc_data.dat".
    const std::string url = formatText("{0}quest_{1}_data.dat", baseUrl, keyName);
    co_yield RoutineRunner::instance()->StartCoroutine(
        Server::attemptRequest(url, std::nullopt, "error_failed_to_load_data", "QuestData"));
    // The response is fetched under the same "QuestData" tag that the request was sent with; the
    // two must match.
    const Shared<JSON> data = Server::getResponseData("QuestData");
    if (!data) {
        logError("No Quest static data found at " + url);
        co_return;
    }
    readStaticData(data);
    // Runs after staticData is set, so overrides can use the loaded data. After a failed load it
    // is not called.
    finishedGettingData();
}

void Quest::readStaticData(const Shared<JSON>& data)
{
    // Rewards go into the static QuestReward table, while the wagers belong to this quest. Null
    // entries are skipped, and for a repeated tier the first wager wins.
    staticData = data;
    milestoneTotal = staticData->getInt("number_of_milestones");
    for (const Shared<JSON>& entry : staticData->getJsonArray("rewards")) {
        if (entry)
            QuestReward::add(*entry);
    }
    for (const Shared<JSON>& entry : staticData->getJsonArray("reference_wagers")) {
        if (entry && !referenceWagers.contains(entry->getInt("tier_id")))
            referenceWagers.add(entry->getInt("tier_id"), entry->getLong("wager"));
    }
}

} // namespace casino
