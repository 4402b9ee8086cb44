/*
 * Runs the free spins that open with a pick among crows: it hides the reels, plays the crows as
 * they are picked or revealed, then slides the pick away and brings the reels back. What
 * initFreespins hides, transitionIntoStage2 shows again, so a change to one needs its match in the
 * other. showPick and showReveal both work from stageType and from revealSprites, whose order has
 * to follow buttonSelections. A tween drives slideBackgrounds, and isSlideComplete carries its end
 * to the waiting transition.
 */
#include "games/osa02/osa02FreeSpins.h"

#include "app/startup/WidgetLoader.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/ReelGameWings.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(osa02FreeSpins, PickMajorFreeSpins);

namespace {

const Color greyedOut{0.5f, 0.5f, 0.5f, 1};
constexpr float introMusicFadeOut = 2.0f;

using Wings = ReelGameBackground::WingTypeOverrideEnum;

// Gives null for an index outside the list, an empty entry or an object without a Sprite, so
// callers can pass the result of indexOf unchecked and test only the sprite.
Ref<Sprite> spriteAt(const List<Ref<SceneObject>>& objects, int index)
{
    return objects.hasIndex(index) && objects[index] ? objects[index]->component<Sprite>() : nullptr;
}

} // namespace

void osa02FreeSpins::describe(Description<osa02FreeSpins>& type)
{
    type.field("symbolCamera", &osa02FreeSpins::symbolCamera)
        .field("backgrounds", &osa02FreeSpins::backgrounds)
        .field("backgroundScript", &osa02FreeSpins::backgroundScript);
}

void osa02FreeSpins::initFreespins()
{
    // The music starts with the slide, so the usual start of the spins leaves it alone.
    cameFromTransition = true;
    PickMajorFreeSpins::initFreespins();

    // The reels wait behind the pick already dressed for the major; without one they stay as they are.
    if (stageType != Stage1Type::NONE) {
        const std::string major = stageTypeAsString();
        for (const int reel : {0, 4}) {
            if (const Shared<SlotReel> outer = ReelHelpers::reelAt(this, reel)) {
                for (const Shared<SlotSymbol>& symbol : outer->visibleSymbols) {
                    // A cell that already shows the major stays as it is.
                    if (symbol->name != major)
                        symbol->mutateTo(major, {}, false, true, false);
                }
            }
        }
        // The top symbol of reel 1 takes a name built from the major: for a major named M2 it
        // becomes M2-4A-3A. The name check spares a symbol that already has it.
        if (const Shared<SlotSymbol> top = ReelHelpers::topVisibleSymbol(this, 1); top && top->name != major + "-4A-3A")
            top->mutateTo(major + "-4A-3A", {}, false, true, false);
    }
    // A fade of zero seconds hides the symbols. It comes after the mutations so that it works on
    // the animators the symbols have by then, and it walks symbolList rather than only the visible
    // symbols.
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (const Ref<SymbolAnimator> animator = symbol->animator())
                RoutineRunner::instance()->StartCoroutine(animator->fadeSymbolOutOverTime(0));
        }
    }
    if (symbolCamera)
        symbolCamera->setActive(false);
    // The bonus manager's own wings give way to the reel game's, which are moved under this object
    // and start at full screen; transitionIntoStage2 later tweens them to their free-spin size.
    if (backgroundScript) {
        BonusGameManager::instance()->wings->hide();
        if (const Ref<ReelGameWings> wings = backgroundScript->wings) {
            wings->transform()->setParent(transform());
            backgroundScript->setWingsTo(Wings::Fullscreen, Layers::ID_SLOT_FRAME);
        }
    }
}

// The first loop is needed because a state just asked for may not be current yet; without it the
// second loop could end at once. Neither loop has a time limit, so the state must be one the
// animator really enters. An animator that goes away ends both.
Routine osa02FreeSpins::waitForState(Ref<Animator> animator, std::string state, bool toItsEnd)
{
    while (animator && !animator->isInState(state))
        co_yield nextFrame;
    while (toItsEnd && animator && animator->isInState(state))
        co_yield nextFrame;
}

Routine osa02FreeSpins::pickMeCallback()
{
    // An empty list leaves no index to draw, so this check has to come before the random one.
    if (buttonSelections.empty())
        co_return;
    const int index = Random::range(0, buttonSelections.count());
    const Ref<Animator> animator = buttonSelections[index]->component<Animator>();
    if (!animator) {
        logWarning("There was no animator attached to crow." + std::to_string(index));
        co_return;
    }
    Audio::play(PICK_ME_SOUND);
    animator->play(PICK_ME_ANIMATION);
    co_yield StartCoroutine(waitForState(animator, PICK_ME_ANIMATION, true));
}

Routine osa02FreeSpins::showPick(Ref<SceneObject> button)
{
    // The stage type's number indexes both the ratings and the closing sounds: number 1 gives
    // 2star and then PZWasItYou. A number outside a list skips that step.
    const int number = static_cast<int>(stageType);
    // The place is read while the crow is still in buttonSelections, and the rating is set before
    // the animation that uncovers it.
    const int place = buttonSelections.indexOf(button);
    if (const Ref<Sprite> rating = spriteAt(revealSprites, place); rating && REVEAL_SPRITE_NAMES.hasIndex(number))
        rating->setSpriteName(REVEAL_SPRITE_NAMES[number]);
    // The ratings keep in step with the crows, which the pick takes out of their list next.
    if (revealSprites.hasIndex(place))
        revealSprites.removeAt(place);

    const Ref<Animator> animator = button->component<Animator>();
    if (!animator) {
        logWarning("There was no animator attached to the selected pick.");
        co_return;
    }
    Audio::play(SHOW_PICK_SOUND);
    animator->play(SHOW_PICK_ANIMATION);
    co_yield StartCoroutine(waitForState(animator, SHOW_PICK_ANIMATION, true));
    Audio::play(stageType == Stage1Type::M1 ? M1_REVEAL_SOUND : DEFAULT_REVEAL_SOUND);
    if (SHOW_SPRITE_SOUNDS.hasIndex(number))
        Audio::play(SHOW_SPRITE_SOUNDS[number]);
}

Routine osa02FreeSpins::showReveal(Ref<SceneObject> button)
{
    // Steps over the rating already shown for the picked crow. With stageType at number 1,
    // successive reveals use positions 0, 2 and 3, so they show 4star, 3star and 1star; after that
    // the position is 4 and no further rating is set.
    if (revealPosition == static_cast<int>(stageType))
        ++revealPosition;
    if (const Ref<Animator> animator = button->component<Animator>()) {
        Audio::play(CROW_SOUND);
        animator->play(END_PICK_ANIMATION);
        // Waits only for the flight to start, so the reveals can follow one another without each
        // crow finishing first.
        co_yield StartCoroutine(waitForState(animator, END_PICK_ANIMATION, false));
    }
    const Ref<Sprite> rating = spriteAt(revealSprites, buttonSelections.indexOf(button));
    if (rating && REVEAL_SPRITE_NAMES.hasIndex(revealPosition)) {
        rating->setSpriteName(REVEAL_SPRITE_NAMES[revealPosition]);
        rating->setColor(greyedOut);
        // Advances only when a rating was really shown, so a crow without a sprite uses none up.
        ++revealPosition;
    }
    co_yield nextFrame;
}

float osa02FreeSpins::spinPanelSlideTime()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (!panel || !panel->wingsBackground())
        return TRANSITION_SLIDE_TIME;
    // A wings background with a y scale of 2 on an effective height of 10 covers a fifth of the
    // screen, so the 2.5 seconds become 2. Without a panel or its wings background the full slide
    // time is used.
    return TRANSITION_SLIDE_TIME
        - TRANSITION_SLIDE_TIME * panel->wingsBackground()->localScale().y / WidgetExt::effectiveScreenHeight();
}

Routine osa02FreeSpins::transitionIntoStage2()
{
    Audio::switchMusicKey(Audio::soundMap(FREESPIN_MAP_SOUND), Audio::NO_FADEOUT_OVERRIDE);
    Audio::playMusic(Audio::soundMap(FREESPIN_INTRO_MAP_SOUND), introMusicFadeOut, 0, false);

    // Without backgrounds there is no slide, and nothing to wait for.
    if (backgrounds) {
        // Cleared before the tween starts, since its completion callback is what sets the flag and
        // lets the loop below end.
        isSlideComplete = false;
        Tween::value(sceneObject(), 0.0f, 1.0f, {this, &osa02FreeSpins::slideBackgrounds},
            {.time = TRANSITION_SLIDE_TIME, .onComplete = {this, &osa02FreeSpins::onBackgroundSlideComplete}});
        if (const Held<SpinPanel> panel = SpinPanel::instance()) {
            // The panel and wings run alongside the background slide and are not waited for
            // themselves; only the slide's end is.
            const float slideTime = spinPanelSlideTime();
            panel->showPanel(SpinPanel::Type::FREE_SPINS);
            StartCoroutine(panel->slideSpinPanelInFrom(
                SpinPanel::Type::FREE_SPINS, SpinPanel::SpinPanelSlideOutDirEnum::Down, slideTime, false));
            if (backgroundScript)
                StartCoroutine(backgroundScript->tweenWingsTo(Wings::Freespins, slideTime, Ease::Linear));
        }
        while (!isSlideComplete)
            co_yield nextFrame;
    }

    if (symbolCamera)
        symbolCamera->setActive(true);
    // The fades are started together and not waited for one by one; the single wait after the loop
    // spans their length, so the base transition begins once the symbols are back.
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (symbol->animator())
                RoutineRunner::instance()->StartCoroutine(symbol->fadeInSymbolCoroutine(TIME_FADE_IN_SYMBOLS));
        }
    }
    co_yield RuxoWaitForSeconds(TIME_FADE_IN_SYMBOLS);
    co_yield StartCoroutine(PickMajorFreeSpins::transitionIntoStage2());
}

// Positions are computed from slideAmount alone, so repeated calls do not add up. At 0.5 the
// backgrounds stand at -4.1 and the pick is half the maximum UI height up. The backgrounds are
// optional, but pickemStageObjects must be set.
void osa02FreeSpins::slideBackgrounds(float slideAmount)
{
    if (backgrounds) {
        const Vec3 position = backgrounds->transform()->localPosition();
        backgrounds->transform()->setLocalPosition({position.x,
            BACKGROUNDS_START_POS + (BACKGROUNDS_END_POS - BACKGROUNDS_START_POS) * slideAmount, position.z});
    }
    const Vec3 pick = pickemStageObjects->transform()->localPosition();
    pickemStageObjects->transform()->setLocalPosition(
        {pick.x, slideAmount * static_cast<float>(WidgetLoader::uiMaximumHeight()), pick.z});
}

// Sets both ends of the slide exactly, whatever value the last tween step passed.
void osa02FreeSpins::onBackgroundSlideComplete()
{
    isSlideComplete = true;
    slideBackgrounds(1);
}

void osa02FreeSpins::gameEnded()
{
    Audio::play(SUMMARY_SOUND);
    PickMajorFreeSpins::gameEnded();
}

} // namespace casino
