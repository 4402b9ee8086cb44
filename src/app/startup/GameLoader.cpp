/*
 * Starts the login when the initialization reaches it, and decides what follows from the result.
 * Initialize() goes through a network check to the login request, whose answer arrives in
 * LoginCallback(). That either reports a failure, starts the rest of the loading as a routine, or
 * shows a blocked player the way out. The later loading steps use isValidSession() to check that
 * their data is still there.
 */
#include "app/startup/GameLoader.h"

#include "app/Glb.h"
#include "app/login/LoadPlayerData.h"
#include "app/player/SlotsPlayer.h"
#include "app/startup/StartupPrompts.h"
#include "app/startup/StartupRoutines.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/net/ExternalLinks.h"
#include "platform/routines/RuxoCoroutine.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/ServiceSession.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialMember.h"
#include "services/startup/InitializationManager.h"
#include "ui/MobileUIUtil.h"

namespace casino {

namespace {

// The game quits whatever the answer is; "1" opens the support page first. A missing answer counts
// as empty and just quits.
void leaveBlockedGame(Shared<Dict> answerArgs)
{
    if (answerArgs->getWithDefault(D::ANSWER, "") == "1")
        ExternalLinks::open(Glb::HELP_LINK_SUPPORT);
    Engine::current().requestQuit();
}

// Reads socialMember without a check, so call it only after a null one has been ruled out, as
// LoginCallback() does.
void showAccessDenied()
{
    logWarning("Player is prohibited from playing. Will quit.");
    const std::string reason = Localize::textOr(
        "access_denied_locked_cs", "This account is currently blocked from playing. Please contact customer support.");

    const Shared<Dict> args = Dict::create(D::TITLE, Localize::textOr("access_denied", "Access Denied"));
    args->merge(D::MESSAGE, reason + "\n\nQID " + SlotsPlayer::instance()->socialMember->qId);
    args->merge(D::OPTION1, Localize::textOr("help_support_button", "Support"));
    args->merge(D::OPTION2, Localize::textOr("quit", "Quit"));
    args->merge(D::CALLBACK, Delegate<void(Shared<Dict>)>(&leaveBlockedGame));
    GenericDialog::showDialog(args, true);
}

} // namespace

Shared<GameLoader> GameLoader::Instance()
{
    static const auto instance = makeShared<GameLoader>();
    return instance;
}

void GameLoader::Initialize(InitializationManager& mgr)
{
    initMgr = &mgr;
    beginGameStartup();
}

void GameLoader::beginGameStartup()
{
    // Without a network the method returns before InitializationComplete(), so no login is sent
    // and this step is not reported as done.
    if (Device::reachability() == Reachability::NotReachable) {
        logWarning("No network connection detected. <NotReachable>");
        StartupPrompts::showAndReset(Localize::text("mobile_web_connection_failed_title"),
            Localize::text("mobile_web_connection_failed_message_jxt"), "No internet connection detected.");
        return;
    }

    login();
    StatsManager::Instance()->LogStartUpStep("PreLoadStart");
    // Those that wait for us can start while the request runs.
    initMgr->InitializationComplete(this);
}

void GameLoader::login()
{
    if (!MobileUIUtil::isAllowedDevice())
        return;

    const auto session = QdkManager::Instance()->Qsession();
    // An override counts only if it is neither empty nor the NOT_CONFIGURED mark. It replaces just
    // the id: the session passed along is still the current one.
    const bool isOverridden = !Data::overrideQid.empty() && Data::overrideQid != Data::NOT_CONFIGURED;
    LoadPlayerData::getLoginData(isOverridden ? Data::overrideQid : toText(session->Qid), *session, &LoginCallback);
}

void GameLoader::LoginCallback()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The order of the checks matters: both other branches need the data and the social member
    // that this one makes sure of.
    if (!Data::isGlobalDataSet || !player->socialMember)
        StartupPrompts::failLoading("Error in login flow.", "Error in login flow.");
    else if (player->allowedAccess)
        StartupRoutines::start(finishLoadingOrFail());
    else
        showAccessDenied();
}

// A false result means that the game is already being reset, so the caller must stop at once. When
// both parts are missing, the message names Data.login only.
bool GameLoader::isValidSession(const std::string& message)
{
    if (Data::login && Data::isGlobalDataSet)
        return true;
    const char* missing = Data::login ? "Data.global" : "Data.login";
    Glb::resetGame(formatText("GameLoader.finishLoading(): {0}. Found null for {1}.", message, missing));
    return false;
}

} // namespace casino
