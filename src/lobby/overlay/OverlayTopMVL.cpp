/*
 * Runs a top bar in which several buttons take turns in the same places. Each frame step() looks
 * at whether the special offer button is active and gives the charms or VIP button the room that
 * is left, so switching the offer object is enough to move the others. The rainy-day jar and the
 * inbox replace each other in the same way, as do the lobby button and the logo. Collecting a
 * charm overrides this for a few seconds through two routines, which take the earlier state as
 * arguments because they change it themselves.
 */
#include "lobby/overlay/OverlayTopMVL.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/toasters/ProtoToaster.h"
#include "dialogs/toasters/ToasterManager.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/XPUI.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmsOverlayButton.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/RainyDay.h"
#include "store/sales/RainyDayJarOverlayButton.h"
#include "store/sales/StarterDialog.h"
#include "store/vip/VIPDialog.h"
#include "store/vip/VIPNewIcon.h"
#include "ui/WidgetExt.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(OverlayTopMVL, OverlayTop);

// Passed to the chest effect and also the time setRecoverButtons() waits, so the buttons return
// when the effect's time is up. Keep it above the 1.5 seconds of the ball's tween.
static constexpr float GET_CHARM_EFFECT_TIME = 4;
static constexpr float SALE_PULSE_MIN = 0.9f;
static constexpr float SALE_PULSE_MAX = 1.2f;
static constexpr float SALE_PULSE_SPEED = 2;

void OverlayTopMVL::describe(Description<OverlayTopMVL>& type)
{
    type.method("vipButtonClicked", &OverlayTopMVL::vipButtonClicked)
        .field("inboxCountTopSdfText", &OverlayTopMVL::inboxCountTopSdfText)
        .field("giftsButton", &OverlayTopMVL::giftsButton)
        .field("charmsButton", &OverlayTopMVL::charmsButton)
        .field("vipButton", &OverlayTopMVL::vipButton)
        .field("vipButtonIcon", &OverlayTopMVL::vipButtonIcon)
        .field("buyCreditsAltButtonCollider", &OverlayTopMVL::buyCreditsAltButtonCollider)
        .field("rainyDayButton", &OverlayTopMVL::rainyDayButton)
        .field("specialOfferUIButton", &OverlayTopMVL::specialOfferUIButton)
        .field("logoButton", &OverlayTopMVL::logoButton)
        .field("saleNotificationTexture", &OverlayTopMVL::saleNotificationTexture)
        .field("saleNotificationSprite", &OverlayTopMVL::saleNotificationSprite)
        .field("saleNotificationMultiplierSdfText", &OverlayTopMVL::saleNotificationMultiplierSdfText)
        .field("buyCreditsButtonLabel", &OverlayTopMVL::buyCreditsButtonLabel)
        .field("inboxButton", &OverlayTopMVL::inboxButton)
        .field("hyperEconomyIntroTemplate", &OverlayTopMVL::hyperEconomyIntroTemplate)
        .field("buyButton", &OverlayTopMVL::buyButton)
        .field("fadePanel", &OverlayTopMVL::fadePanel)
        .field("inboxEffect", &OverlayTopMVL::inboxEffect)
        .field("ballSprite", &OverlayTopMVL::ballSprite)
        .field("ballcountOnOverlay", &OverlayTopMVL::ballcountOnOverlay)
        .field("inboxBurst", &OverlayTopMVL::inboxBurst)
        .field("inboxViewposition", &OverlayTopMVL::inboxViewposition);
}

// Null while there is no Overlay, so callers have to check the result.
Ref<OverlayTopMVL> OverlayTopMVL::instance()
{
    return Overlay::instance() ? Overlay::instance()->topMVL : nullptr;
}

void OverlayTopMVL::step()
{
    OverlayTop::step();
    // Set anew each frame from the offer object itself, not from StarterDialog. Code that hides
    // the offer for a while, as setRecoverButtons() does, thereby frees the place without another
    // call.
    showCharmsOrVip(!specialOfferButton->sceneObject()->isActiveSelf());
    // The charms button is stepped from here, and only while it shows; it stands still when the
    // VIP button or the offer has the place.
    if (const auto charms = charmsButton->component<CharmsOverlayButton>();
        charms && charmsButton->sceneObject()->isActiveSelf())
        charms->step();
    if (BRAQAction::isSaleActive()) {
        // One value scales both the badge and the buy button, so they swell and shrink together,
        // between 0.9 and 1.2 of full size.
        const float pulse = CommonEffects::pulsateBetween(SALE_PULSE_MIN, SALE_PULSE_MAX, SALE_PULSE_SPEED, 0);
        saleNotification->transform()->setLocalScale({pulse, pulse, 1});
        if (buyButton)
            buyButton->transform()->setLocalScale({pulse, pulse, 1});
    }
}

void OverlayTopMVL::adjustForResolution()
{
    OverlayTop::adjustForResolution();
    // Comes after the base call because updateXP() measures the meter's background again; run
    // earlier, it would fit the fill and labels to the width before the change.
    xpUI->updateXP();
}

void OverlayTopMVL::setVIPInfo()
{
    OverlayTop::setVIPInfo();
    SafeSet::vipIconLevel(vipButtonIcon, SlotsPlayer::instance()->vipNewLevel);
}

void OverlayTopMVL::setButtons(bool isEnabled)
{
    OverlayTop::setButtons(isEnabled);
    for (const Ref<ImageButton>& button : {giftsButton, charmsButton, rainyDayButton, vipButton, specialOfferUIButton})
        button->setClickable(isEnabled);
    // The jar keeps an enabled state of its own beside the button's clickable flag, so both have
    // to be set.
    if (const Ref<RainyDayJarOverlayButton> jar = rainyDayButton->component<RainyDayJarOverlayButton>())
        jar->setJarEnabled(isEnabled);
    if (buyCreditsAltButtonCollider)
        buyCreditsAltButtonCollider->setEnabled(isEnabled);
}

int OverlayTopMVL::updateInboxCount()
{
    const int count = OverlayTop::updateInboxCount();
    // The base count is returned even when this bar's own label is missing or detached from a
    // parent; only the display is skipped.
    if (!inboxCountTopSdfText || !inboxCountTopSdfText->sceneObject()->parent())
        return count;
    showCount(inboxCountTopSdfText, count);
    // At 0 the ball's label keeps its last text: after a count of 3 it still holds "3" until the
    // next count above 0.
    if (count > 0 && ballcountOnOverlay)
        ballcountOnOverlay->setText(CommonText::formatNumber(count));
    return count;
}

void OverlayTopMVL::setRainyDayVisibility()
{
    // Asked once and used for both objects, so exactly one of jar and inbox is active afterwards.
    const bool isJarShown = RainyDay::shouldShow();
    rainyDayButton->sceneObject()->setActive(isJarShown);
    inboxButton->setActive(!isJarShown);
}

// Puts the offer in the shared place if it is active, and otherwise charms or VIP. Setting both
// here makes the first frame right before step() takes over.
void OverlayTopMVL::setButtonsVisibility()
{
    specialOfferButton->sceneObject()->setActive(StarterDialog::isActive());
    showCharmsOrVip(!StarterDialog::isActive());
}

void OverlayTopMVL::createHyperEconomyIntro()
{
    if (hyperEconomyIntroTemplate)
        CommonTransform::setZ(Widgets::addChild(sceneObject(), hyperEconomyIntroTemplate)->transform(), -1050);
}

// Projects the inbox's world position through the camera that draws the bar. Without such a camera
// it returns the inboxViewposition field, which is near the top right corner by default.
Vec3 OverlayTopMVL::getInboxScreenPostion() const
{
    const Ref<Camera> camera = WidgetExt::getObjectCamera(sceneObject());
    return camera ? camera->worldToViewportPoint(inboxButton->transform()->position()) : inboxViewposition;
}

// Plays the effect only when all the parts checked here exist, so a bar lacking one of them is
// left as it was. The routines run side by side: one lends the buttons' places and returns them,
// one animates the inbox, and one opens and closes the chest if the charms component is there.
void OverlayTopMVL::showGetCharmAnimation()
{
    if (!fadePanel || !charmsButton || !inboxEffect || !ballSprite || !inboxBurst)
        return;
    // Read before either routine starts, since setInBoxEffect() hides the jar. Reading it later
    // would give false, and the jar would not be brought back.
    const bool isRainyDayJarActive = rainyDayButton->sceneObject()->isActiveSelf();
    startRoutine(setRecoverButtons(specialOfferButton->sceneObject()->isActiveSelf(), isRainyDayJarActive));
    startRoutine(setInBoxEffect(isRainyDayJarActive));
    if (const auto charms = charmsButton->component<CharmsOverlayButton>())
        startRoutine(charms->setOpenCloseChestEffect(Charm::isClientEnabled, GET_CHARM_EFFECT_TIME));
}

void OverlayTopMVL::onSaleTextureLoaded(Shared<Texture> tex, Shared<Dict> data)
{
    // Without a texture the badge stays as it is, so a failed load neither shows an empty badge
    // nor hides the sprite.
    if (!tex)
        return;
    WidgetExt::applyUITexture(saleNotificationTexture, tex);
    saleNotificationSprite->sceneObject()->setActive(false);
    saleNotificationTexture->sceneObject()->setActive(true);
    saleNotification->setActive(true);
}

void OverlayTopMVL::vipButtonClicked()
{
    VIPDialog::showDialog(false, false);
}

void OverlayTopMVL::onStart()
{
    OverlayTop::onStart();
    setBuyButtonText();
    setRainyDayVisibility();
    setButtonsVisibility();
}

float OverlayTopMVL::scaleAdjust() const
{
    // The inverse of the logo's horizontal scale: a logo at 0.8 gives 1.25. The logo's x scale
    // must therefore not be 0.
    return 1 / logoButton->transform()->localScale().x;
}

void OverlayTopMVL::showLobbyButton()
{
    lobbyButton->sceneObject()->parent()->setActive(true);
    logoButton->setActive(false);
}

void OverlayTopMVL::hideLobbyButton()
{
    const Ref<SceneObject> holder =
        lobbyButton && lobbyButton->sceneObject() ? lobbyButton->sceneObject()->parent() : nullptr;
    // Both the holder and the logo must exist before either changes; otherwise the lobby button
    // would vanish with nothing in its place.
    if (!holder || !logoButton)
        return;
    holder->setActive(false);
    logoButton->setActive(true);
}

// With room, exactly one of the two buttons shows, chosen by whether charms are enabled; without
// room, neither does.
void OverlayTopMVL::showCharmsOrVip(bool hasRoom)
{
    charmsButton->sceneObject()->setActive(hasRoom && Charm::isClientEnabled);
    vipButton->sceneObject()->setActive(hasRoom && !Charm::isClientEnabled);
}

// Reads the sale state at the time of the call. A sale that starts or ends later reaches the
// caption only through another call, such as the one in setupSaleNotification().
void OverlayTopMVL::setBuyButtonText()
{
    buyCreditsButtonLabel->setText(Localize::textUpper(BRAQAction::isSaleActive() ? "sale" : "buy_chips"));
}

Routine OverlayTopMVL::setInBoxEffect(bool isRainyDayJarActive)
{
    // The jar covers the inbox's place, so the fade and the inbox effect are switched on only when
    // the jar had to be cleared away first. The ball grows in both cases.
    if (isRainyDayJarActive) {
        rainyDayButton->sceneObject()->setActive(false);
        SafeSet::sceneObjectListActive({fadePanel, inboxEffect}, true);
    }
    Tween::scaleTo(ballSprite->sceneObject(), Vec3{0.6f, 0.8f, 1}, {.time = 1.5f, .ease = Ease::OutBounce});
    co_yield nextFrame;
}

// Lends the offer's place to the charms button for the length of the effect, then restores what
// the two arguments recorded. They must hold the state from before the effect, as the objects
// themselves no longer tell it.
Routine OverlayTopMVL::setRecoverButtons(bool isLiveSpecialOfferButton, bool isRainyDayJarActive)
{
    specialOfferButton->sceneObject()->setActive(false);
    charmsButton->sceneObject()->setActive(true);
    co_yield WaitSeconds{GET_CHARM_EFFECT_TIME};

    // If the offer comes back here, the next step() sees it active and hides the charms button
    // again, so that needs no line of its own.
    specialOfferButton->sceneObject()->setActive(isLiveSpecialOfferButton);
    // Undoes the growth to 0.6 by 0.8 from setInBoxEffect(), whose tween has ended by now, so that
    // the next charm can play it again.
    if (ballSprite)
        ballSprite->setLocalScale({0.4f, 0.55f, 1});
    SafeSet::sceneObjectActive(fadePanel, false);
    // Restores the jar and hides the inbox in one go, keeping the rule of setRainyDayVisibility()
    // that they do not show together.
    if (isRainyDayJarActive) {
        rainyDayButton->sceneObject()->setActive(true);
        inboxButton->setActive(false);
    }
    ToasterManager::addToaster(ToasterType::GENERIC, Dict::create(D::TITLE, Localize::text("your_charm_saved")));
}

} // namespace casino
