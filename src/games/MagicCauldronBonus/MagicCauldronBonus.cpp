/*
 * Runs a pick'em bonus in which the player opens books from a grid, finding credits or ingredients
 * for a cauldron. init() builds the grid and takes the outcome; a press then starts pick(), which
 * draws the next entry and lets revealSlot() play it. Good ingredients raise the multiplier for
 * later credit picks, and credits are added to the presenter's payout. isInputEnabled blocks
 * presses while a pick plays. When no entries remain, the other books are revealed and the
 * presenter is told that the game has ended.
 */
#include "games/MagicCauldronBonus/MagicCauldronBonus.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/animation/Spline.h"
#include "games/MagicCauldronBonus/MagicCauldronButton.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/animation/UISpriteAnimator.h"
#include "ui/effects/vfx/VisualEffectComponent.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(MagicCauldronBonus, ChallengeGame);

namespace {

constexpr const char* FIGHT = "FIGHT";
constexpr float SKULL_VO_DELAY = 0.5f;
constexpr float ADD_INGREDIENT_WAIT = 1;
constexpr float SPLASH_TIME = 1.2f;
constexpr float TRAIL_SPEED = 2;
constexpr float BAD_INSTRUCTION_WAIT = 0.75f;
constexpr float GOOD_INSTRUCTION_WAIT = 1;
constexpr float SCORE_WAIT = 0.1f;
constexpr float END_WAIT = 2;

} // namespace

void MagicCauldronBonus::describe(Description<MagicCauldronBonus>& type)
{
    type.field("multiplierText", &MagicCauldronBonus::multiplierText)
        .field("winAmountText", &MagicCauldronBonus::winAmountText)
        .field("instructionText", &MagicCauldronBonus::instructionText)
        .field("buttonSpacing", &MagicCauldronBonus::buttonSpacing)
        .field("buttonTemplate", &MagicCauldronBonus::buttonTemplate)
        .field("cauldronAnimation", &MagicCauldronBonus::cauldronAnimation)
        .field("cauldronBadGoop", &MagicCauldronBonus::cauldronBadGoop)
        .field("skullCauldronAnimator", &MagicCauldronBonus::skullCauldronAnimator)
        .field("sparkleSplash", &MagicCauldronBonus::sparkleSplash)
        .field("cauldronGlow", &MagicCauldronBonus::cauldronGlow)
        .field("multiplierSparkleTrailVfxTemplate", &MagicCauldronBonus::multiplierSparkleTrailVfxTemplate)
        .field("multiplierSparklePopVfxTemplate", &MagicCauldronBonus::multiplierSparklePopVfxTemplate)
        .method("pickemButtonPressed", &MagicCauldronBonus::pickemButtonPressed);
}

// An ingredient is recognised by its pick word alone. It may be good or bad; isGameOver tells
// which, and picks with other words are treated as credits.
bool MagicCauldronBonus::isIngredient(const PickemPick& pick)
{
    return pick.pick == FIGHT;
}

void MagicCauldronBonus::init()
{
    revealWait = makeShared<SkippableWait>();
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    if (const Shared<const AnimationClip> sway = cauldronAnimation ? cauldronAnimation->clip() : nullptr)
        swayAnimationLength = sway->length;
    setMultiplierText();
    if (winAmountText)
        winAmountText->setText("0");
    setInstruction(Localize::text("pick_an_item"));
    if (buttonTemplate) {
        const Ref<Transform> original = buttonTemplate->transform();
        for (int r = 0; r < GRID_ROWS; ++r) {
            for (int c = 0; c < GRID_COLUMNS; ++c) {
                const Ref<SceneObject> copy = instantiate(buttonTemplate, original->parent());
                copy->setName("Slot " + std::to_string(r * GRID_COLUMNS + c));
                copy->transform()->setLocalScale(original->localScale());
                // Books are laid out from the template's own position: row 1, column 2 sits at
                // that position plus twice buttonSpacing.x and once buttonSpacing.y.
                copy->transform()->setLocalPosition(
                    Vec3{static_cast<float>(c) * buttonSpacing.x, static_cast<float>(r) * buttonSpacing.y, 0}
                    + original->localPosition());
                // Activated explicitly, so that the books show even if the template itself is kept
                // inactive.
                copy->setActive(true);
                if (const Ref<MagicCauldronButton> book = copy->componentInChildren<MagicCauldronButton>())
                    buttonSlots.push_back(book);
            }
        }
    }
    Audio::play(INTRO_VO);
    Audio::play(INTRO_SOUND);
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback(this, &MagicCauldronBonus::pickMeAnimCallback));
    // Without an outcome there is nothing to draw from, so the bonus ends at once. _didInit isn't
    // set on this path, and pickemButtonPressed() ignores presses.
    if (!pickemOutcome) {
        logError("MagicCauldronBonus - init - the bonus has no pick'em outcome, so it ends.");
        isGameEnded = true;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

void MagicCauldronBonus::update()
{
    ChallengeGame::update();
    if (isGameEnded)
        return;
    // The idle hint runs only while a pick is possible, so it can't animate a book during a
    // reveal.
    if (_didInit && isInputEnabled && !buttonSlots.empty() && pickMeController)
        pickMeController->update();
    // The chains creak at each end of the sway, one sound for each side.
    creakTimer += Time::delta() * static_cast<float>(creakTimerDirection);
    // Without a sway length both limits would fall together at 0 and the creaks would follow each
    // other almost frame by frame.
    if (swayAnimationLength <= 0)
        return;
    // The timer runs to and fro between 0 and half the clip: with a clip of 4 s it turns at 2 and
    // at 0, so each side creaks once in 4 s. Setting it to the limit matters, since an overshoot
    // left in place could still be past the limit on the next frame and creak again.
    if (creakTimer > swayAnimationLength / 2) {
        creakTimer = swayAnimationLength / 2;
        Audio::play(CREAK_LEFT_SOUND);
        creakTimerDirection = -creakTimerDirection;
    } else if (creakTimer < 0) {
        creakTimer = 0;
        Audio::play(CREAK_RIGHT_SOUND);
        creakTimerDirection = -creakTimerDirection;
    }
}

Routine MagicCauldronBonus::pickMeAnimCallback()
{
    if (buttonSlots.empty())
        co_return;
    const Ref<MagicCauldronButton> book = buttonSlots[Random::range(0, buttonSlots.count())];
    Audio::play(PICKME_SOUND);
    if (book)
        co_yield book->StartCoroutine(book->playPickMeAnimation());
}

void MagicCauldronBonus::pickemButtonPressed(const Ref<SceneObject>& buttonObj)
{
    if (!isInputEnabled || !_didInit || isGameEnded)
        return;
    // Cleared before the routine starts, so a second press can't begin another pick while this one
    // plays. pick() sets it again if entries remain.
    isInputEnabled = false;
    StartCoroutine(pick(buttonObj));
}

Routine MagicCauldronBonus::pick(Ref<SceneObject> buttonObj)
{
    // The click comes from the book's collider, or from the book itself.
    Ref<MagicCauldronButton> book = buttonObj ? buttonObj->component<MagicCauldronButton>() : nullptr;
    if (!book && buttonObj && buttonObj->transform()->parent())
        book = buttonObj->transform()->parent()->sceneObject()->component<MagicCauldronButton>();
    // Taken out of the list so that the idle hint no longer chooses this book and the final reveal
    // passes it by.
    buttonSlots.remove(book);
    // What a book holds isn't fixed beforehand: the outcome's next entry is used whichever book
    // was pressed.
    const Shared<PickemPick> next = pickemOutcome->getNextEntry();
    co_yield StartCoroutine(revealSlot(book, next, true));
    // The round ends when the entries run out. isGameOver on a pick changes what is shown but
    // doesn't end the round by itself.
    if (pickemOutcome->entryCount() == 0)
        co_yield StartCoroutine(revealRemainingSlots());
    else
        isInputEnabled = true;
}

Routine MagicCauldronBonus::revealSlot(Ref<MagicCauldronButton> slot, Shared<PickemPick> pick, bool isPick)
{
    if (!pick || !slot)
        co_return;
    slot->hideBook();
    const bool ingredient = isIngredient(*pick);
    // Books the player didn't choose just show their content. This branch has no waits and leaves
    // the multiplier, the instruction and the payout untouched.
    if (!isPick) {
        if (!ingredient)
            slot->revealValue(pick->credits, false);
        else if (pick->isGameOver)
            slot->revealCat(false);
        else
            slot->revealMultiplier(false);
        slot->disableCollider();
        co_return;
    }

    Audio::play(PICK_BOOK);
    // Both sounds are started together, the second with a delay, so it follows the pick sound
    // without holding up the reveal animation.
    Audio::play(ingredient ? REVEAL_INGREDIENT : REVEAL_CREDIT, 1, 0, DELAY_BEFORE_INGREDIENT_REVEAL);
    co_yield slot->StartCoroutine(slot->playReveal());

    if (ingredient) {
        slot->showRandomIngredient();
        co_yield StartCoroutine(putIngredientInThePot(
            slot->ingredientSprite ? slot->ingredientSprite->sceneObject() : nullptr, pick->isGameOver));
        if (pick->isGameOver) {
            slot->revealCat(true);
            setInstruction(Localize::text("game_over_2"));
            co_yield RuxoWaitForSeconds(BAD_INSTRUCTION_WAIT);
            slot->disableCollider();
            co_return;
        }
        setInstruction(Localize::textUpper("increases_the_multiplier"));
        // Raised after the ingredient has reached the pot, and applied to credit picks that come
        // later; credits already won aren't recalculated.
        ++multiplier;
        setMultiplierText();
        slot->revealMultiplier(true);
        co_yield RuxoWaitForSeconds(GOOD_INSTRUCTION_WAIT);
        setInstruction(Localize::text("pick_an_item"));
        slot->disableCollider();
        co_return;
    }

    slot->revealValue(pick->credits, true);
    // Credits of 500 at a multiplier of 3 win 1500. With 2000 already won, the total rolls from
    // 2000 to 3500, and currentPayout is raised to 3500 once the roll has finished.
    const int64_t won = pick->credits * multiplier;
    // At a multiplier of 1 the book already shows the amount won, so no trail is needed.
    if (multiplier >= 2)
        co_yield StartCoroutine(animateApplyScoreMultiplier(slot->amountText, won));
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + won));
    presenter->currentPayout += won;
    slot->disableCollider();
}

Routine MagicCauldronBonus::putIngredientInThePot(Ref<SceneObject> ingredient, bool isGameOver)
{
    if (ingredient && cauldronBadGoop) {
        ingredient->setActive(true);
        const Vec3 start = ingredient->transform()->position();
        const Vec3 goop = cauldronBadGoop->transform()->position();
        // Aims at the goop's place in x and y but keeps the ingredient's own depth, so it doesn't
        // move nearer or farther during the flight.
        const Vec3 end{goop.x, goop.y, start.z};
        const Vec3 quarter = (end - start) / 4.0f;
        // An arc over the rim: the middle of the flight rises above the straight line.
        Spline arc;
        // For a flight from (0, 0) to (4, 2), a quarter is (1, 0.5), and the keys lie at (1, 0.8),
        // (2, 1.5) and (3, 1.8): the straight line raised by 0.3, 0.5 and 0.3.
        arc.addKeyframe(0, 0, 0, start);
        arc.addKeyframe(5, 0, 0, {start.x + quarter.x, start.y + quarter.y + 0.3f, start.z});
        arc.addKeyframe(10, 0, 0, {start.x + 2 * quarter.x, start.y + 2 * quarter.y + 0.5f, start.z});
        arc.addKeyframe(15, 0, 0, {start.x + 3 * quarter.x, start.y + 3 * quarter.y + 0.3f, start.z});
        arc.addKeyframe(SPLINE_FRAME_TOTAL, 0, 0, end);
        arc.update();
        for (float t = 0; t <= ARC_PATH_TIME; t += Time::delta()) {
            // Checked again in each frame, because the ingredient may be destroyed while the
            // routine is waiting.
            if (!ingredient)
                break;
            ingredient->transform()->setPosition(arc.getValue(t / ARC_PATH_TIME * SPLINE_FRAME_TOTAL));
            co_yield nextFrame;
        }
        if (ingredient) {
            // Frame steps rarely land exactly on the end of the path, so the ingredient is set
            // there before it is hidden.
            ingredient->transform()->setPosition(end);
            ingredient->setActive(false);
        }
    }
    Audio::play(ADD_INGREDIENT);
    co_yield RuxoWaitForSeconds(ADD_INGREDIENT_WAIT);

    if (isGameOver) {
        if (cauldronGlow)
            cauldronGlow->setActive(false);
        if (cauldronBadGoop)
            cauldronBadGoop->setActive(true);
        if (skullCauldronAnimator) {
            skullCauldronAnimator->sceneObject()->setActive(true);
            skullCauldronAnimator->play(SHOW_SKULL_ANIMATION);
        }
        Audio::play(BAD_REVEAL);
        Audio::play(BAD_REVEAL2);
        co_yield RuxoWaitForSeconds(SKULL_VO_DELAY);
        Audio::play(BAD_REVEAL_VO);
        // Waits until the animator leaves the skull state, whatever the clip's length, and stops
        // as well if the animator is gone.
        while (skullCauldronAnimator && skullCauldronAnimator->isInState(SHOW_SKULL_ANIMATION))
            co_yield nextFrame;
        Audio::play(CAT_MEOW);
        if (skullCauldronAnimator)
            skullCauldronAnimator->sceneObject()->setActive(false);
        co_return;
    }

    if (sparkleSplash) {
        // Clears particles left over from an earlier ingredient, so that each splash starts empty.
        sparkleSplash->clear();
        sparkleSplash->sceneObject()->setActive(true);
    }
    Audio::play(REVEAL_ADVANCE_MULTIPLIER);
    Audio::play(CAULDRON_BUBBLE_UP);
    co_yield RuxoWaitForSeconds(SPLASH_TIME);
    Audio::play(REVEAL_ADVANCE_MULTIPLIER_VO);
    if (sparkleSplash)
        sparkleSplash->sceneObject()->setActive(false);
    if (!cauldronBadGoop || !multiplierText)
        co_return;
    co_yield StartCoroutine(
        flyTrail(cauldronBadGoop->transform()->position(), multiplierText->transform()->position()));
    Audio::play(ADVANCE_MULTIPLIER);
    VisualEffectComponent::Create(multiplierSparklePopVfxTemplate, multiplierText->sceneObject());
}

Routine MagicCauldronBonus::flyTrail(Vec3 from, Vec3 to)
{
    const Ref<VisualEffectComponent> trail =
        VisualEffectComponent::Create(multiplierSparkleTrailVfxTemplate, sceneObject());
    if (!trail) {
        logWarning("vfx wasn't created!");
        co_return;
    }
    trail->transform()->setPosition(from);
    Audio::play(VALUE_MOVE);
    // The trail is given a speed, not a time, so a longer way takes longer: 3 units at a speed of
    // 2 take 1.5 s. The routine waits for the arrival before it finishes the effect.
    co_yield RuxoTweenYieldInstruction(
        Tween::moveTo(trail->sceneObject(), to, {.speed = TRAIL_SPEED, .ease = Ease::Linear}));
    if (trail)
        trail->Finish(false);
}

Routine MagicCauldronBonus::animateApplyScoreMultiplier(Ref<Label> label, int64_t newValue)
{
    // Returning here skips the display alone; revealSlot() still adds the winnings to the payout.
    if (!label || !multiplierText)
        co_return;
    // The book shows the multiplied total that is paid, whether or not the trail can fly.
    if (!multiplierSparkleTrailVfxTemplate) {
        logWarning("vfx wasn't created!");
        label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(newValue)));
        co_return;
    }
    co_yield StartCoroutine(flyTrail(multiplierText->transform()->position(), label->transform()->position()));
    Audio::play(VALUE_LAND);
    const Ref<Transform> parent = label->transform()->parent();
    VisualEffectComponent::Create(multiplierSparklePopVfxTemplate, parent ? parent->sceneObject() : nullptr);
    label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(newValue)));
    co_yield nextFrame;
}

Routine MagicCauldronBonus::animateScore(int64_t startScore, int64_t endScore)
{
    // Both ends pass through paidFor() for display, while currentPayout keeps the unconverted
    // total.
    co_yield StartCoroutine(SlotUtils::rollup(
        BonusGamePresenter::paidFor(startScore), BonusGamePresenter::paidFor(endScore), winAmountText));
    co_yield RuxoWaitForSeconds(SCORE_WAIT);
}

Routine MagicCauldronBonus::revealRemainingSlots()
{
    isInputEnabled = false;
    for (int i = 0; i < buttonSlots.count(); ++i) {
        const Ref<MagicCauldronButton> book = buttonSlots[i];
        if (!book || book->isRevealed())
            continue;
        // Not waited for, since revealing an unchosen book finishes without a pause; the spacing
        // comes from revealWait below. Once the player skips, the remaining books open in the same
        // frame, without sounds or waits.
        StartCoroutine(revealSlot(book, pickemOutcome->getNextReveal(), false));
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap(NOT_CHOSEN_SOUND));
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(END_WAIT);
    // Set before the presenter is told, so that update() stops creaking and hinting and presses
    // are ignored from here on.
    isGameEnded = true;
    BonusGamePresenter::instance()->gameEnded();
}

void MagicCauldronBonus::setInstruction(const std::string& text)
{
    if (instructionText)
        instructionText->setText(text);
}

void MagicCauldronBonus::setMultiplierText()
{
    if (multiplierText)
        multiplierText->setText(Localize::text("{0}X", multiplier));
}

} // namespace casino
