/*
 * Puts the sweets theme on the shared mystery gift dialog. init fills in the theme's sound names,
 * wedge count and downloaded backgrounds before it hands over to the base, and then connects the
 * share buttons. Both share handlers stop the auto-close before they share. The wheel spin plays
 * the hub's start animation first and then leaves the landing to the base's routine.
 */
#include "store/mysterygift/sweetsurprize/SweetSurprizeDialog.h"

#include "core/animation/CommonAnimation.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/SharingButtons.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"

namespace casino {

REGISTER_COMPONENT(SweetSurprizeDialog, MysteryGiftBaseDialog);

void SweetSurprizeDialog::describe(Description<SweetSurprizeDialog>& type)
{
    type.field("matchBackgroundTexture", &SweetSurprizeDialog::matchBackgroundTexture)
        .field("pickemBackgroundTexture", &SweetSurprizeDialog::pickemBackgroundTexture)
        .field("wheelBackgroundTexture", &SweetSurprizeDialog::wheelBackgroundTexture)
        .field("introTextureTexture", &SweetSurprizeDialog::introTextureTexture)
        .field("shareButtons", &SweetSurprizeDialog::shareButtons);
}

void SweetSurprizeDialog::init()
{
    // These inherited fields are set ahead of the base's init, so that whatever it reads or starts
    // already has this theme's sounds and wedge count.
    initSound = "MGinitSS";
    pickAPresentBG = "MGPickAPresentBGSS";
    revealDobuleRePick = "MGRevealDoubleRePickSS";
    revealPremium = "MGRevealPremiumSS";
    pickPresent = "MGPickPresentSS";
    wheelPreSpin = "MGWheelPrespinSS";
    wheelSlowDown = "MGWheelSlowDownSS";
    wheelStops = "MGWheelStopsSS";
    pickAStarBG = "MGPickAStarBgSS";
    pickAStar = "MGPickStarSS";
    summaryFanfare = "MGSummaryFanfareSS";
    multiplierMove = "MGMultiplierMoveSS";
    revealMultiplier = "MGRevealMultiplierSS";
    multiplierLandEnding = "MGMultiplierLandEndingSS";
    numWheelSlices = 8;

    // A background that did not arrive leaves its place empty.
    downloadedTextureToUITexture(matchBackgroundTexture, 0);
    // The number is the texture's place in the download order, which follows the path constants in
    // the header: match 0, pickem 1, wheel 2, intro 3. A change to one order needs the same change
    // to the other.
    downloadedTextureToUITexture(pickemBackgroundTexture, 1);
    downloadedTextureToUITexture(wheelBackgroundTexture, 2);
    downloadedTextureToUITexture(introTextureTexture, 3);

    MysteryGiftBaseDialog::init();
    if (shareButtons)
        shareButtons->init(
            {this, &SweetSurprizeDialog::facebookButtonClick}, {this, &SweetSurprizeDialog::nativeShareButtonClick});
}

void SweetSurprizeDialog::onFadeInComplete()
{
    MysteryGiftBaseDialog::onFadeInComplete();
}

void SweetSurprizeDialog::update()
{
    if (shareButtons)
        shareButtons->update();
}

void SweetSurprizeDialog::facebookButtonClick(Shared<Dict> args)
{
    // Cancelled first, so that the summary does not close by itself while the player is sharing.
    cancelAutoClose();
    FacebookFeed::postPlayBonus("mystery_gift_jxt", totalWin);
}

void SweetSurprizeDialog::nativeShareButtonClick(Shared<Dict> args)
{
    cancelAutoClose();
    if (shareButtons)
        shareButtons->shareWithGameName("");
}

Routine SweetSurprizeDialog::spinWheel()
{
    // Cleared before the first wait, so the dialog no longer counts as waiting for a touch once
    // the spin has begun.
    isWaitingForTouch = false;
    if (wheelHubAnimator) {
        // The start animation is waited for, while the idle one is merely started and runs on
        // under the spin. Without a hub animator the spin begins at once.
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(wheelHubAnimator, "wheel_start_anim", 0, 0));
        wheelHubAnimator->play("wheel_hub_idle");
    }
    co_yield StartCoroutine(spinOntoWinningWedge(-120, "win_slice_anim", true));
}

} // namespace casino
