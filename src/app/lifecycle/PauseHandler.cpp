/*
 * Passes a pause or resume on to the screens first and then to telemetry, and on a resume decides
 * whether the session may go on. A session that is too old, or a device on the reload list, gets a
 * reset or a redraw instead, and the launch link is then left alone. On quit it raises the
 * quitting flag and tries to deliver the player's last actions before the app ends.
 */
#include "app/lifecycle/PauseHandler.h"

#include "app/Glb.h"
#include "app/lifecycle/ResolutionChangeHandler.h"
#include "app/lifecycle/URLStartupManager.h"
#include "app/loading/Loading.h"
#include "app/login/Login.h"
#include "app/player/SlotsPlayer.h"
#include "dialogs/Dialog.h"
#include "dialogs/prompts/EnablePNPromptDeepLinkedDialog.h"
#include "dialogs/prompts/XPromoPQNSlotsUnlockDialog.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Reset.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/analytics/UAWrapper.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "services/notifications/NotificationManager.h"
#include "ui/ShroudScript.h"

namespace casino {

namespace {

constexpr float socialScreenDelay = 0.5f;
constexpr float dimmedAlpha = 0.87f;
constexpr float fadeSeconds = 0.125f;

Ref<PauseHandler> current;

void forgetQuitting()
{
    Glb::isQuitting = false;
}

void fade(const Ref<ShroudScript>& dimmer, float alpha)
{
    // The tween starts from the alpha the sprite has now, so a fade that begins while another is
    // partway goes on without a jump.
    Tween::value(dimmer->sceneObject(), dimmer->sprite->alpha(), alpha, {dimmer.get(), &ShroudScript::updateFade},
        {.time = fadeSeconds});
}

void tellScreens(bool isPaused)
{
    // Layout is redone on a pause as well as on a resume, whether or not the size has changed.
    if (const auto handler = ResolutionChangeHandler::instance())
        handler->StartCoroutine(handler->callResolutionChangeHandlers());
    NotificationManager::Instance()->pauseHandler(isPaused);
    if (const auto lobby = MainLobby::instance())
        lobby->pauseHandler(isPaused);
    if (!isPaused && EnablePNPromptDeepLinkedDialog::awaitingPNState)
        EnablePNPromptDeepLinkedDialog::onEnableFromPrompt();
    if (const auto loading = Loading::instance())
        loading->pauseHandler(isPaused);
}

void tellTelemetry(bool isPaused, bool wasLoggingIn)
{
    StatsManager::Instance()->pauseHandler(isPaused);
    if (!isPaused && !wasLoggingIn)
        StatsManager::Instance()->LogVisit();
    UAWrapper::Instance()->PauseHandler(isPaused);
    AnalyticsManager::Instance()->onAppPausedOrResumed(isPaused);
    if (isPaused)
        Server::handlePendingSplunkEvents(true);
}

/// Tells whether the session goes on as it was.
bool resumeSession(bool wasLoggingIn)
{
    // The current time is made local before the subtraction, so loginTime has to be kept in local
    // time too. Exactly MOBILE_RESET_HOURS already counts as expired.
    const double hoursSinceLogin = (Time::utcNow().toLocalTime() - SlotsPlayer::loginTime).totalHours();
    if (!wasLoggingIn && SlotsPlayer::isLoggedIn && hoursSinceLogin >= Glb::MOBILE_RESET_HOURS) {
        Glb::resetGame("Unpausing after timeout time has expired.");
        return false;
    }

    if (!Device::model().empty() && Glb::devicesForceReloadOnResume.contains(Device::model())) {
        // During login the display is only redrawn and the game is not reset. Both ways return
        // false, so onPause skips the launch link.
        if (wasLoggingIn)
            RoutineRunner::instance()->StartCoroutine(PauseHandler::cameraRefresher());
        else
            Glb::resetGame("Unpausing a device on the force reload list.");
        return false;
    }

    XPromoPQNSlotsUnlockDialog::checkPromo(false);
    LobbyGame::checkSkuGameUnlock(false);
    return true;
}

/// Lets what is in flight arrive, for about a second at most, since each look waits a few milliseconds for it.
bool finishRequests()
{
    constexpr int mostLooks = 200;
    for (int look = 0; look < mostLooks; ++look) {
        // An idle engine ends the wait at the first look, so a quit with nothing in flight is not
        // held up.
        if (!Engine::current().isBusy())
            return true;
    }
    return false;
}

/// Actions still waiting for their batch's quiet time, such as the rest of a tester's unlocks, would be lost with the
/// app. A batch in flight arrives first, so that the server takes them in order; no reply is read after the quit.
void sendLastActions()
{
    if (!ServerAction::enableCommunication || !SlotsPlayer::isLoggedIn)
        return;
    if (Server::waitingForActionsResponse) {
        // When the batch in flight does not arrive in time, the waiting actions are given up,
        // since sent now they could reach the server ahead of it.
        if (!finishRequests())
            return;
        Server::waitingForActionsResponse = false;
    }
    ServerAction::flushActionsForExit();
    // The result is ignored here, because the app quits whether or not the batch got out in time.
    finishRequests();
}

} // namespace

REGISTER_COMPONENT(PauseHandler, RuxoCoroutineBehaviour);
REGISTER_SHUTDOWN(forgetQuitting);

Held<PauseHandler> PauseHandler::instance()
{
    return current ? current : nullptr;
}

void PauseHandler::onCreate()
{
    current = this;
}

void PauseHandler::onQuit()
{
    // Raised before the last actions go out, so that code running during the wait can already see
    // that the app is quitting.
    Glb::isQuitting = true;
    sendLastActions();
}

void PauseHandler::onPause(bool isPaused)
{
    // The loading screen clears this when it hears of the resume.
    const bool wasLoggingIn = Loading::instance() && Loading::instance()->isLoggingIn;
    tellScreens(isPaused);
    tellTelemetry(isPaused, wasLoggingIn);
    // On a pause the short circuit skips resumeSession, so the link manager hears of every pause
    // but only of those resumes on which the session goes on.
    if (isPaused || resumeSession(wasLoggingIn))
        URLStartupManager::Instance()->pauseHandler(isPaused);
}

Routine PauseHandler::cameraRefresher()
{
    Ref<ShroudScript> dimmer = Dialog::instance()->shroud;
    co_yield nextFrame;
    if (Settings::getInt(Login::UPGRADE_FROM_SCREEN_KEY) == 1)
        co_yield RuxoWaitForSeconds(socialScreenDelay);

    // The loading screen has its own shroud, which is used instead of the dialogs' one while that
    // screen is up.
    if (Loading::isLoading()) {
        dimmer = Loading::instance()->shroud;
        dimmer->sceneObject()->setActive(true);
    }
    fade(dimmer, dimmedAlpha);
    // The wait is as long as the fade, 0.125 seconds, so the way back starts at about 0.87 and not
    // partway up.
    co_yield RuxoWaitForSeconds(fadeSeconds);
    fade(dimmer, 0);
    Loading::instance()->shroud->sceneObject()->setActive(false);
    co_yield nextFrame;
}

} // namespace casino
