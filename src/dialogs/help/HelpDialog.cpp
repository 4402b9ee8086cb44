/*
 * Fills in the settings screen and carries out its buttons and switches. init shows the stored
 * settings and lays out the link row, and onStart adds what depends on the Facebook login. Taps
 * and swipes on a switch meet in the same four setters, which store the value, apply it and then
 * change the look. Closing and logging in or out share isBusy: whichever comes first blocks the
 * others, and the login callbacks release it when the dialog is to stay open. Buttons that lead to
 * another dialog of the game close this one first.
 */
#include "dialogs/help/HelpDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "app/startup/WidgetLoader.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "dialogs/prompts/SoftPromptDialog.h"
#include "dialogs/toasters/ToasterManager.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/ExternalLinks.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/ServiceSession.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialMember.h"
#include "services/support/HelpShift.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "store/vip/LinkedVipConnectDialog.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/LinkedVipStatusDialog.h"
#include "ui/touch/TouchInput.h"

#include <utility>

namespace casino {

REGISTER_COMPONENT(HelpDialog, DialogBase);

namespace {

// Read in init and written in setPerf, as 1 for on and 0 for off.
constexpr const char* performanceModeKey = "playerPerformanceMode";

// Shows one look, hides the other and plays the matching sound. It stores nothing, so the setters
// call it after they have changed the setting.
void showSwitch(const Ref<SceneObject>& onLook, const Ref<SceneObject>& offLook, bool on)
{
    SafeSet::sceneObjectActive(onLook, on);
    SafeSet::sceneObjectActive(offLook, !on);
    Audio::play(on ? "minimenuopen0" : "minimenuclose0");
}

/// An idle machine has faded its volume, and what is switched on should be heard.
void restartIdleFade()
{
    // Outside a slot machine there is no idle timer to restart.
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->idleTimer = Time::gameTime();
}

} // namespace

void HelpDialog::describe(Description<HelpDialog>& type)
{
    type.method("clickOk", &HelpDialog::clickOk)
        .method("clickClose", &HelpDialog::clickClose)
        .method("OnLogoutFacebookClicked", &HelpDialog::OnLogoutFacebookClicked)
        .method("networkSettingClicked", &HelpDialog::networkSettingClicked)
        .method("notifSettingClicked", &HelpDialog::notifSettingClicked)
        .method("QadeMoreGamesClicked", &HelpDialog::QadeMoreGamesClicked)
        .method("OnPaytableClicked", &HelpDialog::OnPaytableClicked)
        .method("OnForumClicked", &HelpDialog::OnForumClicked)
        .method("OnSupportClicked", &HelpDialog::OnSupportClicked)
        .method("OnInboxClicked", &HelpDialog::OnInboxClicked)
        .method("OnTermsOfServiceClicked", &HelpDialog::OnTermsOfServiceClicked)
        .method("OnPrivacyPolicyClicked", &HelpDialog::OnPrivacyPolicyClicked)
        .method("OnRateClicked", &HelpDialog::OnRateClicked)
        .method("clickMusicOn", &HelpDialog::clickMusicOn)
        .method("clickMusicOff", &HelpDialog::clickMusicOff)
        .method("clickSoundOn", &HelpDialog::clickSoundOn)
        .method("clickSoundOff", &HelpDialog::clickSoundOff)
        .method("clickAlertsOn", &HelpDialog::clickAlertsOn)
        .method("clickAlertsOff", &HelpDialog::clickAlertsOff)
        .method("clickPerfOn", &HelpDialog::clickPerfOn)
        .method("clickPerfOff", &HelpDialog::clickPerfOff)
        .field("qadeMoreGamesButton", &HelpDialog::qadeMoreGamesButton)
        .field("linkRow", &HelpDialog::linkRow)
        .field("webLinks", &HelpDialog::webLinks)
        .field("linkedVIPButton", &HelpDialog::linkedVIPButton)
        .field("facebookBonus", &HelpDialog::facebookBonus)
        .field("playerPic", &HelpDialog::playerPic)
        .field("playerNameLabel", &HelpDialog::playerNameLabel)
        .field("friendPicRenderer", &HelpDialog::friendPicRenderer)
        .field("facebookActionLabel", &HelpDialog::facebookActionLabel)
        .field("coinsLabel", &HelpDialog::coinsLabel)
        .field("musicToggleRoot", &HelpDialog::musicToggleRoot)
        .field("musicToggleOn", &HelpDialog::musicToggleOn)
        .field("musicToggleOff", &HelpDialog::musicToggleOff)
        .field("soundToggleRoot", &HelpDialog::soundToggleRoot)
        .field("soundToggleOn", &HelpDialog::soundToggleOn)
        .field("soundToggleOff", &HelpDialog::soundToggleOff)
        .field("alertsToggleRoot", &HelpDialog::alertsToggleRoot)
        .field("alertsToggleOn", &HelpDialog::alertsToggleOn)
        .field("alertsToggleOff", &HelpDialog::alertsToggleOff)
        .field("perfToggleRoot", &HelpDialog::perfToggleRoot)
        .field("perfToggleOn", &HelpDialog::perfToggleOn)
        .field("perfToggleOff", &HelpDialog::perfToggleOff)
        .field("versionLabel", &HelpDialog::versionLabel)
        .field("QIDLabel", &HelpDialog::QIDLabel)
        .field("linkedVIPButtonLabel", &HelpDialog::linkedVIPButtonLabel)
        .field("notifPromptButton", &HelpDialog::notifPromptButton);
}

void HelpDialog::showDialog()
{
    ToDoList::addDialog("help");
}

void HelpDialog::init()
{
    const bool shouldConnect = LinkedVipProgram::shouldPromptForConnect();
    // The button serves two purposes, connecting or showing the status, and is hidden when neither
    // applies.
    linkedVIPButton->setActive(shouldConnect || LinkedVipProgram::isEligible());
    linkedVIPButtonLabel->setText(Localize::textUpper(shouldConnect ? "connect" : "status"));
    SafeSet::sceneObjectActive(qadeMoreGamesButton, false);
    SafeSet::sceneObjectActive(notifPromptButton, false);

    // The switches are drawn by the same setters that a tap uses, so each stored value is written
    // back as it was read. Mute flags are the reverse of the switch: muteMusic() false gives
    // setMusic(true), which sets the mute to false again.
    setMusic(!Audio::muteMusic());
    setSound(!Audio::muteSound());
    setAlerts(ToasterManager::isPlayerAlertsOn());
    // A layout without both performance looks skips this, which leaves the stored setting and the
    // visual quality alone.
    if (perfToggleOn && perfToggleOff)
        setPerf(Settings::getInt(performanceModeKey) != 0);

    versionLabel->setText(" v" + Glb::clientVersion());
    QIDLabel->setText("QID " + SlotsPlayer::instance()->socialMember->qId);
    // This must follow the lines that show or hide buttons, since the row is closed up around
    // those still active.
    if (!ExternalLinks::canOpenWebPages())
        hideWebLinks();
}

// Where nothing can open a browser, a link's button would do nothing at all: it goes, and the rest of its row closes
// up around the middle.
void HelpDialog::hideWebLinks()
{
    for (const Ref<SceneObject>& link : webLinks)
        SafeSet::sceneObjectActive(link, false);
    // The spacing is taken from the first two buttons, so a shorter row has none to measure.
    if (linkRow.count() < 2)
        return;
    // Measured before any button is moved. The first two entries count even if they have just been
    // hidden, because hiding does not change their position. The row is taken to be evenly spaced.
    const float spacing = linkRow[1]->transform()->localPosition().x - linkRow[0]->transform()->localPosition().x;
    List<Ref<SceneObject>> shown;
    for (const Ref<SceneObject>& button : linkRow) {
        // Besides the web links, this also leaves out buttons that were switched off for other
        // reasons.
        if (button->isActiveSelf())
            shown.push_back(button);
    }
    // Spreads the buttons evenly around x = 0. With a spacing of 100, three buttons land at -100,
    // 0 and 100, and two at -50 and 50. The divisor must be a float: integer division would turn
    // the 0.5 for two buttons into 0 and shift them to 0 and 100.
    for (int index = 0; index < shown.count(); ++index)
        CommonTransform::setX(shown[index]->transform(), (index - (shown.count() - 1) / 2.0f) * spacing);
}

void HelpDialog::clickOk()
{
    // exchange sets the flag and returns its old value, so the first tap gets false and goes on,
    // while later ones get true and stop.
    if (std::exchange(isBusy, true))
        return;
    logInfo("touch ok");
    answerAndClose("yes");
}

// Also reached from the back button through update. While a login or the logout question is
// pending, isBusy is set and closing is ignored.
void HelpDialog::clickClose()
{
    if (!std::exchange(isBusy, true))
        answerAndClose("no");
}

void HelpDialog::OnLogoutFacebookClicked()
{
    if (std::exchange(isBusy, true))
        return;

    const sdk::SessionPtr session = QdkManager::Instance()->Qsession();
    // A player with no session, or with one from another network, is offered the login; only a
    // Facebook session leads to the logout question.
    if (!session || session->Snid != sdk::Snid::Facebook) {
        // isBusy stays set until loginFacebookCallback runs.
        SlotsPlayer::facebookLogin({this, &HelpDialog::loginFacebookCallback});
        return;
    }
    // The question is stacked over this dialog, which stays open until LogoutFacebookCallback has
    // the answer.
    GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("facebook_logout"), D::MESSAGE,
        Localize::text("facebook_to_anonymous_logout"), D::OPTION1, Localize::textUpper("yes"), D::OPTION2,
        Localize::textUpper("no"), D::CALLBACK, AnswerDelegate(this, &HelpDialog::LogoutFacebookCallback), D::STACK,
        true));
}

void HelpDialog::networkSettingClicked()
{
    Dialog::close(this);
    countDialog("settings", "linked_vip", "", "", "click");
    // The same test chose the button's label in init, so "connect" leads to connecting and
    // "status" to the status.
    if (LinkedVipProgram::shouldPromptForConnect())
        LinkedVipConnectDialog::showDialog();
    else
        LinkedVipStatusDialog::checkNetworkStateAndShowDialog();
}

void HelpDialog::notifSettingClicked()
{
    Dialog::close(this);
    countDialog("settings", "notif_prompt", "", "", "click");
    SoftPromptDialog::showDialog();
}

void HelpDialog::QadeMoreGamesClicked()
{
    StatsManager::Instance()->LogCount("setting", "more_games", "", "", "", "click");
}

void HelpDialog::OnPaytableClicked()
{
    Dialog::close(this);
    PaytablesDialog::showDialog(true);
    Audio::play("minimenuclose0");
}

void HelpDialog::OnForumClicked()
{
    ExternalLinks::open(Glb::HELP_LINK_FORUM);
}

void HelpDialog::OnSupportClicked()
{
    HelpShift::showFAQ();
}

void HelpDialog::OnInboxClicked()
{
    HelpShift::showInbox();
}

void HelpDialog::OnTermsOfServiceClicked()
{
    ExternalLinks::open(Glb::HELP_LINK_TERMS);
}

void HelpDialog::OnPrivacyPolicyClicked()
{
    ExternalLinks::open(Glb::HELP_LINK_PRIVACY);
}

void HelpDialog::OnRateClicked()
{
    // Without a store address the tap does nothing.
    if (!Glb::clientAppstoreURL.empty())
        ExternalLinks::open(Glb::clientAppstoreURL);
}

// The tapped look is the "off" one, so this switches the music on. Only the two handlers that turn
// sound or music on restart the idle timer; their counterparts go straight to the setter.
void HelpDialog::clickMusicOff()
{
    restartIdleFade();
    setMusic(true);
}

void HelpDialog::clickSoundOff()
{
    restartIdleFade();
    setSound(true);
}

void HelpDialog::networkState(Shared<JSON> data)
{
    // The default matches no real type, so a message without one is dropped like those of other
    // types.
    if (data->getString("type", "blah") != "network_disconnect")
        return;
    const Shared<JSON> state = data->getJSON("network_state");
    // The state may be absent from the message, in which case an empty text is logged.
    logInfo(formatText("HelpDialog: networkState = {0}", state ? state->toString() : std::string()));
}

void HelpDialog::onStart()
{
    DialogBase::onStart();

    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const bool isConnected = SlotsPlayer::isFacebookUser();
    // The bonus for connecting and the player's picture exclude each other: a connected player
    // sees the picture, others the bonus.
    facebookBonus->setActive(!isConnected);
    playerPic->setActive(isConnected);
    playerNameLabel->setText(isConnected ? SlotsPlayer::getPlayerName() : Localize::text("player_anonymous_name"));
    facebookActionLabel->setText(Localize::text(isConnected ? "facebook_logout" : "connect"));

    // The picture is set by a coroutine, so onStart does not wait for it.
    if (isConnected && friendPicRenderer)
        StartCoroutine(player->setPicOnRenderer(friendPicRenderer));
    // mergeBonus is converted for display and shown only to players who have not connected yet.
    if (!isConnected && coinsLabel)
        coinsLabel->setText(Localize::text("coins_{0}", CreditsEconomy::convertCredits(player->mergeBonus)));
}

void HelpDialog::update()
{
    // A swipe to the right switches on and one to the left switches off. If both flags were set,
    // left would win.
    if (TouchInput::didSwipeLeft || TouchInput::didSwipeRight)
        switchBySwipe(TouchInput::swipeObject(), !TouchInput::didSwipeLeft);
    // Polled on each update; the back button then acts as the close button and answers "no".
    AndroidUtil::checkBackButton(
        GenericDelegate{this, &HelpDialog::clickClose}, "dialog", "top_nav", "", "", "", "back");
}

void HelpDialog::loginFacebookCallback(Shared<Dict> answerArgs)
{
    // Missing arguments count as a login that did not succeed, so the dialog stays open.
    if (answerArgs && answerArgs->getWithDefault(D::ANSWER, "") == "1")
        Dialog::close(this);
    // Released whatever the result, so that after a failed login the buttons work again.
    isBusy = false;
}

void HelpDialog::LogoutFacebookCallback(Shared<Dict> answerArgs)
{
    // Any answer other than "1", the first option, keeps the player logged in and this dialog
    // usable.
    if (answerArgs->getWithDefault(D::ANSWER, "") != "1") {
        isBusy = false;
        return;
    }
    // isBusy is left set here, so taps during the closing and logout do nothing.
    Dialog::close(this);
    SlotsPlayer::facebookLogout();
}

// Takes the wanted state rather than flipping the present one, so a right swipe on a switch that
// is already on leaves it on. A swipe on anything but the four roots is ignored.
void HelpDialog::switchBySwipe(const Ref<SceneObject>& swiped, bool on)
{
    // Without this check, a swipe over nothing would equal a root that the layout leaves unset,
    // and would change that setting.
    if (!swiped)
        return;
    if (swiped == musicToggleRoot)
        setMusic(on);
    else if (swiped == soundToggleRoot)
        setSound(on);
    else if (swiped == alertsToggleRoot)
        setAlerts(on);
    else if (swiped == perfToggleRoot)
        setPerf(on);
}

void HelpDialog::setMusic(bool on)
{
    // The mute changes before showSwitch asks for its sound, so that sound is requested under the
    // new setting; setSound keeps the same order.
    Audio::setMuteMusic(!on);
    showSwitch(musicToggleOn, musicToggleOff, on);
}

void HelpDialog::setSound(bool on)
{
    Audio::setMuteSound(!on);
    showSwitch(soundToggleOn, soundToggleOff, on);
}

void HelpDialog::setAlerts(bool on)
{
    ToasterManager::setPlayerAlertsOn(on);
    showSwitch(alertsToggleOn, alertsToggleOff, on);
}

void HelpDialog::setPerf(bool on)
{
    // The value is stored and saved before setVisualQuality, which is not passed the new state.
    Settings::setInt(performanceModeKey, on ? 1 : 0);
    Settings::save();
    WidgetLoader::setVisualQuality();
    showSwitch(perfToggleOn, perfToggleOff, on);
}

} // namespace casino
