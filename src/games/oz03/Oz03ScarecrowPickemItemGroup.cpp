/*
 * Switches a row's item animators between march and idle and sets the depth of its shadows.
 * Starting the march takes effect at once, while stopping it is a routine that waits first, so a
 * caller has to run it as a coroutine. Empty slots in the lists are skipped.
 */
#include "games/oz03/Oz03ScarecrowPickemItemGroup.h"

#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(Oz03ScarecrowPickemItemGroup, RuxoCoroutineBehaviour);

namespace {

constexpr float CROSS_FADE_SECONDS = 0.1f;
constexpr int RAISED_SHADOW_DEPTH = 10;

} // namespace

void Oz03ScarecrowPickemItemGroup::describe(Description<Oz03ScarecrowPickemItemGroup>& type)
{
    type.field("sprites", &Oz03ScarecrowPickemItemGroup::sprites)
        .field("shadowSprites", &Oz03ScarecrowPickemItemGroup::shadowSprites)
        .field("itemAnimators", &Oz03ScarecrowPickemItemGroup::itemAnimators);
}

void Oz03ScarecrowPickemItemGroup::setShadowDepth(int depth)
{
    for (const Ref<Sprite>& shadow : shadowSprites)
        if (shadow)
            shadow->depth = depth;
}

void Oz03ScarecrowPickemItemGroup::startMarchAnimation()
{
    for (const Ref<Animator>& animator : itemAnimators)
        if (animator)
            animator->crossFade(ITEM_MARCH, CROSS_FADE_SECONDS);
}

// The wait comes before both changes: with a delay of 0.5 the row marches on for half a second,
// then fades to idle, and with changeDepth its shadows go to depth 10 in that same step.
Routine Oz03ScarecrowPickemItemGroup::stopMarchAnimation(float delay, bool changeDepth)
{
    co_yield RuxoWaitForSeconds(delay);
    for (const Ref<Animator>& animator : itemAnimators)
        if (animator)
            animator->crossFade(ITEM_IDLE, CROSS_FADE_SECONDS);
    if (changeDepth)
        setShadowDepth(RAISED_SHADOW_DEPTH);
}

} // namespace casino
