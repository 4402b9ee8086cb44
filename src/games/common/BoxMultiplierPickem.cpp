/*
 * Runs a pick bonus whose multiplier grows by one with each credit pick, shown on a box that the
 * picked item flies into. A click takes the next outcome entry, and revealPick sends it to
 * revealGameOver or revealCreditPick. The latter adds the win to the presenter's payout first,
 * then plays the flight, the box and the count. shouldAnimate and the mouse input are switched off
 * together at the click and back on together after a credit pick. Subclasses supply sounds, clip
 * names and hooks such as creditPickStarted and creditPickLanded.
 */
#include "games/common/BoxMultiplierPickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(BoxMultiplierPickem, ChallengeGame);

namespace {

// The objects fly for this long, while revealCreditPick waits by BUTTON_MOVE_TIME_1 and
// BUTTON_MOVE_TIME_2. A change to one has to be matched in the others, or the item vanishes before
// or after it reaches the box.
constexpr float FLIGHT_TIME = 1;
constexpr float BOX_SOUND_PITCH = 1;

} // namespace

void BoxMultiplierPickem::describe(Description<BoxMultiplierPickem>& type)
{
    type.field("buttonSelections", &BoxMultiplierPickem::buttonSelections)
        .field("revealTexts", &BoxMultiplierPickem::revealTexts)
        .field("endTexts", &BoxMultiplierPickem::endTexts)
        .field("winLabel", &BoxMultiplierPickem::winLabel)
        .field("shoeRevealEffect", &BoxMultiplierPickem::shoeRevealEffect)
        .field("textRevealEffect", &BoxMultiplierPickem::textRevealEffect)
        .field("sparkleTrailEffect", &BoxMultiplierPickem::sparkleTrailEffect)
        .field("winBoxParticleEffect", &BoxMultiplierPickem::winBoxParticleEffect)
        .method("pickemButtonPressed", &BoxMultiplierPickem::pickemButtonPressed);
}

// Without an outcome the bonus ends at once and _didInit stays false, which keeps update and
// pickemButtonPressed from touching the missing outcome or the unset controller.
void BoxMultiplierPickem::init()
{
    revealWait = makeShared<SkippableWait>();
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    presenter->useMultiplier = true;
    if (!pickemOutcome) {
        logError("BoxMultiplierPickem - init - the bonus has no pick'em outcome, so it ends.");
        presenter->gameEnded();
        return;
    }
    startMusic();
    Audio::play(sounds().intro);
    _didInit = true;
    playBoxClip(currentMultiplier, 0);
    setBoxLabels(Localize::text("{0}X", currentMultiplier));
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback(this, &BoxMultiplierPickem::pickMeCallback));
}

// The teasing of items pauses for the whole of a pick, because shouldAnimate is false until the
// credit pick has played out.
void BoxMultiplierPickem::update()
{
    ChallengeGame::update();
    if (shouldAnimate && _didInit && pickMeController)
        pickMeController->update();
}

// Without an item to shake, the sound and the wait still run, so the repeater keeps its rhythm.
Routine BoxMultiplierPickem::pickMeCallback()
{
    const Ref<SceneObject> item = pickMeItem();
    Audio::play(PICK_ME_SOUND);
    if (item)
        Tween::punchScale(item, item->transform()->localScale() * PUNCH_ICON_SCALE, {.time = TIME_PICKME_SHAKE});
    co_yield RuxoWaitForSeconds(TIME_PICKME_SHAKE);
}

void BoxMultiplierPickem::pickemButtonPressed(const Ref<SceneObject>& button)
{
    // Input stays off for the whole of a pick, so a second click cannot take the next entry early.
    if (!shouldAnimate || !_didInit || ending)
        return;
    // The button is looked up before anything is switched off, so a click from an object outside
    // the list leaves the input as it was and uses up no entry.
    const int index = buttonSelections.indexOf(button);
    if (index < 0)
        return;
    WidgetExt::disableAllMouseInput();
    shouldAnimate = false;
    // The entry is taken at the click. It may be null when the outcome has run out; revealPick
    // handles that after its wait.
    const Shared<PickemPick> pick = pickemOutcome->getNextEntry();
    prepareReveal(index);
    StartCoroutine(revealPick(pick, button, index));
}

Routine BoxMultiplierPickem::revealPick(Shared<PickemPick> pick, Ref<SceneObject> button, int index)
{
    co_yield RuxoWaitForSeconds(PICK_WAIT_TIME);
    if (!pick) {
        logError("BoxMultiplierPickem - revealPick - the outcome has no pick left, so the bonus ends.");
        BonusGamePresenter::instance()->gameEnded();
        // The click switched the input off for the whole screen, so this early way out has to
        // switch it back on. shouldAnimate stays false, and no further pick starts.
        WidgetExt::enableAllMouseInput();
        co_return;
    }
    if (pick->isGameOver)
        co_yield StartCoroutine(revealGameOver(pick, button, index));
    else
        co_yield StartCoroutine(revealCreditPick(pick, button, index));
}

// With 50 credits at a multiplier of 3, the flying item shows what 50 pays, while the payout grows
// by 150 and the box and the text left behind show what 150 pays. The won amount is worked out
// before the multiplier goes up, so a pick pays by the box that was open when it was made.
Routine BoxMultiplierPickem::revealCreditPick(Shared<PickemPick> pick, Ref<SceneObject> button, int index)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const Ref<Label> text = at(revealTexts, index);
    creditPickStarted();
    // The item shows its own credits while it flies; the text left in its place shows what they pay. The bonus counts
    // in credits of the smallest bet, which the presenter multiplies by the bet's multiplier as it ends: every figure
    // shows what it pays at the bet played.
    const int64_t won = pick->credits * currentMultiplier;
    const std::string shown = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits));
    for (const Ref<SceneObject>& flying : flyingTexts(index)) {
        if (const Ref<Label> label = flying->component<Label>())
            label->setText(shown);
    }
    Ref<SceneObject> textClone;
    // The text itself flies off, so a hidden copy is put in its place under the same parent. It
    // appears later with the won amount.
    if (text) {
        const Ref<Transform> original = text->transform();
        textClone = instantiate(text->sceneObject(), original->parent());
        textClone->transform()->setLocalPosition(original->localPosition());
        textClone->transform()->setLocalScale(original->localScale());
        textClone->setActive(false);
    }
    // Kept for the count further down. The payout is already final from here on, and only the
    // label lags behind.
    const int64_t previousPayout = presenter->currentPayout;
    presenter->currentPayout += won;

    const Ref<SceneObject> revealEffect = effectAt(shoeRevealEffect, button);
    co_yield RuxoWaitForSeconds(PICK_REVEAL_WAIT_TIME);
    const Ref<SceneObject> sparkle = effectAt(sparkleTrailEffect, button);
    Audio::play(sounds().travel, 1, 0, TRAVEL_SOUND_DELAY);
    co_yield RuxoWaitForSeconds(PICK_SPARKLE_SETUP_TIME);

    // Read once, so everything flies to the same point even if the box moves meanwhile.
    const Vec3 boxPosition = boxAnim ? boxAnim->transform()->position() : Vec3{};
    const auto flyToTheBox = [&](const Ref<SceneObject>& object, bool keepDepth) {
        if (!object)
            return;
        // Keeping the depth holds a text at its own z, so it moves only across the screen.
        const Vec3 to{boxPosition.x, boxPosition.y, keepDepth ? object->transform()->position().z : boxPosition.z};
        Tween::moveTo(object, to, {.time = FLIGHT_TIME, .ease = Ease::Linear});
    };
    flyToTheBox(sparkle, false);
    for (const Ref<SceneObject>& flying : flyingTexts(index))
        flyToTheBox(flying, textsKeepTheirDepth());
    flyToTheBox(button, false);
    co_yield RuxoWaitForSeconds(BUTTON_MOVE_TIME_1);
    if (revealEffect)
        destroy(revealEffect);
    co_yield RuxoWaitForSeconds(BUTTON_MOVE_TIME_2);

    // Only hidden at first; the object is destroyed further down, once the box has had its turn.
    if (button)
        button->setActive(false);
    if (sparkle)
        destroy(sparkle);
    creditPickLanded(index);
    const Ref<SceneObject> landing = effectAt(shoeRevealEffect, boxLabel ? boxLabel->sceneObject() : nullptr);
    Audio::play(sounds().landed);
    co_yield RuxoWaitForSeconds(postLandWait());

    setBoxLabels(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(won)));
    // Plays the lid of the current box, and so has to come before the multiplier goes up.
    playBoxClip(currentMultiplier, 2);
    if (landing && !landingStaysForTheLid())
        destroy(landing);
    Audio::play(sounds().lidOn, 1, BOX_SOUND_PITCH, PRE_LID_ON_WAIT_TIME);
    Audio::play(sounds().boxSlides, 1, BOX_SOUND_PITCH, BOX_SLIDES_DELAY);
    const Shared<const AnimationClip> lid = boxAnim ? boxAnim->clip() : nullptr;
    // The wait ends ahead of the clip by PRE_BOX_SLIDE_WAIT_TIME. With a clip of 1.5 seconds and a
    // lead of 0.5 it lasts 1 second; with no clip, or one shorter than the lead, the maximum keeps
    // it at zero.
    co_yield RuxoWaitForSeconds(std::max(0.0f, (lid ? lid->length : 0) - PRE_BOX_SLIDE_WAIT_TIME));

    Audio::play(sounds().ringUp);
    if (landing)
        destroy(landing);
    co_yield RuxoWaitForSeconds(POST_PICK_RING_UP_WAIT);

    const Ref<SceneObject> textEffect = effectAt(textRevealEffect, textClone);
    if (textClone)
        textClone->component<Label>()->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(won)));
    if (button)
        destroy(button);
    // From here on the multiplier is that of the next pick. The box clip and the label further
    // down use the new value.
    ++currentMultiplier;
    setBoxLabels("");
    if (winBoxParticleEffect)
        winBoxParticleEffect->setActive(true);
    // The count starts here and runs beside the reveal of the text. It is waited for further down,
    // so the next box does not open before the count is done.
    const Shared<RuxoCoroutine> rollup = StartCoroutine(rollupTo(previousPayout, presenter->currentPayout));
    co_yield RuxoWaitForSeconds(PICK_ROLL_UP_WAIT);
    if (textClone) {
        textClone->transform()->setLocalScale(textCloneScale);
        // The won amount is wider than the credits that the text was fitted to: it shrinks again to keep in its box.
        if (const Ref<Label> label = textClone->component<Label>()) {
            label->markChanged();
            label->fit();
        }
        textClone->setActive(true);
    }
    co_yield RuxoWaitForSeconds(PRE_TEXT_REVEAL_DESTROY);
    if (textEffect)
        destroy(textEffect);
    co_yield rollup;

    if (winBoxParticleEffect)
        winBoxParticleEffect->setActive(false);
    playBoxClip(currentMultiplier, 0);
    co_yield RuxoWaitForSeconds(PICK_WAIT_TIME);
    setBoxLabels(Localize::text("{0}X", currentMultiplier));
    Audio::play(sounds().boxSlides);
    // Picks are accepted again from here, before creditPickDone runs, so an override of that hook
    // must not count on the input being off.
    shouldAnimate = true;
    WidgetExt::enableAllMouseInput();
    co_yield StartCoroutine(creditPickDone());
}

// Opens the remaining items one after another until the outcome has no more reveals or revealOne
// returns false. The waits before and after the loop are plain ones, which a tap does not shorten.
Routine BoxMultiplierPickem::revealAllPicks()
{
    Shared<PickemPick> reveal = pickemOutcome->getNextReveal();
    co_yield RuxoWaitForSeconds(PRE_REVEALS_WAIT_TIME);
    while (reveal) {
        if (!revealWait->isSkipping)
            playRevealSound();
        if (!revealOne(reveal))
            break;
        // Once the player taps, the rest open in this frame.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(timeBetweenReveals()));
        reveal = pickemOutcome->getNextReveal();
    }
    co_yield RuxoWaitForSeconds(POST_REVEALS_WAIT_TIME);
}

// Both ends are turned into paid amounts, so the label counts in the same figures as the box and
// the items.
Routine BoxMultiplierPickem::rollupTo(int64_t start, int64_t end)
{
    co_yield StartCoroutine(
        SlotUtils::rollup(BonusGamePresenter::paidFor(start), BonusGamePresenter::paidFor(end), winLabel));
}

void BoxMultiplierPickem::setBoxLabels(const std::string& text)
{
    for (const Ref<Label>& label : {boxLabel, boxShadowLabel}) {
        if (label)
            label->setText(text);
    }
}

// Each box has three clips in a row, and the offset picks one: 0 for the opening and 2 for the
// lid. Multiplier 2 with offset 2 gives clip 5, and multiplier 4 with offset 0 gives clip 0. An
// index past the names leaves the box as it is.
void BoxMultiplierPickem::playBoxClip(int multiplier, int offset)
{
    // Three boxes take turns: the fourth multiplier opens the first box again.
    const int clip = ((multiplier - 1) % 3) * 3 + offset;
    if (boxAnim && boxAnimNames().hasIndex(clip))
        boxAnim->play(boxAnimNames()[clip]);
}

// Makes a live copy of a template at an object's place. The caller owns the copy and has to
// destroy it. The result is null when the template or the object is missing, so callers test it
// first.
Ref<SceneObject> BoxMultiplierPickem::effectAt(const Ref<SceneObject>& effectTemplate, const Ref<SceneObject>& at)
{
    if (!effectTemplate || !at)
        return nullptr;
    const Ref<SceneObject> effect = instantiate(effectTemplate, transform());
    effect->transform()->setPosition(at->transform()->position());
    // The effects are sized in the units of the stage that the item stands in, which the screen scales down to the
    // camera's: at the scale of the bonus's own object, a burst of sparkles filled the whole screen.
    const Ref<Transform> stage = at->transform()->parent();
    const Vec3 wanted = stage ? stage->worldScale() : Vec3::one();
    const Vec3 own = transform()->worldScale();
    // Turns the wanted world scale into a local one under this object: a stage at 0.01 under a
    // parent at 0.5 gives 0.02. A parent scale of zero would divide by zero, so 1 is used instead.
    const auto share = [](float part, float whole) { return whole != 0 ? part / whole : 1.0f; };
    effect->transform()->setLocalScale({share(wanted.x, own.x), share(wanted.y, own.y), share(wanted.z, own.z)});
    // Switched on last, so the effect does not show at the wrong place or size.
    effect->setActive(true);
    return effect;
}

// The effect and the colour mode are reset along with the colour, since an outline or a gradient
// would otherwise still show on the grey text.
void BoxMultiplierPickem::greyLabel(const Ref<Label>& label)
{
    if (!label)
        return;
    label->setColor(Color::grey());
    label->effectStyle = Label::Effect::None;
    label->colorMode = Label::ColorMode::Solid;
}

// Takes the style away but leaves the component in place. A label without a styler, or no label at
// all, is passed over.
void BoxMultiplierPickem::clearStyler(const Ref<Label>& label)
{
    if (const Ref<UILabelStyler> styler = label ? label->component<UILabelStyler>() : nullptr)
        styler->style = nullptr;
}

} // namespace casino
