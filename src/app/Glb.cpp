/*
 * Holds app-wide helpers: version and start-count checks, tests for whether the player is busy,
 * the main camera, music and the recording of spins for the crash reporter. A spin is opened by
 * beginSpinTransaction() and closed by endSpinTransaction() or failSpinTransaction(). The three
 * share a name, a count and an in-progress flag, which resetStaticClassData() clears.
 */
#include "app/Glb.h"

#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "core/data/Data.h"
#include "core/game/GameFlow.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "lobby/MainLobby.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/Routine.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/logging/CustomLog.h"
#include "sdk/services/Packages.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/HyperEconomyIntroBet.h"
#include "store/HyperEconomyIntroBuy.h"
#include "store/sales/RainyDayJarOverlayButton.h"

namespace casino {

namespace {

constexpr const char* appStartCountKey = "appStartCount";

Ref<Camera> recentMainCamera;
std::string spinTransactionName;
int spinTransactionCount = 0;

// Which introduction is asked about depends on the place: buying in the main lobby, betting
// elsewhere.
bool isEconomyIntroWaiting()
{
    return GameState::isMainLobby() ? HyperEconomyIntroBuy::shouldShow() : HyperEconomyIntroBet::shouldShow();
}

bool isRainyDayTooltipShown()
{
    const auto button = RainyDayJarOverlayButton::instance();
    return button && button->tooltip && button->tooltip->isActiveSelf();
}

bool isBaseGameBusy()
{
    const auto game = SlotBaseGame::instance();
    return game && (game->isGameBusy() || game->isBigWinAnimating());
}

// Ended and failed spins both pass through here, so both use up the number recorded per game.
void closeSpinTransaction()
{
    ++spinTransactionCount;
    Glb::spinTransactionInProgress = false;
}

// Separate from resetStaticClassData(), which leaves this flag alone, so that a game reset does
// not let the same session be counted twice.
void forgetAppStart()
{
    Glb::appStartIncrimented = false;
}

} // namespace

REGISTER_RESET(Glb);
REGISTER_SHUTDOWN(forgetAppStart);

bool Glb::isUpdateAvailable()
{
    const int build = CommonText::parseVersionString(clientVersion());
    // A build of 0 never reports an update, whatever the minimum is.
    return build != 0 && build < CommonText::parseVersionString(minClientVersion) && !clientAppstoreURL.empty();
}

int Glb::appStartCount()
{
    // With nothing stored this gives 1, so the first increment saves 2.
    return Settings::getInt(appStartCountKey, 1);
}

void Glb::incrementAppStartCount()
{
    if (appStartIncrimented) {
        logWarning("Glb::incrementAppStartCount() called mutliple times in one session.  No Action taken.");
        return;
    }
    Settings::setInt(appStartCountKey, appStartCount() + 1);
    Settings::save();
    appStartIncrimented = true;
}

std::string Glb::ogObjectBaseURL()
{
    return "https://apps.social.example/" + appNamespace + "/og/";
}

std::string Glb::storeName()
{
    return Localize::text("android_store");
}

bool Glb::isNothingHappening()
{
    return isNothingExceptDialogsHappening() && !Dialog::isShowing();
}

bool Glb::isNothingExceptDialogsHappening()
{
    if (isEconomyIntroWaiting() || sdk::Packages::PaymentsPurchaseInProgress() || Loading::isLoading()
        || isRainyDayTooltipShown() || isBaseGameBusy())
        return false;
    // The daily bonus is the exception among dialogs: while it is the current one, something
    // counts as happening even here.
    return !Dialog::isShowing() || Dialog::currentTypeKey() != "daily_bonus";
}

Ref<Camera> Glb::mainCamera()
{
    // Looked up only while none is held, so setting a null camera makes the next call search
    // again.
    if (!recentMainCamera)
        recentMainCamera = Camera::main();
    return recentMainCamera;
}

void Glb::setMainCamera(Ref<Camera> camera)
{
    recentMainCamera = std::move(camera);
}

void Glb::memoryCleanup()
{
    GameFlow::memoryCleanup();
}

void Glb::emptyGameSymbolCache()
{
    if (const auto baseGame = SlotBaseGame::instance())
        baseGame->clearSymbolCache();
    if (const auto freeSpinGame = FreeSpinGame::instance())
        freeSpinGame->clearSymbolCache();
}

Routine Glb::restoreMusic(float delay)
{
    // The choice is made after the wait: if the player leaves the game meanwhile, the lobby's
    // music plays.
    co_yield WaitSeconds{delay};
    if (const auto game = SlotBaseGame::instance())
        game->playBgMusic();
    else
        MainLobby::playLobbyMusic();
}

void Glb::editorLog(const List<std::string>& textItems)
{
    CustomLog::editorLog(textItems);
}

bool Glb::isRecordingSpinTransactions()
{
    // With a limit of 10, counts 0 to 9 are recorded. The count rises on closing, so the tenth
    // spin still sees 9 when it ends and passes this check.
    return GameState::game() && Data::qrtn && spinTransactionCount < CRITTERCISM_SPIN_RECORD_COUNT;
}

void Glb::beginSpinTransaction()
{
    // Comes before the name changes below, since the failure is reported under the name of the
    // spin still open.
    if (spinTransactionInProgress)
        failSpinTransaction("Overlapping spin transaction detected.");

    // Only the latest name is remembered, so going to another game, spinning there and coming back
    // starts the count from 0 again.
    if (const std::string name = "slot-" + GameState::gameKey(); name != spinTransactionName) {
        spinTransactionName = name;
        spinTransactionCount = 0;
    }
    if (isRecordingSpinTransactions()) {
        spinTransactionInProgress = true;
        Crittercism::BeginTransaction(spinTransactionName);
    }
}

void Glb::endSpinTransaction()
{
    if (!isRecordingSpinTransactions() || !spinTransactionInProgress)
        return;
    Crittercism::EndTransaction(spinTransactionName);
    closeSpinTransaction();
}

void Glb::failSpinTransaction(const std::string& errorMsg)
{
    if (!isRecordingSpinTransactions() || !spinTransactionInProgress)
        return;
    logError(formatText("Transaction fail on '{0}' with message {1}", spinTransactionName, errorMsg));
    Crittercism::FailTransaction(spinTransactionName);
    closeSpinTransaction();
}

void Glb::leaveSpinGameBreadcrumb(const std::string& msg)
{
    if (isRecordingSpinTransactions())
        Crittercism::LeaveBreadcrumb(msg);
}

// The empty name never matches a "slot-" name, so the next spin sets its name afresh.
void Glb::resetStaticClassData()
{
    isQuitting = false;
    spinTransactionName.clear();
    spinTransactionCount = 0;
    spinTransactionInProgress = false;
    allowOptimizedFlatSymbols = true;
}

} // namespace casino
