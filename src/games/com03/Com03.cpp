/*
 * Adds the hero's idle clips to the slot base game. update ticks a repeater set to 2 to 5 seconds,
 * whose callback plays one clip and clears canDoAnim, so the ticking stops until the clip's time
 * has passed.
 */
#include "games/com03/Com03.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Com03, SlotBaseGame);

void Com03::describe(Description<Com03>& type)
{
    type.field("zorevUdorerAnim", &Com03::zorevUdorerAnim);
}

void Com03::onCreate()
{
    SlotBaseGame::onCreate();
    flashAnimController.emplace(
        MIN_TIME_ANIM, MAX_TIME_ANIM, CoroutineRepeater::CoroutineCallback{this, &Com03::animCallback});
}

void Com03::update()
{
    SlotBaseGame::update();
    // While a clip plays the rest before the next one does not run down.
    if (canDoAnim && flashAnimController)
        flashAnimController->update();
}

float Com03::defaultClipLength(const Ref<ClipPlayer>& clips)
{
    const auto clip = clips ? clips->clip() : nullptr;
    return clip ? clip->length : 0;
}

Routine Com03::animCallback()
{
    canDoAnim = false;
    // animCount starts at 1, so the first clip is number 2 (1 % 3 + 1), followed by 3 and then 1.
    if (zorevUdorerAnim)
        zorevUdorerAnim->play(FLASH_IDLE_ANIM_PREFIX + std::to_string(animCount % 3 + 1));
    ++animCount;
    co_yield RuxoWaitForSeconds(defaultClipLength(zorevUdorerAnim));
    canDoAnim = true;
}

} // namespace casino
