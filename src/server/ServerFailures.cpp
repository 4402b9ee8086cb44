/*
 * Gives up on the session when the server fails or asks for a restart. Both entry points end in a
 * dialog whose callback resets the game, so the reset happens there and not before these methods
 * return. forceGameRefresh also reports the error if asked, notes the open game and stops the
 * sending of actions. connectionCriticalFailure hides the loading screen instead and leaves
 * communication as it is.
 */
#include "server/Server.h"

#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/PlayingState.h"
#include "core/game/DialogRequests.h"
#include "core/game/GameFlow.h"
#include "core/game/LoadingScreen.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "server/ServerAction.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

void showDialogThenReset(const std::string& title, const std::string& message, const std::string& reason)
{
    // The reason is captured by value, since the dialog calls back after this function has
    // returned.
    const Delegate<void(Shared<Dict>)> reset = [reason](Shared<Dict>) { GameFlow::resetGame(reason); };
    DialogRequests::showGeneric(Dict::create(D::TITLE, title, D::MESSAGE, message, D::CALLBACK, reset), true);
}

/// The fixed text serves until the localised ones have been loaded.
std::string refreshMessage(std::string userMessageKey, const std::string& debugMessage)
{
    if (userMessageKey.empty() || !Localize::keyExists(userMessageKey))
        userMessageKey = "actions_error_message";
    if (Localize::keyExists(userMessageKey))
        return Localize::text(userMessageKey);
    return formatText("Could not connect to {0}, please check your connection.\n\nReset Error: {1}",
        Localize::getGameName(true), debugMessage.empty() ? Server::recentErrorMessage() : debugMessage);
}

/// Reopens the game after the reset, but not twice running: it may be what causes the failure.
void rememberOpenGame()
{
    if (!PlayingState::isInGame())
        return;
    constexpr const char* key = "autoLoadGameKey";
    const std::string game = PlayingState::gameKey();
    // With "gameA" open, a first failure stores "gameA". If the next one finds "gameA" stored and
    // open again, it stores an empty key and nothing is reopened.
    Settings::setString(key, Settings::getString(key) == game ? "" : game);
    Settings::save();
}

const char* reachabilityAdvice()
{
    switch (Device::reachability()) {
    case Reachability::NotReachable:
        return "Cannot detect any connection.";
    case Reachability::CarrierData:
        return "Please make sure cellular data is enabled for this app.";
    default:
        return "Unable to reach game servers.";
    }
}

} // namespace

void Server::forceGameRefresh(std::string debugMessage, std::string userMessageKey, bool reportError)
{
    if (reportError) {
        if (!debugMessage.empty()) {
            debugMessage = "\n\n" + debugMessage;
            if (Data::debugMode)
                Crittercism::LeaveBreadcrumb("Game reload forced, debug message is : " + debugMessage);
        }
        sendLogError(debugMessage, "Server.forceGameRefresh()");
    }
    // A callback still waiting for a spin's outcome is dropped before the game goes down.
    unregisterEventDelegate("slots_outcome");

    const std::string title = Localize::keyExists("alert") ? Localize::text("alert") : "Connection Error!";
    // Built before recentServerErrorMessage is emptied below, as the fallback text may read it
    // through recentErrorMessage.
    std::string message = refreshMessage(std::move(userMessageKey), debugMessage);
    // Taking the message out with exchange keeps it from turning up again in a later dialog.
    if (Data::debugMode && !recentServerErrorMessage.empty())
        message += "\n\n" + std::exchange(recentServerErrorMessage, {});

    rememberOpenGame();
    showDialogThenReset(title, message, "forced game refresh: " + debugMessage);
    // Input may be blocked at the moment of failure, and the player needs it to answer the dialog.
    WidgetExt::enableAllMouseInput();
    // From here on queued actions are dropped, even while the dialog is still open.
    ServerAction::enableCommunication = false;
}

// The player's text joins advice on the device's connection with the origin and the error, while
// the reset reason carries only the last two.
void Server::connectionCriticalFailure(const std::string& errorOrigin, const std::string& errorMessage)
{
    logError(formatText("Critical connection failure: ({0})", errorOrigin));
    LoadingScreen::hide(LoadingScreen::LoadingTransactionResult::FAIL);

    const std::string message =
        formatText("Could not connect to {0}, please check your connection. {1}\n\n{2} Error: {3}",
            Localize::getGameName(true), reachabilityAdvice(), errorOrigin, errorMessage);
    showDialogThenReset("Check Connection", message, formatText("{0} Error: {1}", errorOrigin, errorMessage));
}

} // namespace casino
