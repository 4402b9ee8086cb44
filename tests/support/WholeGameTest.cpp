#include "tests/support/WholeGameTest.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/device/StoreSheet.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "sdk/tasks/QTaskExtensions.h"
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

namespace {

bool isInLobby()
{
    return Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading();
}

} // namespace

std::string WholeGameTest::firstBonusOf(const std::string& key)
{
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const DataNode& bonus = record->get("bonuses").items().at(0);
    return bonus["name"].asString(bonus["type"].asString());
}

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
