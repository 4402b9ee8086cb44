#include "tests/support/GameTest.h"

#include "tests/support/DialogPlayers.h"
#include "tests/support/OpenMachine.h"
#include "tests/support/ScreenRows.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/pools/BaseBonusPoolsComponent.h"
#include "bonus/portals/PortalScript.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/overlay/Overlay.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "server/ServerAction.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/PurchasablePackage.h"

#include <algorithm>

namespace casino {

namespace {

constexpr const char* guestButton = "Login Panel/Guest";
constexpr int mostDialogsInARow = 30;
/// Long enough for one dialog to close and the next to open.
constexpr double dialogChangeSeconds = 1;
/// Long enough for a dialog that the back key closes to play out what it pays before it goes.
constexpr double payingOutSeconds = 2;
/// Bonus steps that one wait for a spin may take before the bonus is taken not to end.
constexpr int mostBonusSteps = 10'000;
/// Game seconds that the harness waits for the game to offer something before it taps the screen.
constexpr double patience = 60;
/// How often a wait looks for a button to tap. Each look hit-tests every touch area of the machine and its bonus at
/// several points, which costs more than a frame, so it is done about as often as a player would look, not every frame.
constexpr double buttonLookSeconds = 0.1;
/// How often a look searches the whole base game for its bonus pools. They are made with the machine and shown only
/// after the spin that won one, and a search of every object costs more than the rest of the look, so in between the
/// pools found are only asked whether they are shown. One made later is still found within this time, and waits for
/// its tap.
constexpr double poolSearchSeconds = 10;

/// The base game's bonus pools, shown or not, as last searched for.
struct KnownPools {
    Ref<SceneObject> game;
    List<Ref<BaseBonusPoolsComponent>> pools;
    double nextSearch = 0;
};

/// The base game's bonus pools that are shown now.
List<Ref<SceneObject>> shownBonusPools(const SceneTest& test)
{
    static KnownPools known;
    const Ref<SceneObject> game = SlotBaseGame::instance() ? SlotBaseGame::instance()->sceneObject() : nullptr;
    const double now = test.clock.elapsedSeconds();
    const bool isOneGone = std::ranges::any_of(known.pools, [](const auto& pool) { return !pool; });
    if (game != known.game || now >= known.nextSearch || isOneGone) {
        known.pools = game ? game->componentsInChildren<BaseBonusPoolsComponent>(Include::Inactive)
                           : List<Ref<BaseBonusPoolsComponent>>();
        known.game = game;
        known.nextSearch = now + poolSearchSeconds;
    }
    List<Ref<SceneObject>> shown;
    for (const Ref<BaseBonusPoolsComponent>& pool : known.pools) {
        if (pool->sceneObject()->isActive())
            shown.push_back(pool->sceneObject());
    }
    return shown;
}

/// What a portal, a banner or a bonus screen offers to be tapped now.
List<Ref<SceneObject>> bonusButtons(SceneTest& test)
{
    List<Ref<SceneObject>> places;
    if (SlotBaseGame::instance()) {
        places.append(SlotBaseGame::instance()->bannerRoots);
        // A bonus pool's pick stands over the reels after the spin that won it.
        places.append(shownBonusPools(test));
    }
    if (ChallengeGame::instance())
        places.push_back(ChallengeGame::instance()->sceneObject());
    // A portal may be a screen of its own with no challenge game on it, as a compass is.
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        presenter && presenter->sceneObject()->component<PortalScript>())
        places.push_back(presenter->sceneObject());
    // Free spins may hold picks of their own, and may open with one.
    if (FreeSpinGame::instance())
        places.push_back(FreeSpinGame::instance()->sceneObject());
    List<Ref<SceneObject>> buttons;
    for (const Ref<SceneObject>& place : places) {
        for (const Ref<TouchArea>& area : place->componentsInChildren<TouchArea>()) {
            if (test.canTap(area->sceneObject()))
                buttons.push_back(area->sceneObject());
        }
    }
    return buttons;
}

/// A draw of its own rather than the frame's count, which steps as often as the taps do, and so would keep to every
/// other button of a board when each tap takes two frames.
Ref<SceneObject> drawFrom(std::mt19937& dice, const List<Ref<SceneObject>>& buttons)
{
    return buttons.empty() ? nullptr : buttons[std::uniform_int_distribution<int>(0, buttons.count() - 1)(dice)];
}

Ref<SceneObject> findBelow(const List<Ref<SceneObject>>& objects, const List<std::string>& names, int level)
{
    for (const Ref<SceneObject>& object : objects) {
        if (!object->isActive())
            continue;
        const bool matches = object->name() == names[level] || object->name() == names[level] + "(Clone)";
        if (matches && level + 1 == names.count())
            return object;
        if (const Ref<SceneObject> found = findBelow(object->children(), names, matches ? level + 1 : level))
            return found;
    }
    return nullptr;
}

List<std::string> textsBelow(const Ref<SceneObject>& object)
{
    List<std::string> texts;
    for (const Ref<RichText>& text : object->componentsInChildren<RichText>())
        texts.push_back(text->text());
    for (const Ref<Label>& label : object->componentsInChildren<Label>())
        texts.push_back(label->text());
    return texts;
}

bool hasArrivedIn(const char* scene)
{
    return Scenes::currentName() == scene && !Loading::isLoading();
}

} // namespace

void GameTest::launch()
{
    Scenes::load("startup");
    frames();
}

void GameTest::startToLobby()
{
    launch();
    reachLobby();
}

void GameTest::reachLobby()
{
    const auto isAsked = [this] { return isShown(guestButton) && canTap(find(guestButton)); };
    waitFor("the login screen or the lobby", [&] { return isAsked() || hasArrivedIn(Glb::LOBBY_SCENE); });
    if (isAsked())
        tap(guestButton);
    waitFor("the lobby", [] { return hasArrivedIn(Glb::LOBBY_SCENE); });
}

void GameTest::restart()
{
    restartEngine();
    startToLobby();
}

void GameTest::openMachine(const std::string& key)
{
    const Shared<LobbyGame> game = LobbyGame::find(key);
    if (!game)
        throw Fault("The lobby has no machine " + key);
    openMachineForGood(server, key);
    // Its pays are played for on the test's thread, as the program's thread does ahead of its players, and not on the
    // request for its data file, whose download would stand silent meanwhile.
    server.prepareMachine(key);
    closeDialogs();
    GameState::pushGame(game);
    Loading::show(Loading::LoadingTransactionTarget::GAME);
    Glb::loadGame();
    waitFor("the machine " + key, [] { return hasArrivedIn(Glb::GAME_SCENE); });
}

void GameTest::returnToLobby()
{
    GameState::pop();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
    reachLobby();
}

void GameTest::closeDialogs()
{
    seconds(dialogChangeSeconds);
    // A spin that reaches many levels greets the player once for each machine that they open, one dialog after
    // another: those are not counted, up to one for each machine, so that only a dialog that keeps coming back is.
    int unlocksLeft = LobbyGame::getAll().count();
    for (int i = 0; i < mostDialogsInARow && Dialog::isShowing(); ++i) {
        // A dialog that is played through is left to its player, so that it pays as it would for a player.
        if (dialogPlayers().contains(Dialog::currentTypeKey()))
            return;
        if (Dialog::currentTypeKey() == "game_unlocked" && unlocksLeft-- > 0)
            --i;
        closeTopDialog();
        seconds(dialogChangeSeconds);
    }
    if (Dialog::isShowing())
        throw Fault("A dialog does not close: " + Dialog::currentTypeKey());
}

void GameTest::closeTopDialog()
{
    const Ref<DialogBase> top = Dialog::current();
    pressKey(KeyCode::Escape);
    // A dialog may first play out what its closing pays, such as a grant's coin flying to the balance.
    (void)runUntil([&] { return Dialog::current() != top || Dialog::isAnimating(); }, payingOutSeconds);
    // Some dialogs, such as the age gate, do not heed the back key.
    if (Dialog::current() == top && !Dialog::isAnimating())
        Dialog::close();
}

List<std::string> GameTest::playDialogsUntilQuiet(
    double quietSeconds, const Delegate<void(const std::string&)>& play, double stepSeconds)
{
    List<std::string> opened;
    for (double quiet = 0; quiet < quietSeconds; quiet += Dialog::isShowing() ? 0 : stepSeconds) {
        seconds(stepSeconds);
        if (!Dialog::isShowing() || Dialog::isAnimating())
            continue;
        const std::string key = Dialog::currentTypeKey();
        opened.push_back(key);
        if (play)
            play(key);
        else
            closeTopDialog();
        quiet = 0;
    }
    return opened;
}

void GameTest::waitForDialog(const std::string& key, double timeLimit)
{
    waitFor("the dialog " + key, [&] { return Dialog::currentTypeKey() == key && !Dialog::isAnimating(); }, timeLimit);
}

void GameTest::settle()
{
    waitFor("the server", [] { return ServerAction::pendingActionCount() == 0; });
    seconds(1);
}

void GameTest::buyCoinsThroughEconomy()
{
    waitFor("the economy library", [] { return NewEconomyManager::PurchasesEnabled(); });
    PurchasablePackage::find("coins_5")->makePurchase();
    tap("Sheet/Buy");
    waitForDialog("buy_credits_confirm");
    tap("Sizer/Ok");
    waitFor("the purchase to end", [] { return !NewEconomyManager::isPurchaseInProgress(); });
}

bool GameTest::isMachineIdle()
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    return game && !game->isGameBusy() && !game->isSpinBlocked() && SpinPanel::instance()
        && SpinPanel::instance()->isButtonsEnabled && !ToDoList::hasTask();
}

void GameTest::spin()
{
    tap("Go/Spin");
    waitUntilIdle();
}

void GameTest::spinALoss(const std::string& machine)
{
    waitFor("the machine", isMachineIdle);
    server.force(machine, "loss");
    tap("Go/Spin");
    seconds(1);
    waitFor("the spin to end", isMachineIdle);
}

void GameTest::waitUntilIdle(double timeLimit)
{
    const double deadline = clock.elapsedSeconds() + timeLimit;
    for (int steps = 0; !isMachineIdle() || Dialog::isShowing(); ++steps) {
        if (clock.elapsedSeconds() > deadline || steps == mostBonusSteps)
            throw Fault("The machine does not come back to a spin");
        double nextButtonLook = clock.elapsedSeconds();
        // What the last look found, to be tapped if the wait ends on it.
        List<Ref<SceneObject>> offered;
        const auto isOver = [&] {
            offered.clear();
            if (isMachineIdle() || Dialog::isShowing() || showsOwnBonus())
                return true;
            if (clock.elapsedSeconds() < nextButtonLook)
                return false;
            nextButtonLook = clock.elapsedSeconds() + buttonLookSeconds;
            offered = bonusButtons(*this);
            return !offered.empty();
        };
        // A count of hundreds of bets runs on for many minutes, and a player taps it short: so does the harness once
        // the game has offered it nothing for a while.
        if (!runUntil(isOver, std::min(patience, std::max(deadline - clock.elapsedSeconds(), 0.0)))) {
            if (clock.elapsedSeconds() > deadline)
                throw Fault("The machine does not come back to a spin");
            tapAt({Screen::width() / 2.0f, Screen::height() / 2.0f});
            continue;
        }
        if (showsOwnBonus()) {
            playOwnBonus();
            offered.clear();
        }
        if (Dialog::isShowing()) {
            playDialog();
        } else if (const Ref<SceneObject> button = offered.empty() ? bonusButton() : drawFrom(buttonDice, offered))
            tap(button);
    }
}

void GameTest::playDialog()
{
    const DialogPlayer play = dialogPlayers().valueOr(Dialog::currentTypeKey());
    if (!play || !play(*this))
        closeDialogs();
}

Ref<SceneObject> GameTest::bonusButton()
{
    return drawFrom(buttonDice, bonusButtons(*this));
}

void GameTest::waitFor(const std::string& what, const Delegate<bool()>& condition, double timeLimit)
{
    if (!runUntil(condition, timeLimit))
        throw Fault(formatText("Waited in vain for {0}, in the scene {1}", what, Scenes::currentName()));
}

List<GameTest::ShownPlayButton> GameTest::shownPlayButtons()
{
    List<ShownPlayButton> shown;
    const Held<MainLobby> lobby = MainLobby::jxt();
    if (!lobby)
        return shown;
    for (const Ref<LobbyOptionButton>& tile : lobby->sceneObject()->componentsInChildren<LobbyOptionButton>()) {
        for (const char* part : {"Body/Base", "Body/Lock/Plate", "Body/Notice/Plate"}) {
            const Ref<SceneObject> button = tile->sceneObject()->find(part);
            const std::optional<Bounds> area = button && button->isActive() ? screenAreaOf(button) : std::nullopt;
            if (area && area->max().x > 0 && area->min().x < static_cast<float>(Screen::width()))
                shown.push_back({tile, button, *area});
        }
    }
    return shown;
}

Vec3 GameTest::drawnAt(const Ref<SceneObject>& object)
{
    return drawnAt(object, object->transform()->position());
}

Vec3 GameTest::drawnAt(const Ref<SceneObject>& object, Vec3 worldPoint)
{
    for (const Ref<Camera>& camera : Camera::allByDepth()) {
        if (camera->draws(*object))
            return camera->worldToScreenPoint(worldPoint);
    }
    ADD_FAILURE() << "no camera draws " << object->path();
    return {};
}

Ref<SceneObject> GameTest::find(const std::string& path)
{
    return findBelow(Scenes::roots(), split(path, '/'), 0);
}

void GameTest::tap(const std::string& path)
{
    waitFor("a chance to tap " + path, [&] { return isShown(path) && canTap(find(path)); });
    tap(find(path));
}

void GameTest::startTenAutospins()
{
    tap("Auto/Auto Spin");
    seconds(1);
    tap("Picker/Auto 10");
}

std::string GameTest::textOf(const std::string& path)
{
    if (!isShown(path))
        throw Fault("Nothing is shown at " + path);
    return join(textsBelow(find(path)), "\n");
}

bool GameTest::showsText(const std::string& text)
{
    for (const Ref<SceneObject>& root : Scenes::roots()) {
        if (root->isActive() && containsText(join(textsBelow(root), "\n"), text))
            return true;
    }
    return false;
}

void GameTest::waitForText(const std::string& text, double timeLimit)
{
    waitFor("the text " + text, [&] { return showsText(text); }, timeLimit);
}

void GameTest::useMVLOverlay()
{
    const Ref<Transform> parent = Overlay::instance()->transform()->parent();
    Overlay::resetStaticClassData();
    seconds(0.1);
    instantiate(Templates::load("Templates/Overlay/Overlay Panel MVL"), parent);
}

List<DataNode> GameTest::actionsOfType(const std::string& type) const
{
    List<DataNode> found;
    for (const DataNode& action : server.received("action")) {
        if (action["type"].asString() == type)
            found.push_back(action);
    }
    return found;
}

} // namespace casino
