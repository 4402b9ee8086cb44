/*
 * Runs the weapon pick that comes before the free spins, where the bonus name has already settled
 * which major is won. setupStage stores that major's index, and a click on a weapon only decides
 * where it appears. knockerClickedCoroutine reveals it, revealOthers opens the remaining weapons
 * in grey, and everything then fades to black before the second stage begins. Two groups of lists,
 * one ordered by weapon and one by major, shrink together as entries are used up.
 */
#include "games/gen06/Gen06FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(Gen06FreeSpins, PickMajorFreeSpins);

namespace {

const Color grey{0.5f, 0.5f, 0.5f, 1};
constexpr float GLOW_SPEED = 1.5f;

// Full opacity at every value, so a fade through this goes to black and not to transparent.
Color shade(float value)
{
    return {value, value, value, 1};
}

void scaleLocally(const Ref<SceneObject>& object, Vec3 scale, float seconds)
{
    Tween::scaleTo(object, scale, {.time = seconds, .ease = Ease::InCubic, .local = true});
}

} // namespace

void Gen06FreeSpins::describe(Description<Gen06FreeSpins>& type)
{
    type.field("rotationAmount", &Gen06FreeSpins::rotationAmount)
        .field("rotationTime", &Gen06FreeSpins::rotationTime)
        .field("background", &Gen06FreeSpins::background)
        .field("revealMegaText", &Gen06FreeSpins::revealMegaText)
        .field("revealStars", &Gen06FreeSpins::revealStars)
        .field("revealHolders", &Gen06FreeSpins::revealHolders)
        .field("spriteHolder", &Gen06FreeSpins::spriteHolder)
        .field("megaBannerSymbols", &Gen06FreeSpins::megaBannerSymbols)
        .field("pickWeaponText", &Gen06FreeSpins::pickWeaponText)
        .field("glowSprites", &Gen06FreeSpins::glowSprites);
}

void Gen06FreeSpins::setupStage()
{
    Audio::play(WEAPON_BG);
    Audio::play(WEAPON_CROWD);
    // Index 0 holds ee04_M1_1x1 and index 3 holds ee04_M4_1x1, the same indexing that
    // revealSpriteIndex uses.
    for (int major = 1; major <= 4; ++major)
        spriteNames.push_back("ee04_M" + std::to_string(major) + "_1x1");

    const Held<BonusGameManager> manager = BonusGameManager::instance();
    revealSpriteIndex = majorIndexOfBonusName(manager->bonusGameName);
    // A negative index means that the name matched no major. The pick is then skipped, as there is
    // nothing to reveal.
    if (revealSpriteIndex < 0) {
        logError("Gen06FreeSpins.setupStage: the bonus names no major to reveal, so the pick is skipped: "
            + manager->summaryScreenGameName);
        skipPick();
    } else {
        if (revealSpriteIndex < megaBannerSymbols.count() && megaBannerSymbols[revealSpriteIndex])
            megaBannerSymbols[revealSpriteIndex]->setActive(true);
        Audio::play(INTRO_VO);
        setupAnimationComponents();
    }
    for (const Ref<Sprite>& glow : glowSprites) {
        if (glow)
            CommonEffects::addOscillateSpriteColorEffect(glow, {Color{1, 1, 1, 1}, Color{1, 1, 1, 0}}, GLOW_SPEED);
    }
}

Routine Gen06FreeSpins::pickMeCallback()
{
    const Ref<SceneObject> weapon = randomRemainingButton();
    if (!weapon)
        co_return;
    Audio::play(PICK_ME_SOUND);
    Tween::punchRotation(weapon, rotationAmount, {.time = rotationTime});
    // Lasts as long as the shake itself, so the hint ends together with its tween.
    co_yield RuxoWaitForSeconds(rotationTime);
}

// Removes the entry as well as returning it, which keeps revealSprites in step with the weapons
// still on stage. A null entry is removed too; an index out of range removes nothing.
Ref<Sprite> Gen06FreeSpins::takeRevealSprite(int weapon)
{
    if (weapon < 0 || weapon >= revealSprites.count())
        return nullptr;
    const Ref<SceneObject> reveal = revealSprites[weapon];
    revealSprites.removeAt(weapon);
    return reveal ? reveal->component<Sprite>() : nullptr;
}

void Gen06FreeSpins::placeStar(const Ref<Sprite>& star, const Ref<SceneObject>& holder) const
{
    if (!star || !holder)
        return;
    const Ref<Transform> place = star->transform();
    // The local scale is read before the change of parent and put back after it, so the star has
    // the same local size under its new holder. As a child it then grows along with the holder.
    const Vec3 size = place->localScale();
    star->sceneObject()->setActive(true);
    place->setParent(holder->transform());
    place->setLocalScale(size);
    place->setLocalPosition({0, STAR_Y_OFFSET, 0});
}

Routine Gen06FreeSpins::knockerClickedCoroutine(Ref<SceneObject> clickedKnocker)
{
    co_yield nullptr;
    if (pickWeaponText)
        pickWeaponText->setActive(false);
    Audio::play(WEAPON_PICKED);
    scaleLocally(clickedKnocker, Vec3{}, WEAPON_SHRINK_TIME);
    co_yield RuxoWaitForSeconds(WEAPON_SHRINK_TIME);

    // Two separate indices: weapon is the place that was clicked, major the prize fixed in
    // setupStage. Sprites, holders and captions go by weapon; names and stars go by major.
    const int weapon = buttonSelections.indexOf(clickedKnocker);
    const int major = revealSpriteIndex;
    if (const Ref<Sprite> sprite = takeRevealSprite(weapon)) {
        pickedSprite = sprite;
        sprite->setSpriteName(spriteNames[major]);
    }
    const Ref<SceneObject> holder = weapon >= 0 && weapon < revealHolders.count() ? revealHolders[weapon] : nullptr;
    pickedStar = major < revealStars.count() ? revealStars[major] : nullptr;
    placeStar(pickedStar, holder);
    if (holder)
        scaleLocally(holder, Vec3::one(), SPRITE_GROW_TIME);
    Audio::play(REVEAL_STINGER);
    co_yield RuxoWaitForSeconds(SPRITE_GROW_TIME);

    // The picked sprite, star and caption are kept in their own fields before the lists shrink,
    // since updateWhiteFade needs them later.
    pickedLabel = weapon >= 0 && weapon < revealMegaText.count() ? revealMegaText[weapon] : nullptr;
    // The weapons' lists and the majors' lists lose their used entries, so that the rest stay aligned in order.
    if (weapon >= 0) {
        buttonSelections.removeAt(weapon);
        if (weapon < revealHolders.count())
            revealHolders.removeAt(weapon);
        if (weapon < revealMegaText.count())
            revealMegaText.removeAt(weapon);
    }
    // With weapon 2 clicked and major 0 won, weapons 0, 1 and 3 remain beside M2, M3 and M4.
    // revealOthers then pairs them from the front: 0 with M2, 1 with M3, 3 with M4.
    spriteNames.removeAt(major);
    if (major < revealStars.count())
        revealStars.removeAt(major);

    co_yield StartCoroutine(revealOthers());
    // Not awaited: the 1-second fade runs beneath the waits below, which add up to 2.15 seconds,
    // so it is over before the second stage starts.
    StartCoroutine(fadeEverythingToBlack());
    co_yield RuxoWaitForSeconds(0.15f);

    if (background)
        background->play(BACKGROUND_TRANSITION);
    Audio::play(TRANSITION_SOUND);
    Audio::play(INTRO_SPIN);
    co_yield RuxoWaitForSeconds(0.5f);
    Audio::playWithDelay(CROWD_LOOP_SOUND, CROWD_LOOP_DELAY);
    co_yield RuxoWaitForSeconds(1.5f);

    co_yield StartCoroutine(transitionIntoStage2());
    Audio::playWithDelay(SPIN_VO, SPIN_VO_DELAY);
    Audio::playWithDelay(SPIN_BG, SPIN_BG_DELAY);
}

// Opens the unpicked weapons one after another, always working on index 0 and removing it at the
// end of the pass. The loop stops as soon as sprites, weapons or names run out, while holders,
// stars and captions may run short and are then left out.
Routine Gen06FreeSpins::revealOthers()
{
    while (!revealSprites.empty() && !buttonSelections.empty() && !spriteNames.empty()) {
        scaleLocally(buttonSelections[0], Vec3{}, WEAPON_SHRINK_TIME);
        co_yield RuxoWaitForSeconds(WEAPON_SHRINK_TIME);

        Audio::play(REVEAL_OTHERS);
        // This call already drops the front of revealSprites, so that list has no removal at the
        // end of the pass.
        if (const Ref<Sprite> sprite = takeRevealSprite(0)) {
            revealedSprites.push_back(sprite);
            sprite->setSpriteName(spriteNames[0]);
            sprite->setColor(grey);
        }
        const Ref<SceneObject> holder = revealHolders.empty() ? nullptr : revealHolders[0];
        const Ref<Sprite> star = revealStars.empty() ? nullptr : revealStars[0];
        const Ref<Label> caption = revealMegaText.empty() ? nullptr : revealMegaText[0];
        placeStar(star, holder);
        if (star)
            star->setColor(grey);
        if (caption)
            caption->setColor(grey);
        if (holder)
            scaleLocally(holder, Vec3::one(), SPRITE_GROW_TIME);
        co_yield RuxoWaitForSeconds(SPRITE_GROW_TIME);

        if (star)
            revealedSprites.push_back(star);
        if (caption)
            revealedLabels.push_back(caption);
        buttonSelections.removeAt(0);
        spriteNames.removeAt(0);
        if (!revealHolders.empty())
            revealHolders.removeAt(0);
        if (!revealStars.empty())
            revealStars.removeAt(0);
        if (!revealMegaText.empty())
            revealMegaText.removeAt(0);
    }
}

Routine Gen06FreeSpins::fadeEverythingToBlack()
{
    // The unpicked items start at 0.5 because they were tinted to that grey, and the picked ones
    // at 1, so neither group jumps in brightness when the fade begins.
    Tween::value(sceneObject(), 0.5f, 0.0f, {this, &Gen06FreeSpins::updateGrayFade}, {.time = 1});
    Tween::value(sceneObject(), 1.0f, 0.0f, {this, &Gen06FreeSpins::updateWhiteFade}, {.time = 1});
    // Matches the length of both tweens, so the holder is destroyed only after the fade has had
    // its full second.
    co_yield RuxoWaitForSeconds(1);
    if (spriteHolder)
        destroy(spriteHolder);
}

// Called by the tween with each new value. The null tests let it pass over an item that is gone by
// then.
void Gen06FreeSpins::updateGrayFade(float value)
{
    for (const Ref<Sprite>& sprite : revealedSprites) {
        if (sprite)
            sprite->setColor(shade(value));
    }
    for (const Ref<Label>& label : revealedLabels) {
        if (label)
            label->setColor(shade(value));
    }
}

void Gen06FreeSpins::updateWhiteFade(float value)
{
    if (pickedStar)
        pickedStar->setColor(shade(value));
    if (pickedSprite)
        pickedSprite->setColor(shade(value));
    if (pickedLabel)
        pickedLabel->setColor(shade(value));
}

// Starts the idle loop at once and the summary voice 0.6 seconds later, then leaves the actual
// ending to the base class.
void Gen06FreeSpins::gameEnded()
{
    Audio::play(Audio::soundMap("prespin_idle_loop"));
    Audio::playWithDelay(SUMMARY_VO, 0.6f);
    PickMajorFreeSpins::gameEnded();
}

} // namespace casino
