#include "tests/support/WholeGameTest.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/device/StoreSheet.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "sdk/tasks/QTaskExtensions.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/iap/InAppPurchaseEvents.h"
#include "store/iap/InAppPurchasePackage.h"
#include "store/iap/PurchasableItem.h"
#include "store/iap/Transaction.h"

#include <cstdlib>

namespace casino {

namespace {

constexpr const char* product = "example.luckyreels.coins_5";

std::shared_ptr<iap::IInAppPurchase> store()
{
    return iap::InAppPurchasePackage::instance()->InAppPurchase();
}

} // namespace

bool WholeGameTest::isMachineIdle()
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    return game && !game->isGameBusy() && !game->isSpinBlocked() && SpinPanel::instance()
        && SpinPanel::instance()->isButtonsEnabled && !ToDoList::hasTask();
}

namespace {

bool isInLobby()
{
    return Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading();
}

std::string firstBonusOf(const std::string& key)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const DataNode& bonus = record->get("bonuses").items().at(0);
    return bonus["name"].asString(bonus["type"].asString());
}

} // namespace

WholeGameTest::WholeGameTest()
    : m_faults([this](LogLevel level, const std::string& message) { noteLogged(level, message); })
{
    allowError("");
    LogOutput::addListener(m_faults);
}

WholeGameTest::~WholeGameTest()
{
    LogOutput::removeListener(m_faults);
    EXPECT_EQ(m_caughtFaults, 0) << "The first caught fault: " << m_firstCaughtFault;
}

bool WholeGameTest::isLongRun()
{
    const char* asked = std::getenv("CASINO_WHOLE");
    return asked && std::string_view(asked) == "long";
}

void WholeGameTest::noteLogged(LogLevel level, const std::string& message)
{
    if (level == LogLevel::Exception && m_caughtFaults++ == 0)
        m_firstCaughtFault = message;
}

void WholeGameTest::useNewDevice()
{
    stopEngine();
    Files::removeFolder(options.storageFolder);
    options.storageFolder = Files::makeTemporaryFolder().value();
    restartEngine();
}

void WholeGameTest::playVisit()
{
    startToLobby();
    openMachine(machine);
    waitUntilIdle();
    spin();
    server.force(machine, firstBonusOf(machine));
    spin();
    spin();
    buyCredits();
}

void WholeGameTest::spin()
{
    tap("Go/Spin");
    waitUntilIdle();
}

Ref<SceneObject> WholeGameTest::bonusButton()
{
    List<Ref<SceneObject>> places;
    if (ChallengeGame::instance())
        places.push_back(ChallengeGame::instance()->sceneObject());
    if (FreeSpinGame::instance())
        places.push_back(FreeSpinGame::instance()->sceneObject());
    if (SlotBaseGame::instance())
        places.append(SlotBaseGame::instance()->bannerRoots);
    for (const Ref<SceneObject>& place : places) {
        for (const Ref<TouchArea>& area : place->componentsInChildren<TouchArea>()) {
            if (canTap(area->sceneObject()))
                return area->sceneObject();
        }
    }
    return nullptr;
}

void WholeGameTest::waitUntilIdle(double timeLimit)
{
    const double deadline = clock.elapsedSeconds() + timeLimit;
    while (!isMachineIdle() || Dialog::isShowing()) {
        if (clock.elapsedSeconds() > deadline)
            throw Fault("The machine does not come back to a spin");
        waitFor("the spin to end", [&] { return isMachineIdle() || Dialog::isShowing() || bonusButton(); }, timeLimit);
        if (Dialog::isShowing())
            closeDialogs();
        else if (const Ref<SceneObject> button = bonusButton())
            tap(button);
        seconds(0.3);
    }
}

void WholeGameTest::buyCredits()
{
    closeDialogs();
    waitFor("the store's products", [] {
        const auto item = store()->IsInitialized() ? store()->PurchasableItemsByProductId().valueOr(product) : nullptr;
        return item && item->StoreInfo;
    });
    std::vector<iap::TransactionPtr> completed;
    const sdk::Subscription listening = store()->AddOnPurchaseCompleted(
        [&](const iap::TransactionEventArgs& args) { completed.push_back(args.Transaction); });
    sdk::QTaskExtensions::RunEngineCoroutine(
        store()->Purchase(store()->PurchasableItemsByProductId().valueOr(product)));
    tap("store_sheet/Buy");
    waitFor("the purchase", [&] { return !completed.empty(); });
    sdk::QTaskExtensions::RunEngineCoroutine(store()->FinishTransaction(completed[0]));
    seconds(2);
}

void WholeGameTest::getBackToLobby(double timeLimit)
{
    const double deadline = clock.elapsedSeconds() + timeLimit;
    while (!(isInLobby() && !Dialog::isShowing())) {
        if (clock.elapsedSeconds() > deadline)
            throw Fault("The game cannot be left for the lobby, in the scene " + Scenes::currentName());
        if (isShown("Login Panel/Guest") && canTap(find("Login Panel/Guest")))
            tap("Login Panel/Guest");
        else if (Dialog::isShowing() && !Dialog::isAnimating())
            closeDialogs();
        else if (platform::StoreSheet::shown())
            pressKey(KeyCode::Escape);
        else if (Scenes::currentName() != Glb::GAME_SCENE)
            seconds(0.5);
        else if (isMachineIdle())
            pressKey(KeyCode::Escape), seconds(1);
        else if (isShown("Stop") && canTap(find("Stop")))
            tap("Stop");
        else if (const Ref<SceneObject> button = bonusButton())
            tap(button);
        else
            seconds(0.5);
    }
}

void WholeGameTest::expectPlayableWithServersBalance()
{
    getBackToLobby();
    openMachine(machine);
    waitUntilIdle();
    spin();
    exchangeBatch();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits())
        << "in a spin after " << Time::frameCount() << " frames";
}

} // namespace casino
