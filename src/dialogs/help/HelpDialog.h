#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class Dict;
class JSON;

/// The settings screen: the player's login, four switches, and the links to help and to the legal pages.
class HelpDialog : public DialogBase {
public:
    static void describe(Description<HelpDialog>& type);

    static void showDialog();
    void init() override;
    void clickOk();
    void clickClose();

    /// Logs in, or asks whether to log out.
    void OnLogoutFacebookClicked();
    void networkSettingClicked();
    void notifSettingClicked();
    void QadeMoreGamesClicked();
    void OnPaytableClicked();
    void OnForumClicked();
    void OnSupportClicked();
    void OnInboxClicked();
    void OnTermsOfServiceClicked();
    void OnPrivacyPolicyClicked();
    void OnRateClicked();

    // Each is named after the look that was tapped, and switches to the other.
    void clickMusicOn() { setMusic(false); }
    void clickMusicOff();
    void clickSoundOn() { setSound(false); }
    void clickSoundOff();
    void clickAlertsOn() { setAlerts(false); }
    void clickAlertsOff() { setAlerts(true); }
    void clickPerfOn() { setPerf(false); }
    void clickPerfOff() { setPerf(true); }

    void networkState(Shared<JSON> data);

protected:
    void onStart() override;
    void update() override;

    Ref<SceneObject> qadeMoreGamesButton;
    Ref<SceneObject> linkedVIPButton;
    /// The row of help buttons, left to right, and those of them that open a web page.
    List<Ref<SceneObject>> linkRow;
    List<Ref<SceneObject>> webLinks;

private:
    void hideWebLinks();
    void loginFacebookCallback(Shared<Dict> answerArgs);
    void LogoutFacebookCallback(Shared<Dict> answerArgs);
    void switchBySwipe(const Ref<SceneObject>& swiped, bool on);
    void setMusic(bool on);
    void setSound(bool on);
    void setAlerts(bool on);
    void setPerf(bool on);

    Ref<SceneObject> facebookBonus;
    Ref<SceneObject> playerPic;
    Ref<RichText> playerNameLabel;
    Ref<Renderer> friendPicRenderer;
    Ref<RichText> facebookActionLabel;
    Ref<RichText> coinsLabel;
    Ref<SceneObject> musicToggleRoot;
    Ref<SceneObject> musicToggleOn;
    Ref<SceneObject> musicToggleOff;
    Ref<SceneObject> soundToggleRoot;
    Ref<SceneObject> soundToggleOn;
    Ref<SceneObject> soundToggleOff;
    Ref<SceneObject> alertsToggleRoot;
    Ref<SceneObject> alertsToggleOn;
    Ref<SceneObject> alertsToggleOff;
    Ref<SceneObject> perfToggleRoot;
    Ref<SceneObject> perfToggleOn;
    Ref<SceneObject> perfToggleOff;
    Ref<RichText> versionLabel;
    Ref<RichText> QIDLabel;
    Ref<RichText> linkedVIPButtonLabel;
    Ref<SceneObject> notifPromptButton;
    /// Set by the first answer or login action, so that a second tap does nothing.
    bool isBusy = false;
};

} // namespace casino
