#include "bonus/BonusGameManager.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/portals/PortalScript.h"
#include "bonus/summary/BonusSummary.h"
#include "core/collections/Dict.h"
#include "core/data/DisposableObject.h"
#include "core/data/PlayerResource.h"
#include "core/game/ScreenShown.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/math/Bounds.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "server/Server.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"

namespace casino {

REGISTER_COMPONENT(BonusGameManager, RuxoCoroutineBehaviour);

REGISTER_RESET(BonusGameManager);

namespace {

using InstanceLoader = decltype(&SlotResourceMap::createBonusInstance);

InstanceLoader loaderFor(const std::string& bonusType)
{
    static const OrderedMap<std::string, InstanceLoader> loaders = {
        {"portal", SlotResourceMap::createPortalInstance},
        {"gifting", SlotResourceMap::createFreeSpinInstance},
        {"challenge", SlotResourceMap::createBonusInstance},
        {"credit", SlotResourceMap::createCreditBonusInstance},
        {"scatter", SlotResourceMap::createScatterBonusInstance},
    };
    return loaders.valueOr(bonusType);
}

void hideTopBar()
{
    if (Overlay::instance())
        Overlay::instance()->top->show(false);
}

/// Whether a module of the base game brings the free-spin panel in its own way. Those routines outlive the base game's
/// object, which the bonus puts away as it starts.
bool letModulesShowFreeSpinPanel()
{
    const auto baseGame = SlotBaseGame::instance();
    if (!baseGame)
        return false;
    const auto modules = baseGame->modulesThat(&SlotModule::needsToExecuteBeforeFreeSpinsIsShown).all();
    for (const Ref<SlotModule>& module : modules)
        RoutineRunner::instance()->StartCoroutine(module->executeBeforeFreeSpinsIsShown());
    return !modules.empty();
}

/// Whether a module of the base game brings the normal panel back in its own way when a bonus ends.
bool letModulesShowNormalPanel()
{
    const auto baseGame = SlotBaseGame::instance();
    if (!baseGame)
        return false;
    const auto modules =
        baseGame
            ->modulesThat([](SlotModule& module) {
                return module.isConnectedToBonusGameEndedSync() && module.needsToExecuteOnBonusGameEndedSync();
            })
            .all();
    for (const Ref<SlotModule>& module : modules)
        RoutineRunner::instance()->StartCoroutine(module->executeOnBonusGameEndedSync());
    return !modules.empty();
}

void showBonusPanel(bool isHidingBaseGame)
{
    if (FreeSpinGame::instance() && !FreeSpinGame::instance()->hideFreeSpinPannel) {
        if (!letModulesShowFreeSpinPanel())
            SpinPanel::instance()->showPanel(SpinPanel::Type::FREE_SPINS);
    } else if (isHidingBaseGame)
        SpinPanel::instance()->hidePanels();
}

} // namespace

void BonusGameManager::describe(Description<BonusGameManager>& type)
{
    type.field("wings", &BonusGameManager::wings);
}

bool BonusGameManager::isBonusGameActive()
{
    return current && BonusGamePresenter::instance();
}

void BonusGameManager::resetStaticClassData()
{
    if (current) {
        for (const Ref<SceneObject>& child : current->sceneObject()->children()) {
            if (!child->component<BonusGameWings>())
                destroy(child);
        }
    }
    ChallengeGame::clearInstance();
}

void BonusGameManager::create(const std::string& bonusType, const std::string& gameKey)
{
    currentGameType = bonusType;
    isLoading = true;
    currentGameKey = gameKey.empty() ? GameState::gameKey() : gameKey;
    if (currentGameKey.empty())
        logError("BonusGameManager.create: gameKey is empty");

    const InstanceLoader load = loaderFor(bonusType);
    if (!load) {
        logError("BonusGameManager -- tried to create bonus game of type: " + bonusType
            + " but it wasn't recognized on the client");
        return;
    }
    load(currentGameKey, {this, &BonusGameManager::bonusGameLoaded}, {this, &BonusGameManager::bonusGameFailedToLoad});
    isBonusCreated = true;
}

void BonusGameManager::show(const Shared<SlotOutcome>& outcome, bool shouldCreateBonusWithTransition)
{
    StartCoroutine(showCoroutine(outcome, shouldCreateBonusWithTransition));
}

void BonusGameManager::startBonusGame()
{
    if (Loading::isLoading())
        Loading::hide(Loading::LoadingTransactionResult::SUCCESS);
    if (hasNothingToPlay()) {
        endBonusWithNothingToPlay();
        return;
    }
    _presenter->init();
    if (FreeSpinGame::instance()) {
        FreeSpinGame::instance()->initFreespins();
    } else if (const Held<ChallengeGame> screen = ChallengeGame::instance()) {
        screen->init();
        if (screen->hasFoundNothingToPlay())
            endBonusWithNothingToPlay();
    }
}

bool BonusGameManager::hasNothingToPlay() const
{
    if (FreeSpinGame::instance()) {
        const Shared<FreeSpinsOutcome> spins = storedOutcomeAs<FreeSpinsOutcome>(BonusGameType::GIFTING);
        return !spins || spins->entryCount() == 0;
    }
    return ChallengeGame::instance() && ChallengeGame::instance()->hasNothingToPlay();
}

void BonusGameManager::endBonusWithNothingToPlay()
{
    // Free spins without a spin would count down spins that never come, and without an outcome of free spins at all
    // their game cannot begin and stands as an empty screen; a board or wheel without a pick or spin would fault on
    // the first tap and stand there. The bonus ends as one that won nothing would, without a summary, and the spin's
    // other wins are shown, or the gift's player goes back to where it was opened.
    logNothingToPlay(bonusGameName.empty() ? currentGameType : bonusGameName, currentGameKey);
    finalPayout = 0;
    if (Overlay::instance())
        Overlay::instance()->top->show(true);
    if (wings)
        wings->hide();
    destroy(std::exchange(bonusSceneObject, nullptr));
    abortBonusGame();
}

void BonusGameManager::logNothingToPlay(const std::string& bonus, const std::string& gameKey)
{
    logError(formatText("The bonus {0} of {1} came with nothing to play, so it ends at once.", bonus, gameKey));
}

void BonusGameManager::startTransitionedBonusGame()
{
    const bool isHidingInterface = isHidingBaseGameUIAfterTransition || !_presenter || _presenter->isHidingBaseGame;
    if (isHidingInterface)
        hideTopBar();
    showBonusPanel(isHidingInterface);
}

void BonusGameManager::bonusGameEnded()
{
    if (currentBaseGame)
        currentBaseGame->onBonusGameEnded();
    _presenter = nullptr;
    betMultiplierOverride = -1;
    ChallengeGame::clearInstance();
    StartCoroutine(releaseBonusTemplates(currentGameKey));
}

Routine BonusGameManager::releaseBonusTemplates(std::string gameKey)
{
    // The bonus and its summary are destroyed at the end of the frame in which it ends, which may also take this
    // routine's first step. They must be gone first: a copy makes its symbols and rows from the templates written
    // inside its template.
    co_yield nextFrame;
    co_yield nextFrame;
    // A bonus that has begun since, such as the free spins that a portal leads to, is made from them. A bonus kept
    // when it ends keeps them as well.
    if (isBonusCreated || isLoading || _presenter || bonusSceneObject)
        co_return;
    SlotResourceMap::releaseBonusTemplates(gameKey);
    BonusSummary::releaseTemplate();
}

void BonusGameManager::abortBonusGame()
{
    bonusGameEnded();
    if (GameState::giftedBonus()) {
        leaveGiftedBonus();
        return;
    }
    returnToBaseGame();
    if (SlotBaseGame::instance())
        SlotBaseGame::instance()->doShowNonBonusOutcomes();
}

void BonusGameManager::returnToBaseGame()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    panel->sceneObject()->setActive(true);
    if (!letModulesShowNormalPanel())
        panel->showPanel(SpinPanel::Type::NORMAL);
    panel->showSideInfo(true);

    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    if (!baseGame)
        return;
    if (FreeSpinGame::instance())
        baseGame->resetSpinPanelWaysToWin();
    baseGame->sceneObject()->setActive(true);
    baseGame->doSpecialOnBonusGameEnd();
}

void BonusGameManager::leaveGiftedBonus()
{
    SlotsPlayer::instance()->credits->add(std::exchange(finalPayout, 0), "bonus game payout", false);
    GameState::pop();
    if (GameState::game()) {
        Glb::loadGame();
        Loading::show(Loading::LoadingTransactionTarget::GAME);
    } else {
        Glb::loadLobby();
        Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    }
    InboxDialog::showDialog(InboxDialog::Tab::SPINS);
    if (SlotBaseGame::instance())
        SlotBaseGame::instance()->doSpecialOnBonusGameEnd();
}

void BonusGameManager::bonusGameLoaded(std::string asset, Value loaded, Shared<Dict> data)
{
    previousBonusGame = std::exchange(bonusSceneObject, loaded.valueOr(Ref<SceneObject>()));
    if (bonusSceneObject) {
        bonusGameCameraLayerMap = CommonSceneObject::getCameraLayerMap(bonusSceneObject);
        CommonSceneObject::setLayerRecursively(bonusSceneObject, Layers::ID_HIDDEN);
    }
    isLoading = false;
}

void BonusGameManager::bonusGameFailedToLoad(std::string assetPath, Shared<Dict> data)
{
    logError("We failed to load bonus game: " + assetPath);
    bonusSceneObject = previousBonusGame = nullptr;
    isLoading = false;
}

Routine BonusGameManager::showCoroutine(Shared<SlotOutcome> outcome, bool shouldCreateBonusWithTransition)
{
    if (!std::exchange(isBonusCreated, false)) {
        abortBonusGame();
        logError("BonusGameManager::showCoroutine() - Trying to show a bonus when one hasn't been created yet!  "
                 "Aborting bonus!");
        co_return;
    }
    while (isLoading)
        co_yield nextFrame;
    if (previousBonusGame)
        destroy(previousBonusGame);

    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    if (!bonusSceneObject) {
        logError("Failed to show bonus game. Game object is missing");
        // A gifted bonus has no base game to go back to.
        if (GameState::giftedBonus())
            abortBonusGame();
        else if (baseGame)
            baseGame->doShowNonBonusOutcomes();
        co_return;
    }

    needToHideWings = false;
    if (shouldCreateBonusWithTransition && baseGame)
        createBonusWithEntireGameTransition();
    else
        createBonusFromWelcomeDialog();
    if (needToHideWings && wings) {
        co_yield nextFrame;
        wings->hide();
    }

    if (currentGameType != "portal" || !bonusSceneObject)
        co_return;
    if (const Ref<PortalScript> portal = bonusSceneObject->componentInChildren<PortalScript>())
        portal->beginPortal(baseGame->bannerRoots, baseGame->banners, baseGame->bannerTextOverlay, outcome,
            baseGame->relativeMultiplier());
}

void BonusGameManager::createBonusFromWelcomeDialog()
{
    // A bonus that cannot be shown must not hold the game: it is given up, and the spin's other wins are shown.
    if (!bringBonusIntoView()) {
        abortBonusGame();
        return;
    }
    const bool isHidingBaseGame = _presenter->isHidingBaseGame;
    if (isHidingBaseGame)
        hideTopBar();
    if (const Shared<InboxItem> gift = GameState::giftedBonus())
        playGift(gift, std::exchange(gift->outcomeJSON, nullptr));
    else
        startBonusGame();
    // A bonus with nothing to play has ended already, and the base game's panel is back.
    if (_presenter)
        showBonusPanel(isHidingBaseGame);
}

void BonusGameManager::createBonusWithEntireGameTransition()
{
    if (!bringBonusIntoView()) {
        abortBonusGame();
        return;
    }
    if (const Shared<InboxItem> gift = GameState::giftedBonus()) {
        playGift(gift, nullptr);
        return;
    }
    // The transition moves the base game away itself.
    _presenter->isHidingBaseGame = false;
    startBonusGame();
}

bool BonusGameManager::bringBonusIntoView()
{
    _presenter = nullptr;
    if (!bonusSceneObject) {
        logError("Failed to load bonus game template.");
        return false;
    }
    _presenter = bonusSceneObject->component<BonusGamePresenter>();
    if (!_presenter) {
        logError("Bonus template does not contain a BonusGamePresenter class, failing out");
        destroy(bonusSceneObject);
        return false;
    }

    const Held<ChallengeGame> screen = ChallengeGame::instance();
    if (FreeSpinGame::instance())
        needToHideWings = FreeSpinGame::instance()->shouldHideBonusGamePresenterWings;
    else if (wings && screen && !screen->wingsIncludedInBackground)
        wings->show();

    adopt(bonusSceneObject);
    CommonSceneObject::restoreCameraLayerMap(bonusGameCameraLayerMap, bonusSceneObject);
    // A free-spins game is a reel game on the bonus's own object, and has registered it already.
    if (!DisposableObject::isRegistered(bonusSceneObject))
        DisposableObject::registerObject(bonusSceneObject);
    return true;
}

void BonusGameManager::adopt(const Ref<SceneObject>& object)
{
    object->transform()->setParent(transform());
    object->transform()->setLocalPosition(Vec3::zero());
    object->transform()->setLocalScale(Vec3::one());
}

void BonusGameManager::playGift(const Shared<InboxItem>& gift, const Shared<JSON>& knownOutcome)
{
    challengeProgressEventId.clear();
    if (knownOutcome) {
        giftedSlotOutcomeEventCallback(knownOutcome);
    } else {
        Server::registerEventDelegate(
            "slots_outcome", EventDelegate(this, &BonusGameManager::giftedSlotOutcomeEventCallback));
        SlotAction::playBonusGame(gift->eventId, gift->bonusGameType);
    }
    if (containsText(gift->type, "challenge"))
        Server::registerEventDelegate(
            "challenge_in_progress", EventDelegate(this, &BonusGameManager::challengeProgressEventCallback));
    Loading::instance()->setDownloadingStatus(false, "");
}

void BonusGameManager::giftedSlotOutcomeEventCallback(Shared<JSON> data)
{
    makeShared<SlotOutcome>(data)->processBonus();
    startBonusGame();
}

void BonusGameManager::challengeProgressEventCallback(Shared<JSON> data)
{
    challengeProgressEventId = data->getString("event");
}

std::optional<std::string> ScreenShown::bonusGame()
{
    const Held<BonusGameManager> bonus = BonusGameManager::instance();
    if (!BonusGameManager::isBonusGameActive() || !bonus)
        return std::nullopt;
    return bonus->currentGameKey + "-" + bonus->currentGameType;
}

} // namespace casino
