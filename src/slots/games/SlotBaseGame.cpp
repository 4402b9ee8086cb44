/*
 * Brings a machine's main game up and deals with the server turning a spin down. onCreate builds
 * the engine and its display, then asks the server to start the game; the reply sets the reels and
 * runs the modules' start hooks while the loading screen is still up. Hiding that screen leads to
 * a last round of hooks, after which isExecutingGameStartModules falls and spins may begin. The
 * server's refusals arrive in static callbacks, which reach the running game through current and
 * must allow for there being none.
 */
#include "slots/games/SlotBaseGame.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/Common.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/data/QRuntime.h"
#include "core/game/ScreenShown.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "dialogs/DialogBase.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/unlocks/PreviewExpiredDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/templates/Description.h"
#include "server/Server.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/swipe/SwipeableReel.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

REGISTER_COMPONENT(SlotBaseGame, ReelGame);

namespace {

// One delegate serves all three templates because the field to fill is passed as a pointer to
// member. The game is tested when the load answers, not when it is asked for, and a load that
// brings no scene object leaves the field empty.
AssetLoadDelegate storeIn(const Ref<SlotBaseGame>& game, Ref<SceneObject> SlotBaseGame::* field)
{
    return [game, field](std::string, Value loaded, Shared<Dict>) {
        if (game)
            (*game).*field = loaded.valueOr(Ref<SceneObject>());
    };
}

// The answer is not looked at, so however the dialog is closed the player goes to the lobby.
void leaveForLobby(Shared<Dict> answer)
{
    GameState::pop();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
}

} // namespace

void SlotBaseGame::describe(Description<SlotBaseGame>& type)
{
    type.field("debugReelMessageTextFile", &SlotBaseGame::debugReelMessageTextFile)
        .field("editorGameKey", &SlotBaseGame::editorGameKey)
        .field("bannerRoots", &SlotBaseGame::bannerRoots)
        .field("banners", &SlotBaseGame::banners)
        .field("bannerTextOverlay", &SlotBaseGame::bannerTextOverlay)
        .field("shouldUseJackpotTransformOverride", &SlotBaseGame::shouldUseJackpotTransformOverride)
        .field("progressiveLocalX", &SlotBaseGame::progressiveLocalX)
        .field("progressiveLocalScale", &SlotBaseGame::progressiveLocalScale);
}

// The order matters: setEngine() is virtual and must leave an engine behind, since the
// reels-stopped callback and the outcome display are attached to it straight away. The start
// request goes out after them, so the reply finds both in place.
void SlotBaseGame::onCreate()
{
    ReelGame::onCreate();
    current = this;
    Audio::instance()->firstSpin = true;
    mutationManager = makeShared<MutationManager>(false);
    setEngine();
    engine->setReelsStoppedCallback({this, &SlotBaseGame::reelsStoppedCallback});
    createOutcomeDisplay();
    loadBigWinTemplates();
    // A machine without a free-spin game of its own plays its free spins on these reels. The flag
    // is only ever raised here, so a value set earlier survives.
    if (!SlotResourceMap::gameHasFreespinsTemplate(currentGameKey()))
        playFreespinsInBasegame = true;

    setAutoSpins(0);
    SlotAction::startGame(currentGameKey(), {this, &SlotBaseGame::slotStartedEventCallback});
    playBgMusic();
}

void SlotBaseGame::setEngine()
{
    engine = makeShared<SlotEngine>(Ref<ReelGame>(this));
}

void SlotBaseGame::createOutcomeDisplay()
{
    outcomeDisplayController = sceneObject()->componentOrAdd<OutcomeDisplayController>();
    outcomeDisplayController->init(engine);
    outcomeDisplayController->setSpinBlockReleaseCallback({this, &SlotBaseGame::onOutcomeSpinBlockRelease});
    outcomeDisplayController->setPayoutRollupCallback(
        {this, &SlotBaseGame::onPayoutRollup}, {this, &SlotBaseGame::onEndRollup});
    outcomeDisplayController->setBigWinNotificationCallback({this, &SlotBaseGame::onBigWinNotification});
}

// The templates arrive through delegates, so code that picks a big win must cope with one that is
// still empty.
void SlotBaseGame::loadBigWinTemplates()
{
    SlotResourceMap::getBigWin(currentGameKey(), storeIn(this, &SlotBaseGame::bigWin));
    SlotResourceMap::getSuperWin(currentGameKey(), storeIn(this, &SlotBaseGame::superWin));
    SlotResourceMap::getMegaWin(currentGameKey(), storeIn(this, &SlotBaseGame::megaWin));
}

// The reel set has to be in place before the initial stops are applied to it. The modules start
// last and so find the reels, the jackpot panel and the wager ready.
void SlotBaseGame::slotStartedEventCallback(Shared<JSON> data)
{
    setReelStopOrder();
    defaultReelSetName = data->getString("base_reel_set");
    setReelSet(defaultReelSetName, data);
    setSwipeableReels();
    setUpJackpotPanel();
    applyInitialReelStops();
    StartCoroutine(playGameStartModules(data));
}

void SlotBaseGame::setUpJackpotPanel()
{
    const Shared<LobbyGame> game = GameState::game();
    if (!game->isProgressive && game->mysteryGiftType == LobbyGame::MysteryGiftType::NONE)
        return;
    // The bet chosen on the way in is taken and zeroed in one step, so it is applied once and not
    // again on a later entry. This happens before the panel is looked for, so the wager is set
    // even where there is no panel to move.
    setInitialProgressiveMysteryBetAmount(std::exchange(game->progressiveMysteryBetAmount, 0));

    const Ref<OverlayJackpotMystery> panel = Overlay::instance()->jackpotMystery;
    if (!panel || game->isMultiProgressive)
        return;
    if (shouldUseJackpotTransformOverride)
        panel->adjustTransform(progressiveLocalX, progressiveLocalScale);
    else
        panel->restoreTransform();
}

// Zero stands for no chosen bet and selects the first wager. With wagers of 100, 200 and 500, a
// bet of 200 selects index 1, while 300 is not in the list, fails hasIndex() and leaves the wager
// as it was. The panel's status is refreshed after the wager in either case.
void SlotBaseGame::setInitialProgressiveMysteryBetAmount(int64_t betValue)
{
    const List<int64_t> wagers = SlotsWagerSets::getWagerSetValuesForGame(currentGameKey());
    const int index = betValue == 0 ? 0 : wagers.indexOf(betValue);
    if (wagers.hasIndex(index))
        SpinPanel::instance()->setWager(index);
    if (const Ref<OverlayJackpotMystery> panel = Overlay::instance()->jackpotMystery)
        panel->setQualifiedStatus();
}

// The start hooks must have ended before loading is finished off; finishLoading() is then started
// without being waited for.
Routine SlotBaseGame::playGameStartModules(Shared<JSON> slotGameStartedData)
{
    co_yield StartCoroutine(executeGameStartModules());
    StartCoroutine(finishLoading(slotGameStartedData));
}

Routine SlotBaseGame::finishLoading(Shared<JSON> slotGameStartedData)
{
    // The hooks run side by side and the slowest sets the wait: hooks of one, two and three
    // seconds hold the loading screen for about three seconds, not six.
    List<Shared<RuxoCoroutine>> hooks;
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnBaseGameLoad, slotGameStartedData))
        hooks.push_back(StartCoroutine(module->executeOnBaseGameLoad(slotGameStartedData)));
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(hooks));

    Loading::hide(Loading::LoadingTransactionResult::SUCCESS, {this, &SlotBaseGame::loadingScreenEnded});
    co_yield nextFrame;
}

void SlotBaseGame::loadingScreenEnded()
{
    StartCoroutine(executePostLoadingScreenModules());
    playGoodLuckSound();
}

Routine SlotBaseGame::executePostLoadingScreenModules()
{
    List<Shared<RuxoCoroutine>> hooks;
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteAfterLoadingScreenHidden))
        hooks.push_back(StartCoroutine(module->executeAfterLoadingScreenHidden()));
    co_yield StartCoroutine(Common::waitForCoroutinesToEnd(hooks));
    // Lowered after the last hook has ended, so a hook that never ends would keep spins held back.
    isExecutingGameStartModules = false;
}

void SlotBaseGame::playGoodLuckSound()
{
    const std::string sound = Audio::soundMap("good_luck_first");
    // The sound named here is kept to games whose key contains "oz"; a different sound mapped to
    // the key plays in whichever game maps it.
    if (sound != "dogoodluck" || containsText(currentGameKey(), "oz"))
        Audio::play(sound);
}

void SlotBaseGame::setIsGameBusy(bool busy)
{
    // Stored before the to-do list is checked, so isGameBusy() already answers false during that
    // check.
    isBusy = busy;
    if (!busy)
        ToDoList::checkForNothingHappening();
}

void SlotBaseGame::registerEventDelegates()
{
    Server::registerEventDelegate("game_locked", gameLockedEventCallback, true);
    Server::registerEventDelegate("slot_maintenance_block", slotMaintenanceEventCallback, true);
}

// The bet is returned and the dialog asked for before the game stops being busy, because going
// idle sets off the to-do list's check.
void SlotBaseGame::gameLockedEventCallback(Shared<JSON> data)
{
    refuseSpin("Spun game is locked.");
    PreviewExpiredDialog::showDialog();
    if (current)
        current->setIsGameBusy(false);
}

void SlotBaseGame::slotMaintenanceEventCallback(Shared<JSON> data)
{
    refuseSpin("Spun game is under maintenance.");
    const std::string message =
        Data::qrtn->getString("SLOT_MAINTENANCE_MSG", "GAME IS UNDER MAINTENANCE. PLEASE RETURN TO THE LOBBY");
    GenericDialog::showDialog(Dict::create(D::TITLE, "Game Maintenance", D::MESSAGE, message, D::CALLBACK,
                                  DialogBase::AnswerDelegate(leaveForLobby)),
        true);
    if (current)
        current->setIsGameBusy(false);
}

// Fails the spin's transaction and returns a bet that the server has not answered for. If 500 was
// taken, 500 goes back and pendingWager becomes 0, so a second refusal adds nothing.
void SlotBaseGame::refuseSpin(const std::string& reason)
{
    Glb::failSpinTransaction(reason);
    if (current && current->pendingWager > 0) {
        const int64_t bet = std::exchange(current->pendingWager, 0);
        SlotsPlayer::instance()->credits->add(bet, "wager refund");
        // The dialog that comes with the refusal says why; the toast says what came back.
        ToasterManager::announceCredits("wager_refunded_{0}", bet);
    }
}

// Records just the children that it switches off itself, so showGame() does not wake one that was
// already inactive. Calls do not nest: emplace() starts a new list, so showGame() must come before
// the next hideGame().
void SlotBaseGame::hideGame(const Ref<SceneObject>& bigWinAnimation)
{
    hiddenChildren.emplace();
    for (const Ref<SceneObject>& child : CommonSceneObject::findDirectChildren(sceneObject(), true)) {
        if (child->isActiveSelf() && child != bigWinAnimation) {
            child->setActive(false);
            hiddenChildren->push_back(child);
        }
    }
    outcomeDisplayController->hideAllPaylines();
}

void SlotBaseGame::showGame()
{
    // No list means that the game is not hidden, which differs from an empty list, where it was
    // hidden with nothing to switch off.
    if (!hiddenChildren) {
        logError("There were no children to restore. Aborting.");
        return;
    }
    for (const Ref<SceneObject>& child : *hiddenChildren) {
        if (child)
            child->setActive(true);
    }
    outcomeDisplayController->showAllPaylines();
    hiddenChildren.reset();
}

void SlotBaseGame::closedAllDialogs()
{
    SwipeableReel::canSwipeToSpin = true;
    // Time spent under a dialog does not count as idling.
    idleTimer = Time::gameTime();
    startNextAutospin();
}

// A level above 1 is logged but still yields the plain symbol. Without caching, every call makes a
// new instance; with it, calls for the same name share one.
Ref<SceneObject> SlotBaseGame::get3dSymbolInstanceForPaytableAtLevel(
    const std::string& symbolName, int symbolLevel, bool isUsingSymbolCaching)
{
    if (symbolLevel > 1)
        logError("Trying to get symbolLevel greater than 1 using the default non-override function.  This isn't going "
                 "to give you a leveled up symbol, you need to override!");

    const Shared<SymbolInfo> info = findSymbolInfo(symbolName);
    if (!info || !info->symbol3d) {
        logError((info ? "SymbolInfo doesn't symbol3d for symbol: " : "SymbolInfo was null for PayTable symbol: ")
            + symbolName);
        return nullptr;
    }
    if (!isUsingSymbolCaching)
        return instantiate(info->symbol3d);

    // The lookup adds an empty entry for a new name, and the reference lets the new instance be
    // stored straight into the map. The instance is switched on again below because an earlier
    // user may have left it inactive.
    Ref<SceneObject>& cached = cached3dPaytableSymbols[symbolName];
    if (!cached)
        cached = instantiate(info->symbol3d);
    cached->setActive(true);
    return cached;
}

bool ScreenShown::isBaseGame()
{
    return static_cast<bool>(SlotBaseGame::instance());
}

} // namespace casino
