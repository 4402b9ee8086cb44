/*
 * Takes an e-mail address typed twice, checks it and sends it to link the player's account. init
 * remembers the starting text of both fields, checkInput compares against it, and sendClicked
 * sends only what passes. The dialog closes without waiting for the server, whose answer comes to
 * the static connectCallback. That callback records the new state in LinkedVipProgram and opens
 * the pending dialog, the congratulations or an error message.
 */
#include "store/vip/LinkedVipConnectDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "lobby/MainLobbyMVL.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/controls/TextInput.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/NetworkAction.h"
#include "store/CreditsEconomy.h"
#include "store/vip/LinkedVIPCongrats.h"
#include "store/vip/LinkedVIPPendingDialog.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

REGISTER_COMPONENT(LinkedVipConnectDialog, DialogBase);

namespace {

void count(const char* family, const char* genus)
{
    StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, LinkedVipConnectDialog::KINGDOM,
        LinkedVipConnectDialog::PHYLUM, "", family, genus, 1);
}

// Lower case is used for the starting text, the check and the address that is sent, so that they
// compare alike. A missing field reads as an empty string.
std::string lowerTextOf(const Ref<TextInput>& input)
{
    return input ? toLower(input->text()) : std::string();
}

} // namespace

void LinkedVipConnectDialog::describe(Description<LinkedVipConnectDialog>& type)
{
    type.field("emailInput", &LinkedVipConnectDialog::emailInput)
        .field("confirmEmailInput", &LinkedVipConnectDialog::confirmEmailInput)
        .field("helpButton", &LinkedVipConnectDialog::helpButton)
        .field("getCoinsTitle", &LinkedVipConnectDialog::getCoinsTitle)
        .field("errorFeedbackLabel", &LinkedVipConnectDialog::errorFeedbackLabel)
        .method("OnInputChanged", &LinkedVipConnectDialog::OnInputChanged)
        .method("sendClicked", &LinkedVipConnectDialog::sendClicked)
        .method("closeClicked", &LinkedVipConnectDialog::closeClicked)
        .method("networkHelpClicked", &LinkedVipConnectDialog::networkHelpClicked);
}

// The flag is used twice: as an argument for the dialog and as the last parameter of the call that
// shows it.
void LinkedVipConnectDialog::showDialog(bool showImmediately)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_PATH, Dict::create(D::SHOW_IMMEDIATELY, showImmediately), false, showImmediately);
}

void LinkedVipConnectDialog::init()
{
    SafeSet::sceneObjectActive(helpButton, LinkedVipProgram::isHelpShiftActive());
    const int64_t incentive = LinkedVipProgram::incentiveCredits;
    // The title names the converted amount only for a positive incentive; otherwise it falls back
    // to a general text.
    SafeSet::labelText(getCoinsTitle,
        incentive > 0 ? Localize::text("ocb_get_{0}_coins", CreditsEconomy::convertCredits(incentive, true))
                      : Localize::textUpper("bigger_benefits"));
    // The label may be missing, so its scene object is taken only when there is one. The error
    // stays hidden until checkInput refuses an entry.
    SafeSet::sceneObjectActive(errorFeedbackLabel ? errorFeedbackLabel->sceneObject() : Ref<SceneObject>(), false);
    // The fields show their prompts at first; an entry that still equals them has not been typed.
    initialInputText = lowerTextOf(emailInput);
    // Both starting texts must be read before the player can type, or checkInput would take typed
    // text for the prompt.
    initialConfirmationText = lowerTextOf(confirmEmailInput);
    count("sign_up_now", "view");
    LinkedVipProgram::playFeatureMusic();
    Audio::play("EnterEmailFlourishUD");
}

void LinkedVipConnectDialog::update()
{
    // A back press counts and closes just as the close button does.
    AndroidUtil::checkBackButton(GenericDelegate{this, &LinkedVipConnectDialog::closeClicked});
}

void LinkedVipConnectDialog::OnInputChanged() {}

bool LinkedVipConnectDialog::checkInput()
{
    const std::string email = lowerTextOf(emailInput);
    const std::string confirmation = lowerTextOf(confirmEmailInput);
    const Ref<SceneObject> error = errorFeedbackLabel ? errorFeedbackLabel->sceneObject() : Ref<SceneObject>();
    // Shows the error with the text for the given key and returns false, so a caller can report
    // and refuse in one statement.
    const auto refuse = [&](const char* key) {
        SafeSet::sceneObjectActive(error, true);
        SafeSet::labelText(errorFeedbackLabel, Localize::text(key));
        return false;
    };
    // If either field still holds its starting text, the form is unfinished: the check fails
    // without a message and hides any earlier one. A missing field ends here too, since it read as
    // empty both times.
    if (confirmation == initialConfirmationText || email == initialInputText) {
        SafeSet::sceneObjectActive(error, false);
        return false;
    }
    // The form of the address is tested before the match, so two equal but malformed entries are
    // reported as invalid.
    if (email.empty() || email.find('@') == std::string::npos || email.find('.') == std::string::npos)
        return refuse("invalid_email");
    if (email != confirmation)
        return refuse("emails_do_not_match");
    SafeSet::sceneObjectActive(error, false);
    return true;
}

void LinkedVipConnectDialog::sendClicked()
{
    // Sending is switched on only for an entry that passes the check, but a tap may still come after a change.
    if (!checkInput())
        return;
    // The address is read from the field before the dialog is closed.
    NetworkAction::connectNetwork(lowerTextOf(emailInput), &LinkedVipConnectDialog::connectCallback);
    Dialog::close(this);
    Audio::play("SubmittedEmailFanfareUD");
    RoutineRunner::instance()->StartCoroutine(Glb::restoreMusic(0));
    count("sign_up_now", "click");
}

void LinkedVipConnectDialog::closeClicked()
{
    // Nothing is sent on this path, and the link state stays as it was.
    count("close", "click");
    Dialog::close(this);
    Audio::play("QuitFeatureUD");
    RoutineRunner::instance()->StartCoroutine(Glb::restoreMusic(1));
}

void LinkedVipConnectDialog::networkHelpClicked()
{
    LinkedVipProgram::openHelpUrl();
}

// Static and free of dialog members, because sendClicked has closed the dialog by the time the
// answer comes.
void LinkedVipConnectDialog::connectCallback(Shared<JSON> response)
{
    Glb::editorLog({"Connect Callback: " + (response ? response->toString() : std::string())});
    // A null reply or one of another type is logged and dropped before any state changes.
    if (!response || response->getString("type", "none") != "network_connect") {
        logError("NetworkConnectDialog -- wrong type in response.");
        return;
    }
    const bool success = response->getBool("success");
    const bool isPending = response->getString("network_state.status", "none") == "pending";
    if (!success) {
        ToDoList::addDialog("generic",
            Dict::create(D::TITLE, std::string("ERROR!"), D::MESSAGE,
                "Connection has failed with reason: " + Localize::text(response->getString("reason", "???"))));
        return;
    }
    // Set for every successful reply, even one that still waits for the address to be confirmed;
    // isPending tells the two cases apart.
    LinkedVipProgram::isConnected = true;
    if (isPending) {
        LinkedVIPPendingDialog::showDialog(Dict::create(D::DATA, response));
        LinkedVipProgram::isPending = true;
    } else if (LinkedVipProgram::incentiveCredits <= 0) {
        LinkedVIPCongrats::showDialog(response, "", "");
    }
    // Both successful outcomes reach this point, so the bottom overlay is refreshed after the
    // flags have changed. It is skipped when the lobby is absent or inactive.
    if (const Held<MainLobbyMVL> lobby = MainLobby::mvl(); lobby && lobby->sceneObject()->isActiveSelf()) {
        if (lobby->bottomOverlay)
            lobby->bottomOverlay->refreshUI();
    }
}

} // namespace casino
