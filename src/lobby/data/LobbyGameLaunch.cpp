/*
 * Takes the player from choosing a machine to loading it. askInitialBetOrTryLaunch() may open a
 * bet dialog first, whose answer comes back through progressiveMysteryBetCallback(); tryLaunch()
 * then picks between an update notice, the sister app's path, the locked dialog and launch(). A
 * queued game joins the same path through the to-do list. The result tells the caller whether
 * loading began, a bet is awaited or neither.
 */
#include "lobby/data/LobbyGame.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/dailybonus/ProgressiveSelectBetDialog.h"
#include "features/promotions/MOTDFramework.h"
#include "features/races/Tournaments.h"
#include "features/unlocks/LockedGameDialog.h"
#include "lobby/MainLobby.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGameGroup.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/net/ExternalLinks.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/EnterGameAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotResourceMap.h"
#include "store/mysterygift/bigslice/BigSliceSelectBetDialog.h"
#include "store/mysterygift/selectbet/MysteryGiftBaseSelectBetDialog.h"
#include "ui/WidgetExt.h"

namespace casino {

using Answer = Delegate<void(Shared<Dict>)>;

void LobbyGame::queueGame(const std::string& gameKey)
{
    ToDoList::addFunction(&startGameFromToDoList, Dict::create(D::DATA, gameKey));
}

void LobbyGame::startGameFromToDoList(Shared<Dict> args)
{
    // The entry is taken off before the key is looked up, so an invalid key doesn't leave it on
    // the list.
    ToDoList::removeFunction(&startGameFromToDoList);
    const std::string key = args->getWithDefault(D::DATA, "");
    if (const auto game = find(key))
        game->askInitialBetOrTryLaunch(true);
    else
        logError("Game " + key + " is invalid.");
}

LobbyGame::LaunchResult LobbyGame::askInitialBetOrTryLaunch(bool logStats)
{
    // A machine that isn't unlocked skips the bet, since tryLaunch() may answer with a dialog
    // instead of a launch.
    if (!isUnlocked || (!isProgressive && mysteryGiftType == MysteryGiftType::NONE))
        return tryLaunch(logStats);

    // Clears the amount of an earlier choice, so that closing the dialog doesn't leave an old bet
    // behind.
    progressiveMysteryBetAmount = 0;
    // logStats goes along as D::OPTION, where the callback looks for it once the player has
    // answered.
    const auto args = Dict::create(D::CALLBACK, Answer{this, &LobbyGame::progressiveMysteryBetCallback}, D::GAME_KEY,
        keyName, D::SHOW_CLOSE_BUTTON, true, D::OPTION, logStats);
    // A jackpot takes precedence over a gift when the machine has both.
    if (isProgressive)
        ProgressiveSelectBetDialog::showDialog(args);
    else if (mysteryGiftType == MysteryGiftType::BIG_SLICE)
        BigSliceSelectBetDialog::showDialog(args);
    else
        MysteryGiftBaseSelectBetDialog::showDialog(args);
    return LaunchResult::ASK_INITIAL_BET;
}

void LobbyGame::progressiveMysteryBetCallback(Shared<Dict> args)
{
    // Closed without a bet, the choice leaves the player where they are: a way made to this machine, as a new
    // machine's PLAY makes, ends here, or what stood aside for it would wait until some machine is entered.
    if (!args->containsKey(D::ANSWER)) {
        ToDoList::endWayForPlay(false);
        return;
    }
    progressiveMysteryBetAmount = args->get<int64_t>(D::ANSWER);
    tryLaunch(args->getWithDefault(D::OPTION, false));
}

LobbyGame::LaunchResult LobbyGame::tryLaunch(bool logStats)
{
    // Tested first: whether the machine is unlocked doesn't matter while this client can't run it.
    if (isUpdateRequired) {
        const auto args = Dict::create(
            D::TITLE, "Update Required", D::MESSAGE, "You need to update the app in order to play this slot.");
        args->merge(D::OPTION1, Localize::textUpper("update"), D::OPTION2, Localize::textUpper("not_now"));
        args->merge(D::CALLBACK, Answer{this, &LobbyGame::updateCallback});
        GenericDialog::showDialog(args);
    } else if (xp->isSkuGameUnlock && !LikelyToLapse::isGameLTLUnlocked(keyName)) {
        // A machine that the likely-to-lapse event lets the player choose is the event's to open, as its lobby
        // promised; only outside the event does it wait for our other app.
        if (!checkSkuGameUnlock(true))
            MOTDFramework::showMOTD(xp->xpromoTarget + "_game_unlock_" + keyName);
    } else if (isUnlocked || LikelyToLapse::isGameLTLUnlocked(keyName)) {
        return launch(logStats);
    } else {
        LockedGameDialog::showDialog(this);
    }
    // Reached by the branches that show something or report the sister app; none of them starts
    // loading.
    return LaunchResult::NO_LAUNCH;
}

void LobbyGame::updateCallback(Shared<Dict> args)
{
    // Only the answer "1" opens the store page. Any other, or none at all, changes nothing.
    if (args->getWithDefault(D::ANSWER, "") == "1")
        ExternalLinks::open(Glb::clientAppstoreURL);
}

LobbyGame::LaunchResult LobbyGame::launch(bool logStats)
{
    // Returns without a message. Testing for a machine already entered keeps a repeated call from
    // pushing the same game again.
    if (!isActive || GameState::isEntered(*this))
        return LaunchResult::NO_LAUNCH;

    Audio::play(groupInfo->clickSound);
    Audio::play("initialbet0");
    Crittercism::LeaveBreadcrumb("Attempting to load up a game with a keyname of " + keyName);
    // Checked before input is disabled and the game pushed, so a machine without resources leaves
    // both untouched while the notice shows.
    if (!SlotResourceMap::hasEntry(keyName)) {
        logError("Tried to launch a game that has no entry in SlotResourceMap: " + keyName);
        GenericDialog::showDialog(
            Dict::create(D::TITLE, "UNDER CONSTRUCTION", D::MESSAGE, name + " is not ready to be played yet."));
        return LaunchResult::NO_LAUNCH;
    }

    // From here on the method has no early return. Input goes off before the game state changes
    // and the loading screen comes up, so that a further tap can't start something else in
    // between.
    WidgetExt::disableAllMouseInput();
    GameState::pushGame(this);
    Loading::show(Loading::LoadingTransactionTarget::GAME);
    Overlay::instance()->top->showLobbyButton();
    // logSelection() reads the scroll position from the lobby instance, so a launch without a
    // lobby isn't logged.
    if (logStats && MainLobby::instance())
        logSelection();
    if (ExperimentWrapper::Tournaments::isInExperiment())
        Tournaments::getUpdatedInfo(keyName);

    // Stored before the load starts, so the choice is kept even if loading doesn't finish.
    Settings::setString("lastSlotGame", keyName);
    Settings::save();
    EnterGameAction::gameLaunched(keyName);
    Glb::loadGame();
    return LaunchResult::LAUNCHED;
}

void LobbyGame::logSelection() const
{
    const auto stats = StatsManager::Instance();
    stats->LogCount("timing", "LobbyTime", "", "", "", "", StatsManager::getTime(false));
    stats->LogCount("lobby", "select_game", keyName, StatsManager::getGameName(name), "", "click",
        MainLobby::instance()->getTrackedScrollPosition());
}

} // namespace casino
