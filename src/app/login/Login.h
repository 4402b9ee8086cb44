#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "services/identity/LoginScreen.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class ButtonHandler;
class Dict;

/// The screen on which a new player chooses between the social network and playing as a guest.
class Login : public RuxoCoroutineBehaviour {
public:
    /// The stored setting that is 1 while a social login from this screen has not been reported.
    static constexpr const char* UPGRADE_FROM_SCREEN_KEY = LoginScreen::UPGRADE_FROM_SCREEN_KEY;

    static void describe(Description<Login>& type);
    static Held<Login> instance();

    void init();
    void show();
    void hide();
    void FBLoginFinished(bool success);

    /// Says that the login has expired. The answer is doLogoutQuit(), which wipes every stored setting.
    static void loginFailedPromptRestart();
    static void doLogoutQuit();
    /// Reports that this device has been used with that account.
    static void logDeviceMapping(std::optional<int64_t> networkId, std::optional<int64_t> userId);

private:
    void update() override;
    void fillLabels();
    void clickFacebookLogin(Shared<Dict> args);
    void clickAnonLogin(Shared<Dict> args);
    Routine loginAnonymously();

    Ref<ButtonHandler> facebookButton;
    Ref<ButtonHandler> anonymousButton;
    Ref<RichText> coinsLabel;
    Ref<RichText> legalLabel;
    Ref<RichText> skipLabel;
    Ref<RichText> header;
    Ref<RichText> login_benefit_1;
    Ref<RichText> login_benefit_2;
    Ref<RichText> login_benefit_3;
};

} // namespace casino
