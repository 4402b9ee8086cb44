/*
 * Runs the form that trades a VIP's name and phone number for credits. It opens on an intro panel;
 * zoomInEffect swaps in the input fields, and OnInputChanged checks the edited one. The color of a
 * field's frame is the record of whether it passed, and the done button follows the three frames.
 * Done leads through validateInputData to the sign-up panel, and submitServer sends the data
 * behind a shroud. The server's answer comes to one of two static handlers, which find the form
 * through current and must cope with its being gone.
 */
#include "store/vip/VIPPhoneCollectDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/net/ExternalLinks.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/controls/TextInput.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "server/actions/VIPPhoneCollectAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "store/vip/VIPPhoneCollectRewardDialog.h"

#include <algorithm>
#include <regex>

namespace casino {

REGISTER_COMPONENT(VIPPhoneCollectDialog, DialogBase);

namespace {

// The channels are byte values divided by 255, as Color takes floats from 0 to 1: 192 becomes
// about 0.753.
constexpr Color DONE_OFF_COLOR = {192 / 255.f, 192 / 255.f, 190 / 255.f, 1};
constexpr Color DONE_ON_COLOR = {195 / 255.f, 255 / 255.f, 91 / 255.f, 1};

// Searches for the pattern anywhere in the text, so a pattern without ^ and $ also accepts longer
// text that contains a match. Callers that need an exact length must check it themselves.
bool matches(const std::string& text, const char* pattern)
{
    return std::regex_search(text, std::regex(pattern));
}

// A field the template lacks reads as empty text, which then fails the name and phone checks.
std::string textOf(const Ref<TextInput>& input)
{
    return input ? input->text() : std::string();
}

void setFrame(const Ref<Sprite>& frame, const char* spriteName)
{
    if (frame)
        frame->setSpriteName(spriteName);
}

// Locks a field through the TouchArea on its own scene object; a field without one is left as it
// is.
void setTouchable(const Ref<TextInput>& input, bool isTouchable)
{
    if (input)
        if (const Ref<TouchArea> area = input->sceneObject()->component<TouchArea>())
            area->setEnabled(isTouchable);
}

} // namespace

void VIPPhoneCollectDialog::describe(Description<VIPPhoneCollectDialog>& type)
{
    type.field("basicPanel", &VIPPhoneCollectDialog::basicPanel)
        .field("inputfieldPanel", &VIPPhoneCollectDialog::inputfieldPanel)
        .field("bottomPanel", &VIPPhoneCollectDialog::bottomPanel)
        .field("backgroundPanel", &VIPPhoneCollectDialog::backgroundPanel)
        .field("signupPanel", &VIPPhoneCollectDialog::signupPanel)
        .field("shroudPanel", &VIPPhoneCollectDialog::shroudPanel)
        .field("checkedMark", &VIPPhoneCollectDialog::checkedMark)
        .field("validationUIImageButton", &VIPPhoneCollectDialog::validationUIImageButton)
        .field("validateButtonText", &VIPPhoneCollectDialog::validateButtonText)
        .field("backgroundRenderer", &VIPPhoneCollectDialog::backgroundRenderer)
        .field("rewardAmountMessage", &VIPPhoneCollectDialog::rewardAmountMessage)
        .field("inputFieldMessage", &VIPPhoneCollectDialog::inputFieldMessage)
        .field("firstName", &VIPPhoneCollectDialog::firstName)
        .field("lastName", &VIPPhoneCollectDialog::lastName)
        .field("phoneNumber", &VIPPhoneCollectDialog::phoneNumber)
        .field("firstNameFrame", &VIPPhoneCollectDialog::firstNameFrame)
        .field("lastNameFrame", &VIPPhoneCollectDialog::lastNameFrame)
        .field("phoneNumberFrame", &VIPPhoneCollectDialog::phoneNumberFrame)
        .method("zoomInEffect", &VIPPhoneCollectDialog::zoomInEffect)
        .method("zoomOutEffect", &VIPPhoneCollectDialog::zoomOutEffect)
        .method("closeClicked", &VIPPhoneCollectDialog::closeClicked)
        .method("validateInputData", &VIPPhoneCollectDialog::validateInputData)
        .method("submitServer", &VIPPhoneCollectDialog::submitServer)
        .method("checkSMS", &VIPPhoneCollectDialog::checkSMS)
        .method("OnPrivacyPolicyClicked", &VIPPhoneCollectDialog::OnPrivacyPolicyClicked)
        .method("OnInputChanged", &VIPPhoneCollectDialog::OnInputChanged)
        .method("OnSubmit", &VIPPhoneCollectDialog::OnSubmit);
}

bool VIPPhoneCollectDialog::isActive()
{
    return ExperimentWrapper::VIPPhoneDialogSurfacing::isInExperiment();
}

void VIPPhoneCollectDialog::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        TYPE_KEY, BACKGROUND_PATH, Dict::create(D::MOTD_KEY, motdKey), false, true);
}

// The handlers are static, so an answer can be handled even when no form is open.
void VIPPhoneCollectDialog::registerEventDelegates()
{
    Server::registerEventDelegate(VIP_PHONE_REWARD, &VIPPhoneCollectDialog::executeUpdateSuccess, true);
    Server::registerEventDelegate(VIP_PHONE_ERROR, &VIPPhoneCollectDialog::executeUpdateFail, true);
}

void VIPPhoneCollectDialog::count(const char* phylum, const char* family, const char* genus)
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, phylum, "", family, genus, 1);
}

// Makes this dialog the one that the static server handlers act on; a later form takes its place.
void VIPPhoneCollectDialog::onCreate()
{
    DialogBase::onCreate();
    current = this;
}

void VIPPhoneCollectDialog::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    // rewardCoin is static, so outside the experiment it keeps its last value, which is 0 if
    // nothing has set it.
    if (isActive())
        rewardCoin = ExperimentWrapper::VIPPhoneDialogSurfacing::coinRewardAmount();
    MOTDFramework::markMotdSeen(dialogArgs);
    setInitMode();
    Audio::play("minimenuopen0");
}

// Runs on opening and again from zoomOutEffect, so every return to the intro logs another view.
void VIPPhoneCollectDialog::setInitMode()
{
    SafeSet::sceneObjectActive(bottomPanel, true);
    SafeSet::labelText(rewardAmountMessage, CreditsEconomy::convertCredits(rewardCoin, true));
    count("intro", "", "view");
}

void VIPPhoneCollectDialog::update()
{
    // The back key goes one step at a time: from the input panel to the intro, and from the intro
    // out of the dialog.
    const bool isEditing = inputfieldPanel && inputfieldPanel->isActiveSelf();
    AndroidUtil::checkBackButton(isEditing ? GenericDelegate{this, &VIPPhoneCollectDialog::zoomOutEffect}
                                           : GenericDelegate{this, &VIPPhoneCollectDialog::closeClicked});
}

// Moves from the intro to the input fields. The button is switched off first, but the last call
// works its state out again from the frames, so a player who returns with three green fields can
// press it at once. It also hides the sign-up panel and unlocks the fields.
void VIPPhoneCollectDialog::zoomInEffect()
{
    Audio::play("minimenuopen0");
    count("intro", "sign_up", "click");
    count("submission_form", "", "view");
    SafeSet::sceneObjectActive(inputfieldPanel, true);
    if (validationUIImageButton)
        validationUIImageButton->setClickable(false);
    SafeSet::labelColor(validateButtonText, DONE_OFF_COLOR);
    if (backgroundPanel)
        Tween::scaleTo(backgroundPanel, Axes(ZOOM_SCALE, ZOOM_SCALE, 1), {.time = ZOOM_TIME});
    SafeSet::sceneObjectActive(basicPanel, false);
    switchDoneButtonSatatus(false);
}

void VIPPhoneCollectDialog::zoomOutEffect()
{
    Audio::play("minimenuopen0");
    SafeSet::sceneObjectActive(inputfieldPanel, false);
    if (backgroundPanel)
        Tween::scaleTo(backgroundPanel, Axes(1, 1, 1), {.time = ZOOM_TIME});
    SafeSet::sceneObjectActive(basicPanel, true);
    setInitMode();
}

void VIPPhoneCollectDialog::closeClicked()
{
    count("intro", "close", "click");
    Dialog::close();
}

// The sprite name doubles as the stored result of the last check. A frame with neither the green
// nor the red sprite belongs to a field not yet judged, and a missing frame counts as neither.
bool VIPPhoneCollectDialog::isGreen(const Ref<Sprite>& frame)
{
    return frame && frame->spriteName() == CORRECT_SPRITE_NAME;
}

bool VIPPhoneCollectDialog::isRed(const Ref<Sprite>& frame)
{
    return frame && frame->spriteName() == WRONG_SPRITE_NAME;
}

// The fields share one message label, so the latest failure replaces the text of an earlier one.
// The red frame is what checkRemainingError later looks for.
void VIPPhoneCollectDialog::setIncorrectField(const Ref<Sprite>& frame, const std::string& messageKey)
{
    SafeSet::labelText(inputFieldMessage, "<color=\"red\">" + Localize::text(messageKey) + "</color>");
    SafeSet::componentSceneObjectActive(inputFieldMessage, true);
    setFrame(frame, WRONG_SPRITE_NAME);
}

// Applies the pattern first, then the length. "Ann" passes, "ann" and an empty field fail the
// pattern, and "A" fits the pattern but is too short. Success turns the frame green but leaves the
// message label alone; checkRemainingError hides it.
bool VIPPhoneCollectDialog::checkName(const Ref<TextInput>& input, const Ref<Sprite>& frame)
{
    const std::string name = textOf(input);
    if (!matches(name, REG_PATTERN_FOR_NAME)) {
        setIncorrectField(frame, "vip_error_msg_name");
        return false;
    }
    if (name.size() < 2) {
        setIncorrectField(frame, "vip_error_msg_phone_not_valid_name");
        return false;
    }
    setFrame(frame, CORRECT_SPRITE_NAME);
    return true;
}

bool VIPPhoneCollectDialog::checkFirstName()
{
    return checkName(firstName, firstNameFrame);
}

bool VIPPhoneCollectDialog::checkLastName()
{
    return checkName(lastName, lastNameFrame);
}

// Drops everything but digits, so "212-555-01" becomes "21255501".
std::string VIPPhoneCollectDialog::digitsOf(const std::string& text)
{
    return std::regex_replace(text, std::regex(REG_PATTERN_FOR_NUMBER), "");
}

// Checks the number and rewrites the field as it goes: bare digits first, then the dashed form
// once there are ten. A number of another length therefore stays in the field without dashes, and
// a caller that wants them calls phoneNumberFormat afterwards. vipNumber changes only when every
// test passes, so after a failure it still holds the last good number.
bool VIPPhoneCollectDialog::checkValidatePhoneNumber()
{
    const std::string digits = digitsOf(textOf(phoneNumber));
    if (phoneNumber)
        phoneNumber->setText(digits);
    if (digits.size() != 10) {
        setIncorrectField(phoneNumberFrame, "vip_error_msg_phone_not_ten");
        return false;
    }
    if (!matches(digits, REG_PATTERN_FOR_PHONENUMBER)) {
        setIncorrectField(phoneNumberFrame, "vip_error_msg_phone_not_number");
        return false;
    }
    // The length test above keeps these cuts in range. 2125550123 splits into 212, 555 and 0123.
    const std::string area = digits.substr(0, 3);
    const std::string exchange = digits.substr(3, 3);
    const std::string line = digits.substr(6, 4);
    if (phoneNumber)
        phoneNumber->setText(formatText("{0}-{1}-{2}", area, exchange, line));
    const auto occurrences = [](const std::string& text, char digit) { return std::ranges::count(text, digit); };
    // Beyond the digit counts, this refuses an area code or exchange below 200, an area code of
    // one repeated digit, and an exchange that ends in 11. So 212-555-0123 passes, while
    // 199-555-0123, 222-555-0123 and 212-411-0123 fail.
    const bool isPlausible = matches(exchange, REG_PATTERN_FOR_PREFIXCODE) && matches(line, REG_PATTERN_FOR_LASTCODE)
        && occurrences(digits, area[0]) != 10 && std::stoi(area) > 199 && std::stoi(exchange) > 199
        && occurrences(area, area[0]) != 3 && exchange.substr(1) != "11";
    if (!isPlausible) {
        setIncorrectField(phoneNumberFrame, "vip_error_msg_phone_not_valid_number");
        return false;
    }
    setFrame(phoneNumberFrame, CORRECT_SPRITE_NAME);
    // Kept without dashes, as 2125550123; this is the form that submitServer sends.
    vipNumber = area + exchange + line;
    return true;
}

// A dash appears only once a digit follows it: 212 stays 212, 2125 becomes 212-5 and 2125550
// becomes 212-555-0. Digits past the tenth stay in the last group, and old dashes are stripped
// first, so formatting twice gives the same text.
std::string VIPPhoneCollectDialog::formatAsTyped(const std::string& text)
{
    const std::string digits = digitsOf(text);
    if (digits.size() <= 3)
        return digits;
    if (digits.size() <= 6)
        return digits.substr(0, 3) + "-" + digits.substr(3);
    return digits.substr(0, 3) + "-" + digits.substr(3, 3) + "-" + digits.substr(6);
}

void VIPPhoneCollectDialog::phoneNumberFormat()
{
    if (phoneNumber)
        phoneNumber->setText(formatAsTyped(phoneNumber->text()));
}

void VIPPhoneCollectDialog::OnInputChanged(Ref<TextInput> input)
{
    // Remembered because OnSubmit is not told which field it came from.
    activedInputObject = input;
    if (input == firstName) {
        checkFirstName();
    } else if (input == lastName) {
        checkLastName();
    } else if (input == phoneNumber) {
        // The order matters: the check leaves an incomplete number as bare digits, and the
        // formatting then puts the dashes back for the player.
        checkValidatePhoneNumber();
        phoneNumberFormat();
    }
    checkRemainingError();
    activeDoneButton();
}

// Hides the message when no frame is red. Otherwise it repeats the check of the first red field,
// which writes that field's message over the shared label. If the first name is red and the player
// then mistypes the phone number, the label goes back to the first name's error.
void VIPPhoneCollectDialog::checkRemainingError()
{
    const bool anyRed = isRed(firstNameFrame) || isRed(lastNameFrame) || isRed(phoneNumberFrame);
    SafeSet::componentSceneObjectActive(inputFieldMessage, anyRed);
    // The message names the first field still wrong.
    if (isRed(firstNameFrame)) {
        checkFirstName();
    } else if (isRed(lastNameFrame)) {
        checkLastName();
    } else if (isRed(phoneNumberFrame)) {
        checkValidatePhoneNumber();
        phoneNumberFormat();
    }
}

// Ignores the text passed in and checks the field edited last, found by comparing scene object
// names. Before any edit there is nothing to check.
void VIPPhoneCollectDialog::OnSubmit(std::string)
{
    if (!activedInputObject)
        return;
    const std::string& name = activedInputObject->sceneObject()->name();
    if (firstName && firstName->sceneObject()->name() == name)
        checkFirstName();
    if (lastName && lastName->sceneObject()->name() == name)
        checkLastName();
    if (phoneNumber && phoneNumber->sceneObject()->name() == name)
        checkValidatePhoneNumber();
    activeDoneButton();
}

// The button needs three green frames, so an unjudged field blocks it just as a red one does. Call
// this after anything that may change a frame.
void VIPPhoneCollectDialog::activeDoneButton()
{
    const bool isDone = isGreen(firstNameFrame) && isGreen(lastNameFrame) && isGreen(phoneNumberFrame);
    if (validationUIImageButton)
        validationUIImageButton->setClickable(isDone);
    SafeSet::labelColor(validateButtonText, isDone ? DONE_ON_COLOR : DONE_OFF_COLOR);
}

// Switches between editing and confirming. True shows the sign-up panel, hides the done button and
// locks the three fields, so the checked data cannot be edited by touch; false undoes this.
void VIPPhoneCollectDialog::switchDoneButtonSatatus(bool shouldShow)
{
    SafeSet::sceneObjectActive(signupPanel, shouldShow);
    if (validationUIImageButton)
        validationUIImageButton->sceneObject()->setActive(!shouldShow);
    for (const Ref<TextInput>& input : {firstName, lastName, phoneNumber})
        setTouchable(input, !shouldShow);
    activeDoneButton();
}

// Flips the mark and then reads it back, so the flag sent to the server agrees with what the
// player sees.
void VIPPhoneCollectDialog::checkSMS()
{
    if (!checkedMark)
        return;
    checkedMark->setActive(!checkedMark->isActiveSelf());
    vipSMSAgreement = checkedMark->isActiveSelf() ? 1 : 0;
}

bool VIPPhoneCollectDialog::checkValidate()
{
    // Stops at the first failure, so later fields are not checked and the message belongs to the
    // earliest wrong one. The button is refreshed either way, as the checks may have recolored
    // frames.
    const bool isValid = checkFirstName() && checkLastName() && checkValidatePhoneNumber();
    activeDoneButton();
    // The names are copied only when the whole form passes; the phone check has already stored
    // vipNumber itself.
    if (isValid) {
        vipFirstName = textOf(firstName);
        vipLastName = textOf(lastName);
    }
    return isValid;
}

void VIPPhoneCollectDialog::validateInputData()
{
    count("submission_form", "done", "click");
    if (checkValidate())
        switchDoneButtonSatatus(true);
}

// Checks the form again, which also refreshes the stored values just before they are sent. The
// shroud goes up before the request and comes down in whichever handler receives the answer.
void VIPPhoneCollectDialog::submitServer()
{
    if (!checkValidate())
        return;
    SafeSet::sceneObjectActive(shroudPanel, true);
    count("submission_form", "submit", "click");
    VIPPhoneCollectAction::vipSubmitInformation(vipNumber, vipFirstName, vipLastName, std::to_string(vipSMSAgreement));
}

void VIPPhoneCollectDialog::OnPrivacyPolicyClicked()
{
    ExternalLinks::open(Glb::HELP_LINK_PRIVACY);
}

// The form is reset and closed if it is still there, but the reward dialog opens in either case,
// so a player who left early can still collect.
void VIPPhoneCollectDialog::executeUpdateSuccess(Shared<JSON> data)
{
    if (const Held<VIPPhoneCollectDialog> dialog = current; Dialog::isShowing() && dialog) {
        dialog->zoomOutEffect();
        SafeSet::sceneObjectActive(dialog->shroudPanel, false);
        Dialog::close(dialog.get());
    }
    VIPPhoneCollectRewardDialog::showDialog(data);
}

void VIPPhoneCollectDialog::executeUpdateFail(Shared<JSON> data)
{
    const Held<VIPPhoneCollectDialog> dialog = current;
    if (!dialog) {
        // The form was closed while the request was under way; there is nothing left to mark.
        logWarning("VIPPhoneCollectDialog: the server refused the phone number after its dialog had closed.");
        return;
    }
    // Lifted first so that the player can reach the form again.
    SafeSet::sceneObjectActive(dialog->shroudPanel, false);
    const std::string message = data ? data->getString("error_msg", "") : std::string();
    SafeSet::labelText(dialog->inputFieldMessage, "<color=red>* " + message + "</color>");
    SafeSet::componentSceneObjectActive(dialog->inputFieldMessage, true);
    // Marks the phone number as the field at fault, whatever the server's message says. The red
    // frame keeps the done button off until the number passes a check again.
    setFrame(dialog->phoneNumberFrame, WRONG_SPRITE_NAME);
    if (dialog->phoneNumber)
        dialog->phoneNumber->setSelected(true);
    // Leaves the confirming step: the fields unlock and the done button returns, unclickable
    // because of the red frame.
    dialog->switchDoneButtonSatatus(false);
}

} // namespace casino
