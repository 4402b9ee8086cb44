/*
 * Starts the background and button animations of a pick screen, then two booth animations that run
 * beside the base class's setup. Nothing in init waits for them; playBoothAmbients alone keeps the
 * left booth ahead of the right.
 */
#include "games/billted01/Billted01PickPortal.h"

#include "bonus/picking/PickGameButton.h"
#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Billted01PickPortal, PickPortal);

namespace {

// A missing animator or an empty state name is skipped, so a template may leave either out.
void play(const Ref<Animator>& animator, const std::string& state)
{
    if (animator && !state.empty())
        animator->play(state);
}

} // namespace

void Billted01PickPortal::describe(Description<Billted01PickPortal>& type)
{
    using P = Billted01PickPortal;
    type.field("portalAnimator", &P::portalAnimator)
        .field("PHONE_BOOTH_IN_ANIM", &P::PHONE_BOOTH_IN_ANIM)
        .field("LEFT_BOOTH_AMBIENT_ANIM", &P::LEFT_BOOTH_AMBIENT_ANIM)
        .field("RIGHT_BOOTH_AMBIENT_ANIM", &P::RIGHT_BOOTH_AMBIENT_ANIM)
        .field("BACKGROUND_STARTING_ANIM", &P::BACKGROUND_STARTING_ANIM);
}

void Billted01PickPortal::init()
{
    play(backgroundAnimator, BACKGROUND_STARTING_ANIM);
    for (const Ref<PickGameButton>& button : pickButtons) {
        if (button)
            play(button->animator, PHONE_BOOTH_IN_ANIM);
    }
    // The booths hum beside the portal's own intro, once each.
    StartCoroutine(playBoothAmbients());
    PickPortal::init();
}

Routine Billted01PickPortal::playBoothAmbients()
{
    // Both states use the one portalAnimator, so the right waits until the left has finished. Each
    // name is checked separately: if the left one is empty, the right starts at once.
    if (portalAnimator && !LEFT_BOOTH_AMBIENT_ANIM.empty())
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(portalAnimator, LEFT_BOOTH_AMBIENT_ANIM));
    if (portalAnimator && !RIGHT_BOOTH_AMBIENT_ANIM.empty())
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(portalAnimator, RIGHT_BOOTH_AMBIENT_ANIM));
}

} // namespace casino
