/*
 * Adds a turning picture and a working likeness of the lobby's daily bonus button to the reduced
 * time announcement. After the base init, this class starts the rotation and places the copy from
 * the real button's position and the lobby's scale. From then on update keeps the copy's texts in
 * step with the shared bonus timer.
 */
#include "features/dailybonus/notices/DailyBonusReducedTimeMOTDMVL.h"

#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyMVL.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(DailyBonusReducedTimeMOTDMVL, DailyBonusReducedTimeMOTD);

namespace {

/// Ten turns every hundred seconds.
constexpr float turnDegrees = 3600;
// That is 36 degrees a second. Since 3600 is a whole number of turns, each repeat starts at the
// angle where the last one ended, without a jump.
constexpr float turnSeconds = 100;
/// Keeps the copy clear of the lobby's own button, which stays under the shroud.
constexpr float copyOffset = 10000;

} // namespace

void DailyBonusReducedTimeMOTDMVL::describe(Description<DailyBonusReducedTimeMOTDMVL>& type)
{
    type.field("backgroundAnimRenderer", &DailyBonusReducedTimeMOTDMVL::backgroundAnimRenderer)
        .field("buttonParent", &DailyBonusReducedTimeMOTDMVL::buttonParent)
        .field("hyperCollectNowParent", &DailyBonusReducedTimeMOTDMVL::hyperCollectNowParent)
        .field("hyperReadyInParent", &DailyBonusReducedTimeMOTDMVL::hyperReadyInParent)
        .field("buttonLabel", &DailyBonusReducedTimeMOTDMVL::buttonLabel)
        .field("buttonTimerLabel", &DailyBonusReducedTimeMOTDMVL::buttonTimerLabel);
}

void DailyBonusReducedTimeMOTDMVL::init()
{
    DailyBonusReducedTimeMOTD::init();
    // Index 1 is the second picture requested for this edition; the rotation starts only if it
    // could be applied.
    if (downloadedTextureToRenderer(backgroundAnimRenderer, 1))
        Tween::rotateBy(backgroundAnimRenderer->sceneObject(), Axes::z(turnDegrees),
            {.time = turnSeconds, .ease = Ease::Linear, .local = true, .loop = TweenLoop::Repeat});
    placeButtonCopy();
}

void DailyBonusReducedTimeMOTDMVL::placeButtonCopy()
{
    const Held<MainLobbyMVL> lobby = MainLobby::mvl();
    const Held<DailyBonusButton> button = DailyBonusButton::instance();
    // Both the lobby and its button are needed as models; without either, the copy is hidden.
    if (!lobby || !button) {
        buttonParent->sceneObject()->setActive(false);
        return;
    }
    const Vec3 over = button->transform()->position();
    // Takes x and y from the real button in world space but keeps its own depth, so its drawing
    // order against the dialog does not change.
    buttonParent->setPosition({over.x, over.y, buttonParent->position().z});
    const Vec3 local = buttonParent->localPosition();
    // The offset is in local units and must follow the world placement, which would otherwise
    // overwrite it. A local x of 120 becomes 10120.
    buttonParent->setLocalPosition({local.x + copyOffset, local.y, local.z});
    buttonParent->setLocalScale(lobby->featureButtonsSizer->localScale());
}

void DailyBonusReducedTimeMOTDMVL::update()
{
    // The timer may not exist, and showButtonState uses it unchecked.
    if (DailyBonusGameTimer::current())
        showButtonState();
    DailyBonusReducedTimeMOTD::update();
}

// The active flags of the two groups double as the remembered state, so the groups and fixed texts
// change only on a switch between waiting and ready. While waiting, the remaining time is still
// rewritten on each call.
void DailyBonusReducedTimeMOTDMVL::showButtonState()
{
    const Shared<DailyBonusGameTimer> timer = DailyBonusGameTimer::current();
    if (!timer->isExpired()) {
        if (!hyperReadyInParent->isActiveSelf()) {
            hyperReadyInParent->setActive(true);
            hyperCollectNowParent->setActive(false);
            buttonLabel->setText(Localize::textUpper("hyperspeed_bonus"));
        }
        buttonTimerLabel->setText(timer->timeRemainingFormatted());
    } else if (!hyperCollectNowParent->isActiveSelf()) {
        hyperCollectNowParent->setActive(true);
        hyperReadyInParent->setActive(false);
        buttonTimerLabel->setText(Localize::textUpper("collect_now"));
        buttonLabel->setText(Localize::textUpper("hyperspeed_bonus"));
    }
}

} // namespace casino
