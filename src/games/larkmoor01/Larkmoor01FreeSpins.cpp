/*
 * Runs free spins that open with a choice of guitars and then change symbols on the reels.
 * startPickem shows the guitars and opens the choice, while update drives occasional nudges until
 * a pick is made. revealPickem reads the chosen amount from the mutations, sends a trail to the
 * spin count, sets the number of spins and starts the reveal of the other guitars. cleanUpPickem
 * puts the reels' banners and music back. During spins handleTWSymbols sends trails from the wild
 * banner to the cells named by the mutation, and gameEnded fades that banner before the base ends
 * the game.
 */
#include "games/larkmoor01/Larkmoor01FreeSpins.h"

#include "bonus/BonusSpinPanel.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/tweens/PositionTween.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Larkmoor01FreeSpins, SpinPickFreeSpins);

namespace {

const Color otherPickColor{0.5f, 0.5f, 0.5f, 1};
// The label lists are flat, three in a row for each pick: pick 2 owns entries 6, 7 and 8.
constexpr int LABELS_PER_PICK = 3;
const Vec3 trailDepth{0, 0, -10};
constexpr float TRAIL_PUNCH_TIME = 3.5f;
constexpr float TRAIL_TRAVEL_TIME = 1;

void playOn(const Ref<Animator>& animator, const char* state)
{
    if (animator)
        animator->play(state);
}

} // namespace

void Larkmoor01FreeSpins::describe(Description<Larkmoor01FreeSpins>& type)
{
    type.field("wildBanner", &Larkmoor01FreeSpins::wildBanner)
        .field("freeSpinsBanner", &Larkmoor01FreeSpins::freeSpinsBanner)
        .field("pickGuitarBanner", &Larkmoor01FreeSpins::pickGuitarBanner)
        .field("guitars", &Larkmoor01FreeSpins::guitars)
        .field("extraLabels", &Larkmoor01FreeSpins::extraLabels)
        .field("guitarHolder", &Larkmoor01FreeSpins::guitarHolder)
        .field("spotLights", &Larkmoor01FreeSpins::spotLights)
        .field("notesParticleTemplate", &Larkmoor01FreeSpins::notesParticleTemplate)
        .field("fireworksExplosion", &Larkmoor01FreeSpins::fireworksExplosion);
}

void Larkmoor01FreeSpins::update()
{
    SpinPickFreeSpins::update();
    // pickMeController is empty until startPickem fills it, and shouldAnimate keeps it still
    // during the intro, during a nudge and after a pick.
    if (shouldAnimate && pickMeController)
        pickMeController->update();
}

Routine Larkmoor01FreeSpins::startPickem()
{
    // Cleared before the first wait, because a tap can pick while the intro is still running and
    // the check at the end must see it.
    hasPicked = false;
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback{this, &Larkmoor01FreeSpins::pickMeCallback});
    Audio::switchMusicKeyImmediate(PICK_BG_SOUND, 2);

    shroud->setActive(true);
    if (spotLights)
        spotLights->setActive(true);
    if (guitarHolder)
        guitarHolder->setActive(true);
    playOn(freeSpinsBanner, SPINS_BANNER_OUT_ANIM);
    co_yield RuxoWaitForSeconds(SPINS_BANNER_OUT_WAIT);

    Audio::play(PICK_INSTRUMENT_VO_SOUND);
    co_yield RuxoWaitForSeconds(PICK_INSTRUMENT_VO_WAIT);

    Audio::play(SHOW_PICK_SOUND);
    if (pickGuitarBanner)
        pickGuitarBanner->sceneObject()->setActive(true);
    co_yield RuxoWaitForSeconds(GUITAR_INTRO_ANIM_WAIT);

    // A tap during the intro has already picked.
    if (!hasPicked)
        offerPicks();
    // Opens the nudges only now that the intro is over; until here update leaves the controller
    // alone.
    shouldAnimate = true;
}

Routine Larkmoor01FreeSpins::pickMeCallback()
{
    // Keeps update from driving the repeater while this nudge plays.
    shouldAnimate = false;
    // An empty list has no index to draw, so the nudge then only waits.
    if (!guitars.empty())
        playOn(guitars[Random::range(0, guitars.count())], GUITAR_PICKME_ANIM);
    co_yield RuxoWaitForSeconds(PICKME_ANIM_WAIT);
    // A pick made during the nudge ends the nudges for good.
    shouldAnimate = !hasPicked;
}

Routine Larkmoor01FreeSpins::revealPickem(int index)
{
    // Both flags are set before the first wait: one stops the nudges, the other tells startPickem
    // and a running pickMeCallback that the choice is made.
    shouldAnimate = false;
    hasPicked = true;
    // The last reveal marked as selected gives the amount. With no mutations or none selected it
    // stays 0, and the game is then given 0 spins.
    int64_t amount = 0;
    if (mutations) {
        for (const Shared<Reveal>& reveal : mutations->reveals) {
            if (reveal->selected)
                amount = reveal->value;
        }
    }

    Audio::play(PICK_SYMBOL_SOUND);
    REVEAL_AMOUNT_LANDED_SOUND = NUM_SPINS_LANDS;
    // The spoken line depends on the amount: for 10 spins the key is the prefix followed by 10.
    REVEAL_AMOUNT_LANDED_VO = NUM_SPINS_VO_PREFIX + std::to_string(amount);

    // The index must be valid for pickemObjects, which is used unchecked below, while the guitars
    // list may be shorter.
    if (index < guitars.count())
        playOn(guitars[index], GUITAR_REVEAL_ANIM);
    playOn(pickGuitarBanner, PICK_BANNER_OUT_ANIM);
    pickemObjects[index]->setActive(false);
    setRevealText(index, amount, "");

    const Ref<RichText> spinCount = BonusSpinPanel::instance()->spinCountLabel;
    if (revealTrail) {
        revealTrail->setActive(true);
        revealTrail->transform()->setPosition(pickemObjects[index]->transform()->position());
        revealTrail->transform()->setParent(spinCount->transform()->parent());
        PositionTween::begin(revealTrail, TRAIL_TRAVEL_TIME, {});
        Audio::play(REVEAL_TRAVEL_SOUND);
        // The tween runs by itself; this wait alone holds the burst back, so a longer
        // TRAIL_TRAVEL_TIME needs this constant raised as well.
        co_yield RuxoWaitForSeconds(TRAIL_TRAVEL_WAIT);
        if (fireworksExplosion) {
            fireworksExplosion->transform()->setPosition(spinCount->transform()->position());
            fireworksExplosion->setActive(true);
        }
        co_yield RuxoWaitForSeconds(FIREWORKS_LIFE_TIME);
        // The burst lives as long as the wait.
        if (fireworksExplosion)
            fireworksExplosion->setActive(false);
    }

    Audio::play(REVEAL_AMOUNT_LANDED_SOUND);
    Audio::play(REVEAL_AMOUNT_LANDED_VO);
    if (revealTrail)
        revealTrail->setActive(false);
    // The game's count and the label are set together, after the trail has landed, so the number
    // does not change ahead of it.
    setNumberOfFreespinsRemaining(static_cast<int>(amount));
    spinCount->setText(std::to_string(amount));
    endlessMode = false;
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEAL_AMOUNT_LAND);
    // Started without waiting, so this routine ends while the other guitars are still being
    // revealed.
    StartCoroutine(revealOtherPickems());
}

List<Ref<Label>> Larkmoor01FreeSpins::labelsOf(const List<Ref<Label>>& labels, int index, int count)
{
    // Missing and null labels are left out, so fewer than count can come back. Index 1 with a
    // count of 2 looks at entries 3 and 4.
    List<Ref<Label>> found;
    for (int offset = 0; offset < count; ++offset) {
        const int at = LABELS_PER_PICK * index + offset;
        if (at < labels.count() && labels[at])
            found.push_back(labels[at]);
    }
    return found;
}

void Larkmoor01FreeSpins::setRevealText(int index, int64_t value, const std::string&)
{
    // Only the first two of a pick's three labels take the number; the text argument is not used.
    for (const Ref<Label>& label : labelsOf(revealTexts, index, 2))
        label->setText(CommonText::formatNumber(value));
}

void Larkmoor01FreeSpins::setOtherPickText(int index, int64_t value, const std::string& text)
{
    setRevealText(index, value, text);
    // Both lists are greyed, but only revealTexts received the number above. The styler's style is
    // dropped along with the effect and the colour mode, leaving a plain grey label.
    for (const List<Ref<Label>>* labels : {&revealTexts, &extraLabels}) {
        for (const Ref<Label>& label : labelsOf(*labels, index, 2)) {
            if (const Ref<UILabelStyler> styler = label->sceneObject()->component<UILabelStyler>())
                styler->style = nullptr;
            label->setColor(otherPickColor);
            label->effectStyle = Label::Effect::None;
            label->colorMode = Label::ColorMode::Solid;
        }
        // The third label of each pick is hidden for guitars that were not chosen; for pick 1 that
        // is entry 5.
        const int third = LABELS_PER_PICK * index + 2;
        if (third < labels->count() && (*labels)[third])
            (*labels)[third]->sceneObject()->setActive(false);
    }
}

Routine Larkmoor01FreeSpins::revealOtherPickem(int index, int64_t value)
{
    if (index < guitars.count())
        playOn(guitars[index], GUITAR_REVEAL_ANIM);
    setOtherPickText(index, value, Localize::text(FREE_SPINS));
    pickemObjects[index]->setActive(false);
    Audio::play(REVEAL_OTHER_SOUND);
    // This yield is what makes the function a coroutine; without it the body would have to return
    // a Routine itself.
    co_yield nullptr;
}

void Larkmoor01FreeSpins::cleanUpPickem()
{
    Audio::play(WILD_BANNER_EXPANDS_SOUND);
    if (wildBanner)
        wildBanner->sceneObject()->setActive(true);
    playOn(freeSpinsBanner, SPINS_BANNER_IN_ANIM);
    if (guitarHolder)
        guitarHolder->setActive(false);
    shroud->setActive(false);
    for (const Ref<SceneObject>& pick : pickemObjects)
        pick->setActive(false);
    Audio::switchMusicKeyImmediate(FREESPIN_BG_SOUND, 2);
}

Routine Larkmoor01FreeSpins::handleTWSymbols()
{
    Audio::play(TW_FLIES_OUT_SOUND);
    // With no mutation the sound and the closing wait still take place, so the spin keeps a steady
    // rhythm.
    if (const Shared<StandardMutation> mutation = firstMutation()) {
        const auto& names = mutation->triggerSymbolNames;
        for (int reel = 0; reel < names.count(); ++reel) {
            for (int row = 0; row < names[reel].count(); ++row) {
                const std::string& name = names[reel][row];
                // An empty name marks a cell that stays as it is and costs no time.
                if (name.empty())
                    continue;
                // Rows are counted from the bottom here, so row 0 of the mutation is the lowest
                // cell.
                if (const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(Ref<ReelGame>(this), reel, row)) {
                    // Not waited for, so trails overlap, each starting TIME_BETWEEN_SYMBOL_MUTATES
                    // after the one before.
                    StartCoroutine(mutateASymbol(symbol, name + MUTATE_SUFFIX));
                    co_yield RuxoWaitForSeconds(TIME_BETWEEN_SYMBOL_MUTATES);
                }
            }
        }
    }
    // The last symbol may still have its trail in the air, so this wait has to be long enough to
    // cover it.
    co_yield RuxoWaitForSeconds(POST_ALL_SYMBOLS_MUTATE_WAIT);
}

// Both arguments are taken by value: the routine runs on after the caller's loop has moved to
// another symbol and its joined name is gone.
Routine Larkmoor01FreeSpins::mutateASymbol(Shared<SlotSymbol> symbol, std::string newName)
{
    if (notesParticleTemplate && wildBanner) {
        const Ref<SceneObject> trail = instantiate(notesParticleTemplate, wildBanner->transform());
        trail->setActive(true);
        trail->transform()->setLocalPosition(trailDepth);
        // The same depth is added at both ends, so the trail stays in front of the reels for the
        // whole flight.
        const Vec3 target = symbol->getAnimator()->transform()->position() + trailDepth;
        Tween::moveTo(trail, target, {.time = MUTATE_SYMBOL_TRAIL_WAIT, .ease = Ease::Linear});
        Tween::punchScale(trail, trail->transform()->localScale() * 1.5f, {.time = TRAIL_PUNCH_TIME});
        Tween::punchRotation(trail, {0, 0, 30}, {.time = TRAIL_PUNCH_TIME});
        co_yield RuxoWaitForSeconds(MUTATE_SYMBOL_TRAIL_WAIT);
        destroy(trail);
    } else {
        // Without a template or banner the symbol still changes at the same moment, only with no
        // trail.
        co_yield RuxoWaitForSeconds(MUTATE_SYMBOL_TRAIL_WAIT);
    }
    Audio::play(TW_LANDS_SOUND);
    // Changed before animateOutcome, so it is the new symbol that animates.
    symbol->mutateTo(newName, {}, true, true);
    symbol->animateOutcome();
}

void Larkmoor01FreeSpins::gameEnded()
{
    // The end is put off: the base's gameEnded runs only after the fade and END_GAME_WAIT.
    StartCoroutine(fadeBannerThenEndGame());
}

Routine Larkmoor01FreeSpins::fadeBannerThenEndGame()
{
    playOn(wildBanner, WILD_BANNER_FADE_ANIM);
    co_yield RuxoWaitForSeconds(END_GAME_WAIT);
    // Must name the base class; a plain gameEnded call would start the fade again and never
    // finish.
    SpinPickFreeSpins::gameEnded();
}

} // namespace casino
