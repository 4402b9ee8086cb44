/*
 * Runs the themed lobby's campaign: reads its missions and jackpots, decides which games are open,
 * and shows progress and completion. The last three missions each end a tier, and the jackpots,
 * the tier number and the completion dialog all count back from the end of the mission list. The
 * jackpots, the unlock level and the result of the lobby check are static, so they outlive a
 * single campaign object. The mission methods at the end create the objectives and judge
 * completion for one game at a time.
 */
#include "features/campaigns/VOZCampaign.h"

#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/DuvaVuVuAchievementsDialog.h"
#include "features/campaigns/MissionReward.h"
#include "features/campaigns/Objective.h"
#include "features/campaigns/VOZLobby.h"
#include "features/campaigns/VOZMission.h"
#include "features/campaigns/VOZObjective.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonVOZ.h"
#include "lobby/options/LobbyOptionButtonVOZGame.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelMVL.h"

#include <cstdlib>

namespace casino {

REGISTER_RESET(VOZCampaign);

namespace {

/// A tier's jackpot is the first reward of the mission that ends it.
int64_t jackpotOf(const Shared<Mission>& mission)
{
    // A missing mission, an empty reward list and a value that does not parse as a number all give
    // 0.
    if (!mission || mission->rewards.empty())
        return 0;
    return tryParseLong(mission->rewards[0]->value).value_or(0);
}

std::string gameOf(const Mission& mission)
{
    // The first objective speaks for the mission, so a mission that spans several games yields
    // only the first one's game.
    return mission.objectives.empty() ? std::string() : mission.objectives[0]->game;
}

} // namespace

void VOZCampaign::init(const JSON& data)
{
    unlockLevel = ExperimentWrapper::VOZChallenges::levelLock();
    ChallengeCampaign::init(data);
    // Set after the base class has read the data, so that this id stands whatever the read left
    // there.
    campaignID = CampaignDirector::VOZ_CHALLENGES;

    tierCredits.clear();
    const int count = missions.count();
    if (count < NUM_TIERS)
        logError("VOZCampaign.init(): the campaign needs at least 3 missions, and has " + toText(count) + ".");
    for (int tierNumber = 1; tierNumber <= NUM_TIERS; ++tierNumber) {
        // Of 8 missions, tiers 1 to 3 take the indices 5, 6 and 7. With fewer than three missions
        // the index of the first tier falls below 0, and its jackpot is 0.
        const int index = count - NUM_TIERS + tierNumber - 1;
        tierCredits.add("tier" + toText(tierNumber), missions.hasIndex(index) ? jackpotOf(missions[index]) : 0);
    }
    // Reading the experiment also sets the unlock level, should it not have been read before.
    isEnabled = ExperimentWrapper::VOZChallenges::isInExperiment();
}

Shared<Mission> VOZCampaign::createMission(const JSON& data)
{
    const auto mission = makeShared<VOZMission>();
    mission->init(data);
    return mission;
}

void VOZCampaign::showCampaignComplete(const Shared<JSON>& completion)
{
    ChallengeCampaign::showCampaignComplete(completion);
    showAchievements(completion, true);
}

// The event_index in the response counts from 1, so of 8 missions the numbers 6, 7 and 8 end a
// tier.
void VOZCampaign::showMissionComplete(const Shared<JSON>& completion)
{
    ChallengeCampaign::showMissionComplete(completion);
    // Each of the last three missions ends a tier.
    showAchievements(completion, completion->getInt("event_index") > missions.count() - NUM_TIERS);
}

void VOZCampaign::showAchievements(const Shared<JSON>& completion, bool didCompleteAll)
{
    // Turns the count from 1 into a list index. A number outside the list gives the dialog a null
    // mission.
    const int index = completion->getInt("event_index") - 1;
    DuvaVuVuAchievementsDialog::showDialog(
        missions.hasIndex(index) ? missions[index] : nullptr, completion, true, didCompleteAll);
}

void VOZCampaign::showTypeComplete(const Shared<JSON>& completion)
{
    ChallengeCampaign::showTypeComplete(completion);
    ToDoList::addFunction({this, &VOZCampaign::onTypeComplete});
}

// Runs from the to-do list and takes itself off it, naming the same object and method that
// showTypeComplete() added.
void VOZCampaign::onTypeComplete(Shared<Dict> args)
{
    Audio::play("ObjectiveTickUpZIZU");
    ToDoList::removeFunction({this, &VOZCampaign::onTypeComplete});
}

void VOZCampaign::updateUI(Shared<Dict> args)
{
    ToDoList::removeFunction({this, &VOZCampaign::updateUI});
    if (const Ref<SpinPanelMVL> panel = SpinPanel::mvl())
        panel->updateVOZProgress();
}

void VOZCampaign::onProgressUpdate(const Shared<JSON>& response)
{
    // The base class handles the response first, so that the portal and the tiles refresh after
    // it.
    ChallengeCampaign::onProgressUpdate(response);
    if (const auto portal = LobbyOptionButtonVOZ::instance())
        portal->refresh();
    // The themed lobby's machines show their goals' counts as they now stand.
    if (const Held<VOZLobby> lobby = VOZLobby::instance()) {
        for (const Ref<LobbyOptionButtonVOZGame>& tile :
            lobby->sceneObject()->componentsInChildren<LobbyOptionButtonVOZGame>())
            tile->refresh();
    }
}

bool VOZCampaign::isActive() const
{
    // Only a failed lobby check, 0, holds the campaign back here; -1, before the check, does not.
    return ChallengeCampaign::isActive() && validatedLobby != 0;
}

std::string VOZCampaign::notActiveReason() const
{
    return validatedLobby == -1 ? "VOZ lobby has not been validated yet." : ChallengeCampaign::notActiveReason();
}

bool VOZCampaign::isGameUnlocked(const std::string& gameKey) const
{
    const Shared<LobbyInfo> lobby = LobbyInfo::find(LobbyInfo::Type::VOZ);
    if (!lobby)
        return false;
    Shared<LobbyOption> found;
    for (const Shared<LobbyOption>& option : lobby->unpinnedOptions) {
        if (option->game && option->game->keyName == gameKey) {
            found = option;
            break;
        }
    }
    if (!found)
        return false;
    // With currentEventIndex at 3, games up to sortOrder 4 are open. Those below 2 are open
    // whatever the index.
    if (found->sortOrder < 2 || found->sortOrder <= currentEventIndex + 1)
        return true;
    // The next game opens as soon as a mission is done, before the server moves on.
    const Shared<Mission> mission = currentMission();
    const Shared<Mission> next = nextMission();
    return mission && mission->isComplete && next && next->containsGame(gameKey);
}

void VOZCampaign::unlockChallengeGame()
{
    // Covers every mission up to and including the current one, so games of earlier missions that
    // are still locked are opened too. Games already unlocked are passed over, so a repeated call
    // changes nothing for them.
    for (int i = 0; i <= currentEventIndex && missions.hasIndex(i); ++i) {
        const std::string key = gameOf(*missions[i]);
        if (key.empty()) {
            logError("VOZCampaign.unlockChallengeGame() : No game tied to challenge!");
            continue;
        }
        if (const Shared<LobbyGame> game = LobbyGame::find(key); game && !game->isUnlocked) {
            GameExperience::findOrCreate(game)->isPermanentUnlock = true;
            game->setIsUnlocked();
        }
    }
}

bool VOZCampaign::validateLobby(const Shared<LoLaLobby>& vozLobby)
{
    // Nothing is stored here, so a later call that does have the lobby's data can still make the
    // check.
    if (!vozLobby)
        return false;
    // The first result is kept until resetStaticClassData() sets it back to -1.
    if (validatedLobby != -1)
        return validatedLobby == 1;
    if (const Shared<VOZCampaign>& campaign = CampaignDirector::voz) {
        for (const Shared<Mission>& mission : campaign->missions) {
            if (!vozLobby->findGame(gameOf(*mission))) {
                validatedLobby = 0;
                return false;
            }
        }
    }
    validatedLobby = 1;
    return true;
}

bool VOZCampaign::isPortalUnlocked() const
{
    return LobbyGame::playerLevel() >= unlockLevel;
}

// In the first tier the mission's index serves directly as the position. In later tiers the
// position is that of the first lobby option whose game still has objectives open in the current
// mission. With no mission, a completed one or no such game, it falls back to 0.
int VOZCampaign::currentRelativeIndex() const
{
    const Shared<Mission> mission = currentMission();
    if (!mission)
        return 0;
    if (mission->isComplete) {
        logWarning("Checking currentRelativeIndex when the current mission is already complete.");
        return 0;
    }
    if (const auto themed = mission.as<VOZMission>(); themed && themed->isFirstTier())
        return currentEventIndex;
    if (const Shared<LobbyInfo> lobby = LobbyInfo::find(LobbyInfo::Type::VOZ)) {
        for (int i = 0; i < lobby->unpinnedOptions.count(); ++i) {
            const Shared<LobbyGame>& game = lobby->unpinnedOptions[i]->game;
            if (game && !mission->isGameObjectivesComplete(*game))
                return i;
        }
    }
    logWarning("Couldn't find a game with incomplete objectives in the current mission in VOZ challenge.");
    return 0;
}

int VOZCampaign::tier() const
{
    const int count = missions.count();
    // With 8 missions, indices 0 to 5 are raised to 5 and give 5 + 4 - 8 = 1; index 6 gives 2 and
    // index 7 gives 3. The first tier therefore takes in all missions before the last two.
    return std::abs(std::max(currentEventIndex, count - NUM_TIERS) + NUM_TIERS + 1 - count);
}

int64_t VOZCampaign::currentJackpot()
{
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    return campaign ? tierCredits.valueOr("tier" + toText(campaign->tier())) : 0;
}

bool VOZCampaign::hasActiveInstance()
{
    const Shared<VOZCampaign>& campaign = CampaignDirector::voz;
    if (!campaign)
        return false;
    // An inactive campaign only logs its reason. The answer rests on isEnabled, which init() takes
    // from the experiment.
    if (!campaign->isActive())
        logWarning("VOZCampaign not enabled: " + campaign->notActiveReason());
    return campaign->isEnabled;
}

void VOZCampaign::resetStaticClassData()
{
    // This is a reference to the experiment wrapper's own level, so the reset changes that as
    // well.
    unlockLevel = 0;
    validatedLobby = -1;
}

Shared<Objective> VOZMission::createObjective(const JSON& data)
{
    const auto objective = makeShared<VOZObjective>();
    objective->parse(data);
    return objective;
}

void VOZMission::refreshLocs()
{
    for (const Shared<Objective>& objective : objectives) {
        if (const auto themed = objective.as<VOZObjective>()) {
            themed->formatSymbol();
            themed->buildLocString("robust_challenges_desc_V2_");
        }
    }
}

// A first-tier mission counts as a whole, whichever game is asked about. In later tiers the game's
// objectives are counted in order: an unfinished one fails the game, and reaching
// OBJECTIVES_PER_GAME passes it, so a game with fewer objectives than that does not count as
// complete.
bool VOZMission::isCompleteByGame(const std::string& gameKey) const
{
    if (isFirstTier())
        return isComplete;
    int done = 0;
    for (const Shared<Objective>& objective : objectives) {
        if (objective->game != gameKey)
            continue;
        if (!objective->isComplete())
            return false;
        if (++done == OBJECTIVES_PER_GAME)
            return true;
    }
    return false;
}

} // namespace casino
