/*
 * Wires up a dialog's share row and swaps it with the plain layout, depending on whether native
 * sharing is available. The dialog passes its click handlers to init, which adds a tracking
 * handler to the feed and native buttons. nativeShareClick and shareWithGameName hand the typed
 * message, the text keys and the stat family to Sharing. A one-shot feed button gets a further
 * handler, whose coroutine fades, squashes and hides it.
 */
#include "features/friends/SharingButtons.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "dialogs/DialogBase.h"
#include "features/friends/Sharing.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/controls/TextInput.h"
#include "sdk/analytics/StatsManager.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/effects/fades/FadeInAnOut.h"

namespace casino {

REGISTER_COMPONENT(SharingButtons, RuxoCoroutineBehaviour);

void SharingButtons::describe(Description<SharingButtons>& type)
{
    type.field("facebookFeedButton", &SharingButtons::facebookFeedButton)
        .field("nativeShareButton", &SharingButtons::nativeShareButton)
        .field("closeButton", &SharingButtons::closeButton)
        .field("messageInput", &SharingButtons::messageInput)
        .field("originalUI", &SharingButtons::originalUI)
        .field("iosUI", &SharingButtons::iosUI)
        .field("androidUI", &SharingButtons::androidUI)
        .field("myDialog", &SharingButtons::myDialog)
        .field("isOneShotFacebookButton", &SharingButtons::isOneShotFacebookButton)
        .field("faceBookButtonFader", &SharingButtons::faceBookButtonFader)
        .field("subjectTwelmId", &SharingButtons::subjectTwelmId)
        .field("bodyTwelmId", &SharingButtons::bodyTwelmId)
        .field("eventName", &SharingButtons::eventName)
        .field("statFamily", &SharingButtons::statFamily);
}

void SharingButtons::init(Click facebookDelegate, Click nativeShareDelegate, Click closeDelegate)
{
    if (Sharing::isAvailable()) {
        sceneObject()->setActive(true);
        if (facebookFeedButton) {
            if (SlotsPlayer::isFacebookUser()) {
                setButtonDelegate(facebookFeedButton, facebookDelegate);
                // Registered beside the caller's delegate, so one click both runs the dialog's
                // action and is counted.
                setButtonDelegate(facebookFeedButton, {this, &SharingButtons::facebookClickTrack});
                if (isOneShotFacebookButton)
                    setButtonDelegate(facebookFeedButton, {this, &SharingButtons::fadeButtonHandler});
            } else if (nativeShareButton) {
                // Only the native button is left, so it takes the middle.
                facebookFeedButton->sceneObject()->setActive(false);
                CommonTransform::setX(nativeShareButton->sceneObject()->transform(), 0);
            }
        }
        if (nativeShareButton) {
            setButtonDelegate(nativeShareButton, nativeShareDelegate);
            setButtonDelegate(nativeShareButton, {this, &SharingButtons::nativeClickTrack});
        }
        setButtonDelegate(closeButton, closeDelegate);
        initPlatfromUI();
    } else {
        sceneObject()->setActive(false);
    }
    // Runs in both cases, since the plain layout has to come back when native sharing is off.
    checkUI();
}

void SharingButtons::initPlatfromUI()
{
    // Whatever the scene left active, the iOS layout ends hidden and the Android one shown.
    if (iosUI)
        iosUI->setActive(false);
    if (androidUI) {
        androidUI->setActive(false);
        androidUI->setActive(true);
    }
}

void SharingButtons::checkUI()
{
    if (originalUI)
        originalUI->setActive(!Sharing::isAvailable());
}

void SharingButtons::setButtonDelegate(const Ref<ButtonHandler>& handler, const Click& clickDelegate)
{
    // Skipping an empty delegate or a missing button is what lets init take optional callbacks.
    if (handler && clickDelegate)
        handler->registerEventDelegate(clickDelegate);
}

void SharingButtons::update()
{
    // Focus is what counts here: a selected input resets the idle time each frame even if nothing
    // is typed.
    if (messageInput && messageInput->isSelected() && myDialog)
        myDialog->resetIdle();
}

std::string SharingButtons::userInputMessage() const
{
    // Text equal to the prompt counts as untouched, so the result is empty and Sharing falls back
    // to the bodyTwelmId text.
    if (!messageInput || messageInput->text() == messageInput->defaultText())
        return {};
    return messageInput->text();
}

void SharingButtons::nativeShareClick(Shared<Dict> args)
{
    // The capture comes at least a frame later, so an auto-close in between could take the dialog
    // out of the picture.
    if (myDialog)
        myDialog->cancelAutoClose();
    Sharing::shareGameEventWithScreenShot(subjectTwelmId, eventName, userInputMessage(), bodyTwelmId, statFamily, "");
}

// Leaves the dialog's auto-close running, unlike nativeShareClick, so a caller that needs the
// dialog to stay must cancel it first.
void SharingButtons::shareWithGameName(const std::string& gameName)
{
    Sharing::shareGameEventWithScreenShot(
        subjectTwelmId, eventName, userInputMessage(), bodyTwelmId, statFamily, gameName);
}

void SharingButtons::countClick(const std::string& genus) const
{
    StatsManager::Instance()->LogCount(
        "dialog", statFamily, StatsManager::getGameTheme(), StatsManager::getGameName(), "click", genus, 1);
}

void SharingButtons::facebookClickTrack(Shared<Dict> args)
{
    countClick("facebook_button");
}

void SharingButtons::nativeClickTrack(Shared<Dict> args)
{
    countClick("share_sheet_button");
}

void SharingButtons::fadeButtonHandler(Shared<Dict> args)
{
    StartCoroutine(fadeOutFacebookButton());
}

Routine SharingButtons::fadeOutFacebookButton()
{
    // Without a fader the feed button stays in place, and the coroutine ends after one frame.
    if (!faceBookButtonFader) {
        co_yield nullptr;
        co_return;
    }
    faceBookButtonFader->init();
    co_yield RuxoWaitForSeconds(FADE_TIME);
    // Our buttons take their size from their scale, so the squash is relative to it.
    const Vec3 size = facebookFeedButton->sceneObject()->transform()->localScale();
    // A scale of (2, 2, 1) ends at (1.2, 1.6, 1). The button is hidden about 2.5 seconds after the
    // click: 1 for the fade and 1.5 for this tween.
    Tween::scaleTo(facebookFeedButton->sceneObject(), Vec3{size.x * 0.6f, size.y * 0.8f, size.z},
        {.time = TWEEN_TIME, .ease = Ease::OutBounce});
    co_yield RuxoWaitForSeconds(TWEEN_TIME);
    facebookFeedButton->sceneObject()->setActive(false);
    // Slides to x = 0, the place init gives the native button when it stands alone, and starts
    // only once the feed button is gone.
    if (nativeShareButton)
        Tween::moveTo(
            nativeShareButton->sceneObject(), Axes::x(0), {.time = TWEEN_TIME, .ease = Ease::InOutQuad, .local = true});
    co_yield nullptr;
}

} // namespace casino
