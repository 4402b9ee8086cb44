/*
 * Runs the race quest: it settles on a theme whose map can be shown, then handles the server
 * events that arrive as the player reaches stops. The constructor picks a theme and starts loading
 * its bundle, and both bundle callbacks lead to checkForMapTemplate(), which fixes the final
 * theme. Quest::activate() registers the event handlers and loads the data. Each batch of events
 * replaces the quest's current milestone and reward, is remembered by stop number for
 * recallStop(), and books credits that are displayed later.
 */
#include "features/quests/RaceToRiches.h"

#include "core/data/CreditLedger.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PrizeSource.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "dialogs/DialogType.h"
#include "features/promotions/carousel/CarouselData.h"
#include "features/quests/QuestReward.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "server/Server.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelMVL.h"

namespace casino {

REGISTER_RESET(RaceToRiches);

namespace {

// A theme is usable only if a dialog type is registered under the name formed from it.
bool hasMapTemplateFor(const std::string& theme)
{
    return DialogType::exists(formatText(RaceToRichesMapDialog::DIALOG_TYPE_FORMAT, theme));
}

} // namespace

// Passing true marks the quest as classic, so activate() will download its data file.
RaceToRiches::RaceToRiches(const std::string& questKey, int endDate)
    : Quest(questKey, endDate, true)
{
    // Lower case is needed because the key goes into dialog, text and bundle names. The default
    // covers a missing setting.
    themeKey = toLower(Data::liveData->getString("QUESTS_DYNAMIC_THEME", DEFAULT_THEME_KEY, DEFAULT_THEME_KEY));
    if (!hasMapTemplateFor(themeKey)) {
        logError(formatText("RaceToRiches: cant find dialog for LiveData theme: '{0}' (check if that themeKey is "
                            "valid), swapping to Default theme: {1}",
            themeKey, DEFAULT_THEME_KEY));
        themeKey = DEFAULT_THEME_KEY;
    }
    // The fall-back theme is ours, so a missing type now is a fault of the content, which find() reports.
    if (const Shared<DialogType> type = RaceToRichesMapDialog::getDialogType())
        AssetBundleManager::load(type->resourcePath(), &RaceToRiches::bundleSuccess, &RaceToRiches::bundleFailure);
}

bool RaceToRiches::isActive()
{
    // The ready test alone is not enough, since the active quest may be of another kind.
    return isReady() && activeQuest.is<RaceToRiches>();
}

void RaceToRiches::bundleSuccess(std::string, Value, Shared<Dict>)
{
    checkForMapTemplate(themeKey);
}

void RaceToRiches::bundleFailure(std::string, Shared<Dict>)
{
    // A failed load ends in the same check as a successful one, so the theme is settled either
    // way.
    checkForMapTemplate(themeKey);
}

void RaceToRiches::checkForMapTemplate(const std::string& theme)
{
    const Shared<DialogType> type = RaceToRichesMapDialog::getDialogType();
    // The argument may be a reference to themeKey itself, as in both callbacks, so the result is
    // built in a copy and assigned at the end.
    std::string settled = theme;
    // The default replaces the theme only when the type exists, has no template yet and an
    // immediate load yields no scene object. A type that already has its template skips the load.
    if (type && !type->hasTemplate()
        && !AssetBundleManager::loadImmediately(type->resourcePath(), AssetKind::Template).is<Ref<SceneObject>>()) {
        logError(formatText("RaceToRiches: Attemped to read the bundle for theme: {0}, failed so swapping to DEFAULT "
                            "theme: {1}, check if themeKey is valid",
            theme, DEFAULT_THEME_KEY));
        settled = DEFAULT_THEME_KEY;
    }
    themeKey = settled;
    // Derived after the theme is final, so name, key and sound bundle agree. Until this check has
    // run, themeName is empty.
    themeName = CommonText::snakeCaseToPascalCase(themeKey);
    AssetBundleManager::cache(formatText("main_snd_race_to_riches_{0}", themeKey), true);
}

void RaceToRiches::registerEventDelegates()
{
    // The three events are delivered as a group because a stop's milestone, reward and outcome
    // have to be handled together.
    Server::registerEventGroupDelegate({MILESTONE_EVENT, MILESTONE_REWARD_EVENT, REWARD_OUTCOME_EVENT},
        EventGroupDelegate(&RaceToRiches::processQuestEvents));
    Server::registerEventDelegate(DAILY_BONUS_INFO_EVENT, EventDelegate(&RaceToRiches::processDailyBonusMultiplier));
}

void RaceToRiches::processQuestEvents(EventGroup data)
{
    // Without a ready quest there is no reward table to match the events with, so a game refresh
    // is requested and the events are dropped.
    if (!isReady()) {
        Server::forceGameRefresh(
            "Client received a collectible when it didn't think a quest was active.", "new_quest_started", false);
        return;
    }
    // All three are assigned on every call, so an event absent from this batch does not leave the
    // previous stop's value behind.
    milestone = data.valueOr(MILESTONE_EVENT);
    reward = data.valueOr(MILESTONE_REWARD_EVENT);
    rewardOutcome = data.valueOr(REWARD_OUTCOME_EVENT);
    if (milestone)
        stops.set(milestone->getInt("inventory"), {reward, rewardOutcome});
    // A stop that pays on the map is paid with the spin that reached it, and the map's coins take it in later, after
    // the autospins that may come between; so is the pick game's total, which its collect takes in.
    const Shared<QuestReward> stop = milestone ? QuestReward::find(milestone->getInt("inventory")) : nullptr;
    // Only these types are booked: a "coin_reward" stop with 5000 credits books 5000 under
    // RaceToRiches, a "mini_game" under RaceToRichesGame. Other stop types book nothing.
    if (stop && reward && (stop->type == "avg_wager_reward" || stop->type == "coin_reward"))
        CreditLedger::book(reward->getLong("credits"), PrizeSource::RaceToRiches, raceName());
    else if (stop && reward && stop->type == "mini_game")
        CreditLedger::book(reward->getLong("credits"), PrizeSource::RaceToRichesGame, raceName());
}

std::string RaceToRiches::raceName()
{
    // After a reset the key is empty, and the default theme stands in. The themed text falls back
    // on the general "race_to_riches" one.
    const std::string theme = themeKey.empty() ? std::string(DEFAULT_THEME_KEY) : themeKey;
    return Localize::textOr(formatText("race_to_riches_{0}", theme), Localize::text("race_to_riches"));
}

void RaceToRiches::processDailyBonusMultiplier(Shared<JSON> json)
{
    // An event without a "multiplier" field counts as 2, unlike the reset value of 1.
    dailyBonusMultiplier = json->getInt("multiplier", 2);
}

void RaceToRiches::finishedGettingData()
{
    // The spin panel may not exist when the data arrives, and the carousel slide is activated only
    // if an inactive one is found.
    if (const Ref<SpinPanelMVL> panel = SpinPanel::mvl())
        panel->createRaceToRichesCounter();
    if (const Shared<CarouselData> slide = CarouselData::findInactiveByAction(ACTION))
        slide->activate(true);
}

void RaceToRiches::resetStaticClassData()
{
    themeKey.clear();
    themeName.clear();
    stops = {};
}

void RaceToRiches::recallStop(int inventory)
{
    // A stop not seen in this session leaves the current reward and outcome untouched; milestone
    // is not changed in either case.
    if (const Stop* stop = stops.find(inventory)) {
        reward = stop->reward;
        rewardOutcome = stop->outcome;
    }
}

} // namespace casino
