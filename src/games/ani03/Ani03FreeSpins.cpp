/*
 * Stages the wagon pick that opens the free spins. setupStage turns the bonus name into
 * revealSpriteIndex, and a click runs knockerClickedCoroutine, which opens the picked wagon on
 * that major, has revealOthers open the rest, dresses the banner and moves on to stage two. The
 * click decides only where the won major appears, not which major it is. Wagons, reveal sprites,
 * backgrounds, texts and holders are parallel lists joined by position, and a wagon's enabled
 * TouchArea is the record that it is still closed.
 */
#include "games/ani03/Ani03FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(Ani03FreeSpins, PickMajorFreeSpins);

namespace {

// Gives null for a position outside the list, so a template may fill fewer places than there are
// wagons and callers simply skip the missing piece.
template <typename Item>
Ref<Item> entryAt(const List<Ref<Item>>& list, int index)
{
    return index >= 0 && index < list.count() ? list[index] : nullptr;
}

// Only starts the tween. Callers wait for the same number of seconds themselves before the next
// step.
void growOrShrink(const Ref<SceneObject>& object, float scale, float seconds)
{
    if (object)
        Tween::scaleTo(object, Vec3{scale, scale, scale}, {.time = seconds, .ease = Ease::InCubic});
}

} // namespace

void Ani03FreeSpins::describe(Description<Ani03FreeSpins>& type)
{
    type.field("wagonPickMeAnimations", &Ani03FreeSpins::wagonPickMeAnimations)
        .field("backgroundSprites", &Ani03FreeSpins::backgroundSprites)
        .field("revealMegaText", &Ani03FreeSpins::revealMegaText)
        .field("revealHolders", &Ani03FreeSpins::revealHolders)
        .field("megaBannerSymbol", &Ani03FreeSpins::megaBannerSymbol)
        .field("megaBannerBkg", &Ani03FreeSpins::megaBannerBkg)
        .field("pickWagonText", &Ani03FreeSpins::pickWagonText);
}

Ani03FreeSpins::Ani03FreeSpins()
    : REVEAL_SPRITE_NAMES{"ANI03_M1_Bear", "ANI03_M2_Buffalo", "ANI03_M3_Hawk", "ANI03_M4_Fox"}
    , REVEAL_BKG_SPRITE_NAMES{"ANI03_M1_BKG", "ANI03_M2_BKG", "ANI03_M3_BKG", "ANI03_M4_BKG"}
{
}

void Ani03FreeSpins::gameEnded()
{
    // The delay lets the base class begin its ending below before the voice is heard.
    Audio::playWithDelay(SUMMARY_VO_SOUND, SUMMARY_VO_SOUND_DELAY);
    PickMajorFreeSpins::gameEnded();
}

void Ani03FreeSpins::setupStage()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The index counts from 0 and selects from both name lists, so 2 gives the hawk together with
    // the M3 background.
    revealSpriteIndex = majorIndexOfBonusName(manager->bonusGameName);
    if (revealSpriteIndex < 0) {
        logError("There was an unexpected format for the name of the Ani03FreeSpins game, don't know what symbol to "
                 "reveal for "
            + manager->summaryScreenGameName);
    }

    recordBannerStartingPositions();
    // Comes after the index is set, because a click on a wagon reads it.
    openPickOrSkip(INTRO_VO, PICK_A_WAGON_MUSIC);
}

Routine Ani03FreeSpins::pickMeCallback()
{
    if (wagonPickMeAnimations.empty())
        co_return;
    const Ref<ClipPlayer> animation = wagonPickMeAnimations[Random::range(0, wagonPickMeAnimations.count())];
    if (!animation)
        co_return;
    animation->play();
    // The reference is tested again after each suspension, so the wait also ends if the player has
    // gone in the meantime.
    while (animation && animation->isPlaying())
        co_yield nullptr;
}

// A null wagon, or one without a TouchArea, counts as open, so revealOthers passes over it.
bool Ani03FreeSpins::isClosed(const Ref<SceneObject>& wagon)
{
    const Ref<TouchArea> collider = wagon ? wagon->component<TouchArea>() : nullptr;
    return collider && collider->isEnabled();
}

void Ani03FreeSpins::setClosed(const Ref<SceneObject>& wagon, bool isClosed)
{
    if (const Ref<TouchArea> collider = wagon ? wagon->component<TouchArea>() : nullptr)
        collider->setEnabled(isClosed);
}

Ref<Sprite> Ani03FreeSpins::revealSpriteAt(int position) const
{
    const Ref<SceneObject> reveal = entryAt(revealSprites, position);
    return reveal ? reveal->component<Sprite>() : nullptr;
}

// The waits are in sequence: the wagon has shrunk away before its reveal grows, and every other
// wagon is open before the intro music starts and the banner takes the won major.
Routine Ani03FreeSpins::knockerClickedCoroutine(Ref<SceneObject> button)
{
    co_yield nullptr;
    if (pickWagonText)
        pickWagonText->setActive(false);
    Audio::play(ITEM_PICKED_SOUND);
    growOrShrink(button, 0, WAGON_SHRINK_TIME);
    co_yield RuxoWaitForSeconds(WAGON_SHRINK_TIME);

    // The place of the clicked wagon in the row is the key to the sprite, background and holder
    // that belong to it.
    const int position = buttonSelections.indexOf(button);
    if (const Ref<Sprite> reveal = revealSpriteAt(position))
        reveal->setSpriteName(REVEAL_SPRITE_NAMES[revealSpriteIndex]);
    if (const Ref<Sprite> background = entryAt(backgroundSprites, position))
        background->setSpriteName(REVEAL_BKG_SPRITE_NAMES[revealSpriteIndex]);
    growOrShrink(entryAt(revealHolders, position), 1, SPRITE_GROW_TIME);
    co_yield RuxoWaitForSeconds(SPRITE_GROW_TIME);

    // The picked wagon is open before the others are, so the first of them goes to the next wagon in the row.
    setClosed(button, false);
    co_yield StartCoroutine(revealOthers());

    Audio::playMusic(FREESPIN_INTRO_MUSIC, 0, FREESPIN_INTRO_MUSIC_DELAY, false);
    Audio::playWithDelay(SPIN_VO_SOUND, SPIN_VO_SOUND_DELAY);
    co_yield RuxoWaitForSeconds(WAIT_AFTER_REVEALS_TIME);

    if (megaBannerSymbol)
        megaBannerSymbol->setSpriteName(REVEAL_SPRITE_NAMES[revealSpriteIndex]);
    if (megaBannerBkg)
        megaBannerBkg->setSpriteName(REVEAL_BKG_SPRITE_NAMES[revealSpriteIndex]);
    co_yield StartCoroutine(transitionIntoStage2());
}

Routine Ani03FreeSpins::revealOthers()
{
    // Gives each major that was not won to the first wagon still closed. With four wagons, if M2
    // was won on the third, M1 goes to the first wagon, M3 to the second and M4 to the fourth.
    for (int major = 0; major < REVEAL_SPRITE_NAMES.count(); ++major) {
        if (major == revealSpriteIndex)
            continue;
        int position = 0;
        while (position < buttonSelections.count() && !isClosed(buttonSelections[position]))
            ++position;
        // No closed wagon is left, as when the row is shorter than the list of majors, so this
        // major is not shown.
        if (position == buttonSelections.count())
            continue;
        const Ref<SceneObject> wagon = buttonSelections[position];

        growOrShrink(wagon, 0, WAGON_SHRINK_TIME);
        co_yield RuxoWaitForSeconds(WAGON_SHRINK_TIME);
        Audio::play(REVEAL_OTHERS);
        if (const Ref<Sprite> reveal = revealSpriteAt(position)) {
            reveal->setSpriteName(REVEAL_SPRITE_NAMES[major]);
            reveal->setColor(Color::grey());
        }
        if (const Ref<Sprite> background = entryAt(backgroundSprites, position)) {
            background->setSpriteName(REVEAL_BKG_SPRITE_NAMES[major]);
            background->setColor(Color::grey());
        }
        if (const Ref<Label> text = entryAt(revealMegaText, position))
            text->setColor(Color::grey());
        // Marking the wagon open moves the next major's search along the row. Without it, the
        // search would stop at this wagon again and overwrite its reveal.
        setClosed(wagon, false);
        growOrShrink(entryAt(revealHolders, position), 1, SPRITE_GROW_TIME);
        co_yield RuxoWaitForSeconds(SPRITE_GROW_TIME);
    }
}

Routine Ani03FreeSpins::moveFreeSpinText()
{
    // The banner's background is optional in the template, so the slide may be handed null here.
    const Ref<SceneObject> background = megaBannerBkg ? megaBannerBkg->sceneObject() : nullptr;
    co_yield StartCoroutine(slideBannerForever(TIME_TO_SHOW_FS_TEXT, TIME_MOVE_FS_TEXT, background));
}

} // namespace casino
