/*
 * Runs the screen where the player connects Facebook or goes on as a guest, and reports the choice
 * and the device's account pairing to the statistics. init must run before LoginScreen::show, as
 * it sets the shared current instance, and it also binds the two buttons. Each button raises the
 * loading screen and saves a setting, and both ways, when they succeed, end in
 * passCompleteToManager followed by hide. A session of the wrong network ends instead in a prompt
 * that wipes the settings and quits. The LoginScreen functions only forward to Login.
 */
#include "app/login/Login.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/services/QorvexConstantsGame.h"
#include "sdk/services/ServiceSession.h"
#include "sdk/social/UlvassoFacebookPackage.h"
#include "services/identity/LoginScreen.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialManager.h"
#include "store/CreditsEconomy.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/touch/TouchInput.h"

namespace casino {

namespace {

using Preference = SocialManager::SocialLoginPreference;

constexpr const char* socialLogoutKey = "LogoutFromSocialNetwork";
/// Lets the loading screen come up first.
constexpr float guestLoginDelay = 0.1f;

Ref<Login> current;

void countChoice(const std::string& choice, const std::string& outcome)
{
    StatsManager::Instance()->LogCount("dialog", "game_load", choice, outcome);
}

// The marker holds two numbers with a colon between them: "4:123" is reported as network 4 and
// user 123. It is emptied afterwards, so a logout is reported once, and a marker with fewer than
// two parts is dropped unreported.
void reportSocialLogout()
{
    const std::string marker = Settings::getString(socialLogoutKey);
    if (marker.empty())
        return;

    logWarning("Should be about to track mapping backwards from a social network to Anonymous");
    if (const List<std::string> ids = split(marker, ':'); ids.count() >= 2)
        Login::logDeviceMapping(tryParseLong(ids[0]), tryParseLong(ids[1]));
    Settings::setString(socialLogoutKey, "");
}

} // namespace

REGISTER_COMPONENT(Login, RuxoCoroutineBehaviour);

void Login::describe(Description<Login>& type)
{
    type.field("facebookButton", &Login::facebookButton)
        .field("anonymousButton", &Login::anonymousButton)
        .field("coinsLabel", &Login::coinsLabel)
        .field("legalLabel", &Login::legalLabel)
        .field("skipLabel", &Login::skipLabel)
        .field("header", &Login::header)
        .field("login_benefit_1", &Login::login_benefit_1)
        .field("login_benefit_2", &Login::login_benefit_2)
        .field("login_benefit_3", &Login::login_benefit_3);
}

Held<Login> Login::instance()
{
    return current ? current : nullptr;
}

void Login::init()
{
    current = this;
    if (!Glb::appStartIncrimented) {
        Glb::incrementAppStartCount();
        Crittercism::LeaveBreadcrumb(formatText("App started '{0}' times.", Glb::appStartCount()));
    }
    StatsManager::CheckCrashReporter();

    facebookButton->registerEventDelegate({this, &Login::clickFacebookLogin});
    anonymousButton->registerEventDelegate({this, &Login::clickAnonLogin});
}

void Login::update()
{
    TouchInput::update();
}

void Login::show()
{
    // The texts are filled in at each show, before the object turns active, so the screen does not
    // come up with old labels.
    fillLabels();
    Settings::setString("seenAnonDialog", "true");
    reportSocialLogout();
    sceneObject()->setActive(true);
}

void Login::hide()
{
    sceneObject()->setActive(false);
}

void Login::fillLabels()
{
    // Amounts shown before login are usually scaled for the economy that the player will see, but this one is paid
    // in the player's credits as the server gives it, so it is shown at the edition's own multiplier: the screen then
    // promises what connecting pays, and what every later screen promises.
    const int64_t paid = SlotsPlayer::instance()->mergeBonus * CreditsEconomy::economyMultiplier();
    const std::string bonus = CommonText::formatNumber(paid);
    facebookButton->setText(Localize::text("connect_to_facebook"));
    coinsLabel->setText(Localize::textUpper("facebook_login_credits_message_{0}", bonus));
    legalLabel->setText(Localize::text("login_screen_legal_jxt"));
    skipLabel->setText(Localize::text("skip_for_now"));
    header->setText(Localize::text("facebook_login_additional_benefits"));
    login_benefit_1->setText(Localize::text("facebook_login_benefit_1"));
    login_benefit_2->setText(Localize::text("facebook_login_benefit_2"));
    login_benefit_3->setText(Localize::text("facebook_login_benefit_3"));
}

// An empty id is passed on as empty, which is how LoadPlayerData reports that there was no
// previous session.
void Login::logDeviceMapping(std::optional<int64_t> networkId, std::optional<int64_t> userId)
{
    StatsManager::Instance()->LogAssociate("snuid_device_mapping", sdk::QorvexConstantsGame::deviceAdvertisingID(),
        sdk::QorvexConstants::GameSkuVersion, Device::facts().operatingSystem, StatsManager::DeviceModel(), "", "",
        networkId, userId, sdk::QorvexConstantsGame::androidDeviceID());
}

void Login::clickFacebookLogin(Shared<Dict>)
{
    Loading::show(Loading::LoadingTransactionTarget::LOBBY_LOGIN);
    Settings::setInt(UPGRADE_FROM_SCREEN_KEY, 1);
    Settings::save();
    SocialManager::Instance()->FacebookLogin({this, &Login::FBLoginFinished});
    countChoice("fb_auth", "click");
}

// The Facebook preference is set before the outcome is looked at, so a failed try leaves it set
// too. A successful login alone is not enough: the session that QdkManager then holds must be a
// Facebook one, and the success is counted only after that test.
void Login::FBLoginFinished(bool success)
{
    logInfo(std::string("Login::FBLoginFinished - Status is: ") + (success ? "True" : "False"));
    const Shared<SocialManager> social = SocialManager::Instance();
    social->setPreferences(Preference::Facebook);

    if (!success) {
        logError("FBLoginFinished: Facebook login failed..... what to do?");
        countChoice("fb_auth", "error");
        // Hands over both the way to try again and this method as the listener, so that a retry
        // can report back here. The screen is not hidden on this path.
        social->SocialLoginFailed({social.get(), &SocialManager::FacebookLogin}, {this, &Login::FBLoginFinished});
        return;
    }

    // Without a connected channel, the session that QdkManager already had is kept, and the test
    // below decides on that one.
    if (const auto channel = sdk::Packages::UlvassoFacebook->Channel(); channel->IsConnected())
        QdkManager::Instance()->setQsession(channel->Session());
    const auto session = QdkManager::Instance()->Qsession();
    if (session->Snid != sdk::Snid::Facebook) {
        logError("FBLoginFinished: session SNid does not match Facebook");
        loginFailedPromptRestart();
        return;
    }

    countChoice("fb_auth", "success");
    social->statsCallbackAfterLogin(session->Snid, session);
    logInfo("PASS COMPLETE TO MANAGER CALLED 3");
    social->passCompleteToManager();
    hide();
}

void Login::clickAnonLogin(Shared<Dict>)
{
    Loading::show(Loading::LoadingTransactionTarget::LOBBY_LOGIN);
    countChoice("anon", "success");
    StartCoroutine(loginAnonymously());
}

Routine Login::loginAnonymously()
{
    co_yield RuxoWaitForSeconds(guestLoginDelay);
    Settings::setInt(SocialManager::kLoginPreference, static_cast<int>(Preference::Anonymous));
    Settings::save();
    SocialManager::Instance()->passCompleteToManager();
    // Comes last, since it turns off the object that this routine runs on.
    hide();
}

// The answer handler ignores which button was pressed, so the dialog has one way out:
// doLogoutQuit. The loading screen is taken down first, and the English defaults serve where the
// texts have no entry for the keys.
void Login::loginFailedPromptRestart()
{
    logError("Login::loginFailedPromptRestart - Prompting the user to log in again.");
    Loading::hide(Loading::LoadingTransactionResult::FAIL);

    const std::string title = Localize::textOr("error", "Error");
    const std::string message = Localize::textOr(
        "error_auth_token_expired", "Authentication token expired.\n\nThe game will now quit. Please log in again.");
    const Delegate<void(Shared<Dict>)> onAnswer = [](Shared<Dict>) { doLogoutQuit(); };
    GenericDialog::showDialog(Dict::create(D::TITLE, title, D::MESSAGE, message, D::CALLBACK, onAnswer), true);
}

// The logout precedes the wipe, so it runs with the settings still in place, and whatever it
// writes during the call is cleared as well. The wipe takes the login preference and the stored
// anonymous qid with it, and is saved before the quit is asked for.
void Login::doLogoutQuit()
{
    SocialManager::Instance()->Logout(true);
    logWarning("All stored settings are about to be cleared.");
    Settings::removeAll();
    Settings::save();
    Engine::current().requestQuit();
}

void LoginScreen::show()
{
    Login::instance()->show();
}

void LoginScreen::loginFailedPromptRestart()
{
    Login::loginFailedPromptRestart();
}

void LoginScreen::logDeviceMapping(std::optional<int64_t> networkId, std::optional<int64_t> userId)
{
    Login::logDeviceMapping(networkId, userId);
}

} // namespace casino
