/*
 * Takes the cover off a picked or unpicked button and pops up the creature beneath it. The picked
 * button shows the type held in stageType, while an unpicked one takes the next type from
 * getNextRandomizedStageType(). Both ways meet in uncover(), and the two routines then wait out
 * the effect.
 */
#include "games/forest01/forest01PickMajorFreeSpins.h"

#include "core/routines/RuxoWaits.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(forest01PickMajorFreeSpins, PickMajorFreeSpins);

namespace {

constexpr float dimmedAlpha = 0.45f;

} // namespace

void forest01PickMajorFreeSpins::describe(Description<forest01PickMajorFreeSpins>& type)
{
    type.field("revealSeconds", &forest01PickMajorFreeSpins::revealSeconds)
        .field("pickedHoldSeconds", &forest01PickMajorFreeSpins::pickedHoldSeconds);
}

Routine forest01PickMajorFreeSpins::showPick(Ref<SceneObject> button)
{
    Audio::play("freespin_minipick_picked");
    uncover(button, stageType, true);
    co_yield RuxoWaitForSeconds(pickedHoldSeconds);
}

Routine forest01PickMajorFreeSpins::showReveal(Ref<SceneObject> button)
{
    revealUnpickedKnocker(button);
    co_yield RuxoWaitForSeconds(revealSeconds);
}

void forest01PickMajorFreeSpins::revealUnpickedKnocker(const Ref<SceneObject>& button)
{
    Audio::play("freespin_minipick_reveal");
    uncover(button, getNextRandomizedStageType(), false);
}

void forest01PickMajorFreeSpins::uncover(const Ref<SceneObject>& button, Stage1Type major, bool isWon)
{
    // A pick can be tapped only once.
    CommonSceneObject::setObjectCollidersEnabled(button, false);
    if (const Ref<SceneObject> cover = button->find("Cover"))
        cover->setActive(false);
    // The child's name must equal the text for the stage type; without a match the cover is gone
    // and no creature appears.
    const Ref<SceneObject> creature = button->find(convertStage1TypeToString(major));
    if (!creature)
        return;
    creature->setActive(true);
    if (!isWon)
        CommonSceneObject::alphaUISceneObject(creature, dimmedAlpha);
    // A picture's size is its scale, so the pop is relative to the size that the template gave it.
    const Vec3 size = creature->transform()->localScale();
    // The full size is read before this shrink, as the tween's target depends on it. A template
    // scale of 2 starts at 0.4 and ends at 2.5 for the win or at 2 for the others.
    creature->transform()->setLocalScale(size * 0.2f);
    Tween::scaleTo(
        creature, size * (isWon ? 1.25f : 1.0f), {.time = revealSeconds, .ease = Ease::OutBack, .local = true});
}

} // namespace casino
