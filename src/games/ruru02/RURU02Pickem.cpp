/*
 * Supplies the shoe-specific parts of a box pickem: sounds, cues, labels and what happens when a
 * pick pays or ends the game. A paying shoe is taken off the lists when it lands, while the pick
 * that ends the game is shown as out of stock, rolled up and followed by the reveal of what is
 * left. buttonSelections, revealTexts and endTexts share one index, so whatever removes a shoe has
 * to remove its labels too.
 */
#include "games/ruru02/RURU02Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(RURU02Pickem, BoxMultiplierPickem);

namespace {

constexpr float MUSIC_FADE_OUT = 2;

// Gives null both for a null object and for one that has no parent, so callers have to test the
// result.
Ref<SceneObject> parentOf(const Ref<SceneObject>& object)
{
    const Ref<Transform> parent = object ? object->transform()->parent() : nullptr;
    return parent ? parent->sceneObject() : nullptr;
}

} // namespace

RURU02Pickem::RURU02Pickem()
{
    textCloneScale = TEXT_CLONE_SCALE;
}

void RURU02Pickem::describe(Description<RURU02Pickem>& type)
{
    // The string and the member need not match: the shoeBox names here are bound to the box
    // members of the base class.
    type.field("shoeBoxAnim", &RURU02Pickem::boxAnim)
        .field("shoeBoxLabel", &RURU02Pickem::boxLabel)
        .field("shoeBoxShadowLabel", &RURU02Pickem::boxShadowLabel)
        .field("outOfStockText", &RURU02Pickem::outOfStockText);
}

const BoxMultiplierPickem::Sounds& RURU02Pickem::sounds() const
{
    // Built once on the first call and kept, which is why a reference can be returned. The
    // designated initialisers must follow the order in which Sounds declares its fields.
    static const Sounds keys{.intro = INTRO_VO_SOUND,
        .travel = SHOE_TRAVEL_SOUND,
        .landed = SHOE_LANDS_FLOURISH_SOUND,
        .lidOn = LID_ON_BOX_SOUND,
        .boxSlides = BOX_SLIDES_SOUND,
        .ringUp = RING_UP_SOUND};
    return keys;
}

// Three names per box in the order open, open idle, close. Counting from 0, the close of box 2 is
// at (2 - 1) * 3 + 2 = 5.
const List<std::string> RURU02Pickem::shoeBoxAnimNames{"Ruru02_shoePick_shoe box 1_open_Animation",
    "Ruru02_shoePick_shoe box 1_open_Idle", "Ruru02_shoePick_shoe box 1_close_Animation",
    "Ruru02_shoePick_shoe box 2_open_Animation", "Ruru02_shoePick_shoe box 2_open_Idle",
    "Ruru02_shoePick_shoe box 2_close_Animation", "Ruru02_shoePick_shoe box 3_open_Animation",
    "Ruru02_shoePick_shoe box 3_open_Idle", "Ruru02_shoePick_shoe box 3_close_Animation"};

void RURU02Pickem::startMusic()
{
    Audio::stopMusic(MUSIC_FADE_OUT);
}

Ref<SceneObject> RURU02Pickem::pickMeItem()
{
    // Shoes already paid have left the list, so only those still on the shelf get a cue.
    if (buttonSelections.empty())
        return nullptr;
    // The result is the parent of the chosen button, not the button itself.
    return parentOf(buttonSelections[Random::range(0, buttonSelections.count())]);
}

void RURU02Pickem::prepareReveal(int index)
{
    if (const Ref<Label> text = at(revealTexts, index)) {
        text->sceneObject()->setActive(true);
        text->setText("");
    }
}

void RURU02Pickem::creditPickStarted()
{
    Audio::play(PICK_SHOE_SOUND);
}

Ref<Sprite> RURU02Pickem::spriteOf(const Ref<SceneObject>& shoe)
{
    // Inactive children are searched too, so a hidden sprite is still found.
    return shoe ? shoe->componentInChildren<Sprite>(Include::Inactive) : nullptr;
}

// Serves both the shoe the player picked, with greyed false, and one uncovered afterwards by
// revealOne, with greyed true.
void RURU02Pickem::showOutOfStock(int index, int64_t credits, bool greyed)
{
    const Ref<SceneObject> shoe = at(buttonSelections, index);
    if (const Ref<Sprite> sprite = spriteOf(shoe)) {
        // The sprite name is also a marker: revealOne skips shoes that carry it, since they stay
        // in the lists.
        sprite->setSpriteName(ENDS_BONUS_SPRITE);
        if (greyed)
            EndReveal::greyOut(sprite);
        sprite->transform()->setLocalScale(ENDS_BONUS_SPRITE_SCALE);
        sprite->transform()->setLocalPosition(ENDS_BONUS_SPRITE_POSITION);
    }
    const Ref<SceneObject> shelf = parentOf(shoe);
    if (outOfStockText && shelf) {
        const Ref<SceneObject> sign = instantiate(outOfStockText, shelf->transform());
        sign->transform()->setLocalRotation({});
        sign->transform()->setLocalPosition(OUT_OF_STOCK_POSITION);
        sign->transform()->setLocalScale(OUT_OF_STOCK_SCALE);
        sign->setActive(true);
        if (greyed) {
            for (const Ref<Label>& label : sign->componentsInChildren<Label>(Include::Inactive))
                label->setColor(EndReveal::GREY);
        }
    }
    if (const Ref<Label> text = at(endTexts, index)) {
        text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
        text->sceneObject()->setActive(true);
        // The offset is added to where the label already stands, so a second call for the same
        // index would move it twice.
        text->transform()->setLocalPosition(text->transform()->localPosition() + END_TEXT_OFFSET);
        if (greyed)
            greyLabel(text);
    }
}

Routine RURU02Pickem::revealGameOver(Shared<PickemPick> pick, Ref<SceneObject>, int index)
{
    ending = true;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    Audio::play(OUT_OF_STOCK_SOUND);
    const int64_t credits = pick->credits;
    // Read before the credits are added, as the rollup needs both ends: with 500 already won and a
    // pick of 200, it counts from 500 to 700.
    const int64_t previousPayout = presenter->currentPayout;
    showOutOfStock(index, credits, false);
    co_yield RuxoWaitForSeconds(END_TEXT_REVEAL_WAIT);

    presenter->currentPayout += credits;
    co_yield StartCoroutine(rollupTo(previousPayout, presenter->currentPayout));
    co_yield RuxoWaitForSeconds(POST_END_ROLLUP_WAIT);
    co_yield StartCoroutine(revealAllPicks());
    Audio::play(ATTABOY_SOUND);
    // Comes after the rollup and the remaining reveals, each of which is waited for, so the game
    // isn't ended while they are still running.
    presenter->gameEnded();
    WidgetExt::enableAllMouseInput();
}

void RURU02Pickem::playRevealSound()
{
    Audio::play(PICK_SHOE_SOUND);
}

List<Ref<SceneObject>> RURU02Pickem::flyingTexts(int index) const
{
    if (const Ref<Label> text = at(revealTexts, index))
        return {text->sceneObject()};
    return {};
}

// Removal shifts later entries down: after index 2 goes, the old 3 is the new 2, so an index kept
// from before no longer fits. The shoe is only dropped from its list here, while its labels are
// destroyed.
void RURU02Pickem::creditPickLanded(int index)
{
    // The three lists stay aligned: a shoe that has been paid leaves all of them.
    for (const Ref<Label>& label : {at(revealTexts, index), at(endTexts, index)}) {
        if (label)
            destroy(label);
    }
    if (revealTexts.hasIndex(index))
        revealTexts.removeAt(index);
    if (endTexts.hasIndex(index))
        endTexts.removeAt(index);
    if (buttonSelections.hasIndex(index))
        buttonSelections.removeAt(index);
}

bool RURU02Pickem::revealOne(const Shared<PickemPick>& reveal)
{
    // Finds the first shoe not yet uncovered. Null entries and shoes marked as out of stock are
    // passed over; a shoe without a sprite still counts. False tells the caller that none is left.
    int index = 0;
    for (; index < buttonSelections.count(); ++index) {
        const Ref<Sprite> sprite = spriteOf(buttonSelections[index]);
        if (buttonSelections[index] && (!sprite || sprite->spriteName() != ENDS_BONUS_SPRITE))
            break;
    }
    if (index >= buttonSelections.count())
        return false;
    // This shoe keeps its place in the lists, and its new sprite name makes the next call move
    // past it. A credit shoe is destroyed and removed instead.
    if (reveal->isGameOver) {
        showOutOfStock(index, reveal->credits, true);
        return true;
    }
    destroy(buttonSelections[index]);
    if (const Ref<Label> text = at(revealTexts, index)) {
        clearStyler(text);
        text->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits)));
        greyLabel(text);
        text->sceneObject()->setActive(true);
    }
    // A shoe destroyed this frame is still there until the frame ends, so it leaves the lists now.
    revealTexts.removeAt(index);
    if (endTexts.hasIndex(index))
        endTexts.removeAt(index);
    buttonSelections.removeAt(index);
    return true;
}

} // namespace casino
