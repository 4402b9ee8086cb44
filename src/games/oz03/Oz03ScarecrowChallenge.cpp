/*
 * Runs a two-stage bonus from a WheelOutcome: one item is picked from each row in turn, then one
 * crow. After init and presentRows, each item click runs revealSelected, which pays the pick,
 * raises currentStep and hands over to moveToNextStep; that readies the next row, opens the crow
 * stage or ends the game. A crow pick always leads to endGame. The flag isInputEnabled gates
 * clicks and idle cues alike, while isGameOver and didWinAll carry the result of a pick through
 * the later steps. Winnings gather in the presenter's currentPayout.
 */
#include "games/oz03/Oz03ScarecrowChallenge.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "games/oz03/Oz03ScarecrowPickemItemGroup.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/animation/UISpriteAnimator.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(Oz03ScarecrowChallenge, ChallengeGame);

namespace {

constexpr const char* MAIN_MUSIC = "MS_main_loop";
constexpr const char* CROW_MUSIC = "MS_crow_loop";
constexpr float MUSIC_FADE_OUT = 2.0f;
constexpr const char* REVEAL_OTHERS_SOUND = "reveal_others";
constexpr const char* PICK_SOUND = "fastsparklyup1";
constexpr const char* WIN_ALL_FANFARE = "MS_reveal_win_all_fanfare";
constexpr const char* SCARECROW_FANFARE = "MS_advance_to_scarecrow_fanfare";
constexpr const char* BAD_FANFARE = "MS_reveal_bad_fanfare";
// flameSound fills in the number, so the placeholder has to stay in this key.
constexpr const char* FLAME_SOUND = "MS_flame{0}";
constexpr const char* ADVANCE_ROW_FANFARE = "MS_advance_row_fanfare";
constexpr const char* CROW_PICK_ME_SOUND = "rollover_sparkly";
constexpr const char* CROW_PICKED_SOUND = "caw0";
constexpr const char* CROW_MULTIPLIED_SOUND = "MS_reveal_crow_multiplied_value";
// The total is written into the text, so it has to change together with the number of rows.
constexpr const char* ROUND_TEXT = "{0}/5";
constexpr float PICK_ME_SECONDS = 0.666f;
constexpr float IDLE_SECONDS = 2.0f;
constexpr int FRONT_SHADOW_DEPTH = 10;
// The value of currentStep at which the rows are done: steps 0 to 4 pick from rows, and step 5
// picks a crow.
constexpr int CROW_STEP = 5;
constexpr Color GREY = Color::grey();

void setText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

void show(const Ref<SceneObject>& object, bool active)
{
    if (object)
        object->setActive(active);
}

// The overload for widgets switches the whole scene object that holds the component, not just the
// component.
template <typename T>
void show(const Ref<T>& component, bool active)
{
    if (component)
        component->sceneObject()->setActive(active);
}

std::string flameSound(int position)
{
    std::string key = FLAME_SOUND;
    // Positions count from 0 but the sounds from 1, so position 0 gives MS_flame1. Without the
    // placeholder, find would return npos and replace would throw.
    key.replace(key.find("{0}"), 3, std::to_string(position + 1));
    return key;
}

} // namespace

void Oz03ScarecrowChallenge::describe(Description<Oz03ScarecrowChallenge>& type)
{
    type.field("meetTheScarecrowGame", &Oz03ScarecrowChallenge::meetTheScarecrowGame)
        .field("pickACrowGame", &Oz03ScarecrowChallenge::pickACrowGame)
        .field("winLabel", &Oz03ScarecrowChallenge::winLabel)
        .field("winLabelCrow", &Oz03ScarecrowChallenge::winLabelCrow)
        .field("titleLabel", &Oz03ScarecrowChallenge::titleLabel)
        .field("crowGameTitleLabel", &Oz03ScarecrowChallenge::crowGameTitleLabel)
        .field("roundLabel", &Oz03ScarecrowChallenge::roundLabel)
        .field("itemGlows", &Oz03ScarecrowChallenge::itemGlows)
        .field("meetScarecrowIcon", &Oz03ScarecrowChallenge::meetScarecrowIcon)
        .field("pickemValueLabels", &Oz03ScarecrowChallenge::pickemValueLabels)
        .field("winAllLabels", &Oz03ScarecrowChallenge::winAllLabels)
        .field("templateWinAllLabel", &Oz03ScarecrowChallenge::templateWinAllLabel)
        .field("revealSprites", &Oz03ScarecrowChallenge::revealSprites)
        .field("revealAnimators", &Oz03ScarecrowChallenge::revealAnimators)
        .field("fireRevealEmitterTemplate", &Oz03ScarecrowChallenge::fireRevealEmitterTemplate)
        .field("rowTemplate", &Oz03ScarecrowChallenge::rowTemplate)
        .field("rowPositions", &Oz03ScarecrowChallenge::rowPositions)
        .field("crowButtons", &Oz03ScarecrowChallenge::crowButtons)
        .field("crowValueLabels", &Oz03ScarecrowChallenge::crowValueLabels)
        .field("crowReveals", &Oz03ScarecrowChallenge::crowReveals)
        .field("crowPickMeObjects", &Oz03ScarecrowChallenge::crowPickMeObjects)
        .method("itemClicked", &Oz03ScarecrowChallenge::itemClicked)
        .method("crowClicked", &Oz03ScarecrowChallenge::crowClicked);
}

void Oz03ScarecrowChallenge::init()
{
    _outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<WheelOutcome>();
    if (!_outcome) {
        logError("Oz03ScarecrowChallenge - init - the bonus has no wheel outcome, so it ends.");
        // With _didInit set and hasEnded raised by endGame, update stays idle and clicks are
        // ignored.
        _didInit = true;
        endGame();
        return;
    }
    Audio::switchMusicKeyImmediate(MAIN_MUSIC, MUSIC_FADE_OUT);
    setText(titleLabel, Localize::text(stepTitles[0]));
    setText(winLabel, CreditsEconomy::convertCredits(0, true));
    setText(winLabelCrow, CreditsEconomy::convertCredits(0, true));

    if (rowTemplate) {
        const Ref<Transform> parent = rowTemplate->transform()->parent();
        // Each row is a copy of one template, given its own sprite and placed at its slot; row 0
        // is the first to be played. The order of itemGroups matters later, as currentStep is used
        // as its index.
        for (int row = 0; row < ROW_COUNT; ++row) {
            const Ref<SceneObject> copy = instantiate(rowTemplate, parent);
            copy->setName("Row" + std::to_string(row));
            const Ref<Oz03ScarecrowPickemItemGroup> group = copy->component<Oz03ScarecrowPickemItemGroup>();
            for (const Ref<Sprite>& sprite : group->sprites) {
                sprite->setSpriteName(ROW_SPRITES[row]);
                sprite->makePixelPerfect();
            }
            if (rowPositions.hasIndex(row)) {
                copy->transform()->setLocalPosition(rowPositions[row]->localPosition());
                copy->transform()->setLocalScale(rowPositions[row]->localScale());
            }
            // Rows 0, 1 and 2 get the front shadow depth; the others keep the one from the
            // template.
            if (row <= 2)
                group->setShadowDepth(FRONT_SHADOW_DEPTH);
            itemGroups.push_back(group);
        }
        rowTemplate->setActive(false);
    }

    blueColor = {0.5f, 0.75f, 1.0f, 1.0f};
    if (templateWinAllLabel)
        winAllLabelColor = templateWinAllLabel->color();
    // The repeater is built here but first driven by update in the crow stage.
    crowPickMeRepeater.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback(this, &Oz03ScarecrowChallenge::crowPickMeAnimCallback));

    _didInit = true;
    StartCoroutine(presentRows());
}

void Oz03ScarecrowChallenge::update()
{
    ChallengeGame::update();
    // While a reveal runs, input is off, so the glow is not pulsed and the alpha of 0 set by
    // revealSelected holds.
    if (!_didInit || !isInputEnabled || hasEnded)
        return;
    if (currentStep < CROW_STEP)
        setGlowAlpha(CommonEffects::pulsateBetween(0.5f, 1.0f, 5, 0));
    else if (crowPickMeRepeater)
        crowPickMeRepeater->update();
}

Routine Oz03ScarecrowChallenge::presentRows()
{
    for (const Ref<Oz03ScarecrowPickemItemGroup>& group : itemGroups) {
        group->sceneObject()->setActive(true);
        Audio::play(REVEAL_OTHERS_SOUND);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_ROW_SETUP);
    }
    // Input opens after the last row has appeared, and before the cue loop starts, because that
    // loop runs only while input is open.
    isInputEnabled = true;
    StartCoroutine(beginPickMeAnimations());
}

// Plays a cue on a random item of the current row, lets it idle, and repeats until input closes.
// The flag isAnimatingPickMe tells revealSelected when the loop has let go of the row, which that
// coroutine later destroys.
Routine Oz03ScarecrowChallenge::beginPickMeAnimations()
{
    if (!itemGroups.hasIndex(currentStep) || !itemGroups[currentStep])
        co_return;
    const Ref<Oz03ScarecrowPickemItemGroup> group = itemGroups[currentStep];
    isAnimatingPickMe = true;
    while (isInputEnabled) {
        const Ref<Animator> item = group->itemAnimators.empty()
            ? nullptr
            : group->itemAnimators[Random::range(0, group->itemAnimators.count())];
        if (!item)
            break;
        item->play(Oz03ScarecrowPickemItemGroup::ITEM_PICK_ME);
        // Input is checked every frame instead of waiting the full time, so a click ends the cue
        // at once and revealSelected is not held up.
        for (float waited = 0; waited < PICK_ME_SECONDS && isInputEnabled; waited += Time::delta())
            co_yield nullptr;
        item->play(Oz03ScarecrowPickemItemGroup::ITEM_IDLE);
        for (float waited = 0; waited < IDLE_SECONDS && isInputEnabled; waited += Time::delta())
            co_yield nullptr;
    }
    isAnimatingPickMe = false;
}

void Oz03ScarecrowChallenge::itemClicked(const Ref<SceneObject>& clickedItem)
{
    if (isInputEnabled && !hasEnded)
        StartCoroutine(revealSelected(clickedItem));
}

void Oz03ScarecrowChallenge::crowClicked(const Ref<SceneObject>& clickedItem)
{
    if (!isInputEnabled || hasEnded)
        return;
    // Input closes before the coroutine starts, so a tap on a second crow cannot draw another
    // entry.
    isInputEnabled = false;
    show(crowGameTitleLabel, false);
    StartCoroutine(revealSelectedCrow(clickedItem));
}

void Oz03ScarecrowChallenge::setGlowAlpha(float alpha)
{
    for (const Ref<Sprite>& glow : itemGlows)
        if (glow)
            glow->setAlpha(alpha);
}

void Oz03ScarecrowChallenge::setRevealSprite(int i, const std::string& spriteName, bool isPick)
{
    if (!revealSprites.hasIndex(i) || !revealSprites[i])
        return;
    const Ref<Sprite> marker = revealSprites[i];
    marker->sceneObject()->setActive(true);
    marker->setSpriteName(spriteName);
    marker->makePixelPerfect();
    // White marks what the player got and blue what was missed. After a win-all, callers also pass
    // true for items that were not clicked.
    marker->setColor(isPick ? Color::white() : blueColor);
    // Fire is added only when the player's own pick ends the bonus, not when such an item is
    // revealed among the others.
    if (isPick && spriteName == END_BONUS_SPRITE && fireRevealEmitterTemplate && itemGlows.hasIndex(i)) {
        const Ref<SceneObject> fire =
            instantiate(fireRevealEmitterTemplate, fireRevealEmitterTemplate->transform()->parent());
        fire->setActive(true);
        const Ref<Transform> place = fire->transform();
        place->setLocalScale(Vec3::one());
        place->setPosition(itemGlows[i]->sceneObject()->transform()->position());
        // The fire takes the world position of the item, but its local depth goes back to the
        // template's, so it keeps its layer.
        Vec3 local = place->localPosition();
        local.z = fireRevealEmitterTemplate->transform()->localPosition().z;
        place->setLocalPosition(local);
        // Kept so that revealSelected can destroy the fires when the round is over.
        fireEmitters.push_back(fire);
    }
}

List<int64_t> Oz03ScarecrowChallenge::getWinValues(const WheelPick& pick)
{
    List<int64_t> values;
    for (const Shared<WheelPick>& win : pick.wins)
        values.push_back(win->credits);
    return values;
}

// On a tie the first of the highest wins: 100, 500, 500 gives 1. An empty list gives 0, so callers
// must not index with it unchecked.
int Oz03ScarecrowChallenge::getHighestIndex(const List<int64_t>& winValues)
{
    int highest = 0;
    for (int i = 1; i < winValues.count(); ++i)
        if (winValues[i] > winValues[highest])
            highest = i;
    return highest;
}

// Arranges the wins so that the drawn one lies where the player clicked. With wins of 100, 200,
// 300, 400, 500, a pick of 300 and position 0, the result is 300, 200, 100, 400, 500. The drawn
// win is found by its credits, the first match counting; without a match, or with a position out
// of range, the order stays. The swap is made on a copy, so pick.wins is unchanged.
List<Shared<WheelPick>> Oz03ScarecrowChallenge::layoutFor(const WheelPick& pick, int position)
{
    List<Shared<WheelPick>> layout = pick.wins;
    if (!layout.hasIndex(position))
        return layout;
    for (int i = 0; i < layout.count(); ++i) {
        if (layout[i]->credits == pick.credits) {
            std::swap(layout[i], layout[position]);
            break;
        }
    }
    return layout;
}

void Oz03ScarecrowChallenge::updateCreditsRoll(int64_t value)
{
    const std::string text = CreditsEconomy::convertCredits(value, true);
    // Both stages' labels are kept in step, so the crow stage opens with the total already won.
    setText(winLabel, text);
    setText(winLabelCrow, text);
}

Routine Oz03ScarecrowChallenge::rollUpTo(int64_t start, int64_t end)
{
    // Both ends go through paidFor here, so updateCreditsRoll gets converted values and only
    // formats them.
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(start), BonusGamePresenter::paidFor(end),
        RollupDelegate(this, &Oz03ScarecrowChallenge::updateCreditsRoll), true, 0, true, true, {}, {}, true));
}

Routine Oz03ScarecrowChallenge::revealSelected(Ref<SceneObject> clickedItem)
{
    // Closing input makes the cue loop finish; the wait below then lasts until it has put its item
    // back to idle.
    isInputEnabled = false;
    while (isAnimatingPickMe)
        co_yield nullptr;

    setGlowAlpha(0);
    // The index of the clicked item, which stays 0 if no glow matches. It serves as the index for
    // the labels, sprites and markers of the row as well.
    int c = 0;
    for (int i = 0; i < itemGlows.count(); ++i) {
        if (!itemGlows[i])
            continue;
        // The touch areas stay off until moveToNextStep has brought the next row into place.
        if (const Ref<TouchArea> collider = itemGlows[i]->sceneObject()->component<TouchArea>())
            collider->setEnabled(false);
        if (itemGlows[i]->sceneObject() == clickedItem)
            c = i;
    }
    Audio::play(PICK_SOUND);

    const Shared<WheelPick> pick = _outcome->getNextEntry();
    const List<Shared<WheelPick>> layout = layoutFor(*pick, c);
    List<int64_t> values;
    for (const Shared<WheelPick>& slice : layout)
        values.push_back(slice->credits);
    const Ref<Oz03ScarecrowPickemItemGroup> row = itemGroups[currentStep];

    if (pickemValueLabels.hasIndex(c) && pickemValueLabels[c]) {
        pickemValueLabels[c]->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
        pickemValueLabels[c]->setColor(Color::white());
    }
    if (revealAnimators.hasIndex(currentStep) && revealAnimators[currentStep]) {
        const Ref<UISpriteAnimator> reveal = revealAnimators[currentStep];
        // There is one reveal animation per step, not per item, so its parent is moved onto the
        // clicked item before it plays.
        if (const Ref<SceneObject> holder = reveal->sceneObject()->parent())
            holder->transform()->setPosition(itemGlows[c]->sceneObject()->transform()->position());
        reveal->sceneObject()->setActive(true);
        if (row && row->sprites.hasIndex(c))
            show(row->sprites[c], false);
        co_yield StartCoroutine(reveal->play());
        reveal->sceneObject()->setActive(false);
    } else if (row && row->sprites.hasIndex(c)) {
        show(row->sprites[c], false);
    }

    // From the second row on, the item with the highest value stands for winning all. With values
    // of 300, 200, 100, 400, 500, that is index 4; a click at 0 is then an ordinary win.
    const int collectAll = getHighestIndex(values);
    if (currentStep > 0) {
        if (c == collectAll) {
            if (winAllLabels.hasIndex(c) && winAllLabels[c]) {
                winAllLabels[c]->setActive(true);
                if (const Ref<Label> label = winAllLabels[c]->componentInChildren<Label>())
                    label->setColor(winAllLabelColor);
            }
            setRevealSprite(c, WIN_ALL_SPRITE, true);
            didWinAll = true;
            Audio::play(WIN_ALL_FANFARE);
        } else {
            // Cleared on each later row, or a win-all from an earlier row would carry over.
            didWinAll = false;
        }
    }
    // A pick can end the bonus from the third row on; canContinue is not looked at before that.
    if (currentStep > 1 && !pick->canContinue) {
        setRevealSprite(c, END_BONUS_SPRITE, true);
        isGameOver = true;
    }
    // On the last row, a pick that can go on and is not the win-all leads to the scarecrow, so it
    // gets that marker.
    if (currentStep == ROW_COUNT - 1 && c != collectAll && pick->canContinue) {
        setRevealSprite(c, SCARECROW_SPRITE, true);
        Audio::play(SCARECROW_FANFARE);
    }

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // An ordinary pick is paid before the other items are shown, a win-all after them. Either way
    // pick->credits is added exactly once.
    if (!didWinAll) {
        show(pickemValueLabels.hasIndex(c) ? pickemValueLabels[c] : nullptr, true);
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += pick->credits;
        co_yield StartCoroutine(rollUpTo(before, presenter->currentPayout));
        if (isGameOver)
            Audio::play(BAD_FANFARE);
    }

    for (int i = 0; i < layout.count(); ++i) {
        if (i == c)
            continue;
        const Ref<Label> value = pickemValueLabels.hasIndex(i) ? pickemValueLabels[i] : nullptr;
        setText(value, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(values[i]), true));
        if (row && row->sprites.hasIndex(i))
            show(row->sprites[i], false);
        // The sound follows the result: flames when the bonus ends, the pick sound after a
        // win-all, otherwise the plain reveal sound, which is left out while skipping.
        if (isGameOver)
            Audio::play(flameSound(i));
        else if (didWinAll)
            Audio::play(PICK_SOUND);
        else if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS_SOUND);

        // This item shows the win-all label in place of its value. Getting here means the player
        // clicked another one, so didWinAll is false and the marker comes out blue.
        if (currentStep > 0 && i == collectAll) {
            if (winAllLabels.hasIndex(i) && winAllLabels[i]) {
                winAllLabels[i]->setActive(true);
                if (const Ref<Label> label = winAllLabels[i]->componentInChildren<Label>())
                    label->setColor(GREY);
            }
            setRevealSprite(i, WIN_ALL_SPRITE, didWinAll);
        } else {
            show(value, true);
        }
        // After a win-all the other values stay white; otherwise they are greyed as missed.
        if (value)
            value->setColor(didWinAll ? Color::white() : GREY);
        if (currentStep > 1 && !layout[i]->canContinue) {
            setRevealSprite(i, END_BONUS_SPRITE, false);
            // When the bonus is over, the flame has already sounded for this item above.
            if (!isGameOver)
                Audio::play(flameSound(i));
        }
        if (currentStep == ROW_COUNT - 1 && i != collectAll && layout[i]->canContinue)
            setRevealSprite(i, SCARECROW_SPRITE, didWinAll);
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }

    if (didWinAll) {
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += pick->credits;
        co_yield StartCoroutine(rollUpTo(before, presenter->currentPayout));
    }

    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);
    for (const Ref<SceneObject>& fire : fireEmitters)
        destroy(fire);
    fireEmitters.clear();
    // The played row is destroyed and its slot set to null rather than erased, so the other rows
    // keep their indices. When the bonus is over the row stays on screen.
    if (!isGameOver) {
        destroy(row->sceneObject());
        itemGroups[currentStep] = nullptr;
    }
    // A skip counts for one round only; without the reset the next round's reveals would be
    // skipped too.
    revealWait->reset();
    // Raised before moveToNextStep, which reads it as the step about to be played.
    ++currentStep;
    StartCoroutine(moveToNextStep());
}

Routine Oz03ScarecrowChallenge::moveToNextStep()
{
    if (isGameOver) {
        co_yield RuxoWaitForSeconds(TIME_BEFORE_ENDING_GAME);
        endGame();
        co_return;
    }
    // The labels and markers are shared by all rows, so they are cleared before the next row uses
    // them.
    for (const Ref<Label>& label : pickemValueLabels)
        show(label, false);
    for (const Ref<SceneObject>& label : winAllLabels)
        show(label, false);
    for (const Ref<Sprite>& marker : revealSprites)
        show(marker, false);

    if (currentStep < CROW_STEP) {
        setText(titleLabel, Localize::textUpper(PICK_5_TITLE));
        Audio::play(ADVANCE_ROW_FANFARE);
        float delayUsed = 0;
        for (int i = 0; i < ROW_COUNT; ++i) {
            if (!itemGroups.hasIndex(i) || !itemGroups[i])
                continue;
            co_yield RuxoWaitForSeconds(i * TIME_TO_STAGGER_GROUPS_BY);
            delayUsed += TIME_TO_STAGGER_GROUPS_BY;
            const Ref<Oz03ScarecrowPickemItemGroup> group = itemGroups[i];
            group->startMarchAnimation();
            // Each remaining row moves up so that the current one stands in slot 0: at step 2, row
            // 3 goes to slot 1. Rows before currentStep are already null, so the slot is not
            // negative.
            const int slot = i - currentStep;
            if (rowPositions.hasIndex(slot) && rowPositions[slot]) {
                const TweenOptions options{.time = TIME_TO_MOVE_GROUPS, .ease = Ease::Linear, .local = true};
                Tween::moveTo(group->sceneObject(), rowPositions[slot]->localPosition(), options);
                Tween::scaleTo(group->sceneObject(), rowPositions[slot]->localScale(), options);
            }
            group->StartCoroutine(group->stopMarchAnimation(TIME_TO_MOVE_GROUPS, i < ROW_COUNT - 1));
        }
        co_yield RuxoWaitForSeconds(TIME_TO_MOVE_GROUPS - delayUsed);
        // Steps count from 0, so after the first pick currentStep is 1 and the label shows round
        // 2.
        setText(roundLabel, Localize::text(ROUND_TEXT, currentStep + 1));
        for (const Ref<Sprite>& glow : itemGlows)
            if (glow)
                if (const Ref<TouchArea> collider = glow->sceneObject()->component<TouchArea>())
                    collider->setEnabled(true);
        // This must come before beginPickMeAnimations, whose loop would end at once with input
        // closed.
        isInputEnabled = true;
        setText(titleLabel, Localize::text(stepTitles[currentStep]));
        if (currentStep == ROW_COUNT - 1)
            show(meetScarecrowIcon, true);
        StartCoroutine(beginPickMeAnimations());
        co_return;
    }

    show(titleLabel, false);
    show(meetScarecrowIcon, false);
    co_yield RuxoWaitForSeconds(DELAY_BEFORE_SHOWING_CROW_STAGE);
    Audio::switchMusicKeyImmediate(CROW_MUSIC, MUSIC_FADE_OUT);
    // The stages are separate objects that change places while input is still closed, so no click
    // lands during the switch.
    show(meetTheScarecrowGame, false);
    show(pickACrowGame, true);
    revealWait->reset();
    // As currentStep is now CROW_STEP, opening input also lets update run the crow cues.
    isInputEnabled = true;
}

Routine Oz03ScarecrowChallenge::crowPickMeAnimCallback()
{
    if (crowPickMeObjects.empty())
        co_return;
    const Ref<SceneObject> cue = crowPickMeObjects[Random::range(0, crowPickMeObjects.count())];
    if (!cue)
        co_return;
    Audio::play(CROW_PICK_ME_SOUND);
    cue->setActive(true);
    for (const Ref<Particles>& particles : cue->componentsInChildren<Particles>())
        particles->play();
    co_yield RuxoWaitForSeconds(CROW_PICK_ME_ANIMATION_DURATION);
    // The particles are stopped before their object is hidden. A pick does not cut this short; the
    // cue runs its full time.
    for (const Ref<Particles>& particles : cue->componentsInChildren<Particles>())
        particles->stop();
    cue->setActive(false);
}

Routine Oz03ScarecrowChallenge::revealSelectedCrow(Ref<SceneObject> clickedItem)
{
    int c = 0;
    for (int i = 0; i < crowButtons.count(); ++i)
        if (crowButtons[i] == clickedItem)
            c = i;
    Audio::play(CROW_PICKED_SOUND);
    const Shared<WheelPick> pick = _outcome->getNextEntry();
    // A crow without credits is a multiplier; one with credits is a plain win.
    const bool isMultiplier = pick->credits <= 0;
    const Ref<Label> label = crowValueLabels.hasIndex(c) ? crowValueLabels[c] : nullptr;
    if (isMultiplier) {
        Audio::play(CROW_MULTIPLIED_SOUND);
        multiplier += pick->multiplier;
        setText(label, Localize::text(MULTIPLIER_LOCALIZED_TEXT, multiplier));
    } else {
        setText(label, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
    }

    show(crowButtons.hasIndex(c) ? crowButtons[c] : nullptr, false);
    show(crowReveals.hasIndex(c) ? crowReveals[c] : nullptr, true);
    // Matching by credits works for a multiplier as well: its value is looked up among the slices
    // like any other.
    const List<Shared<WheelPick>> layout = layoutFor(*pick, c);
    co_yield RuxoWaitForSeconds(TIME_CROW_FLY);
    // The value is set earlier but shown only after the wait for the crow to fly.
    show(label, true);
    co_yield RuxoWaitForSeconds(TIME_BEFORE_CROW_REVEALS);

    for (int i = 0; i < layout.count(); ++i) {
        if (i == c)
            continue;
        Audio::play(REVEAL_OTHERS_SOUND);
        const Ref<Label> other = crowValueLabels.hasIndex(i) ? crowValueLabels[i] : nullptr;
        const int64_t value = layout[i]->credits;
        setText(other,
            value <= 0 ? Localize::text(MULTIPLIER_LOCALIZED_TEXT, multiplier + 1)
                       : CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(value), true));
        show(crowButtons.hasIndex(i) ? crowButtons[i] : nullptr, false);
        show(other, true);
        if (other)
            other->setColor(GREY);
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_CROW_REVEALS));
    }

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t before = presenter->currentPayout;
    // A multiplier applies to everything won so far, a plain win is added: from 4000, a multiplier
    // of 3 gives 12000 and a win of 500 gives 4500. The payout changes only after the other crows
    // are shown.
    if (isMultiplier)
        presenter->currentPayout *= multiplier;
    else
        presenter->currentPayout += pick->credits;
    co_yield StartCoroutine(rollUpTo(before, presenter->currentPayout));

    co_yield RuxoWaitForSeconds(TIME_BEFORE_ENDING_GAME);
    endGame();
}

void Oz03ScarecrowChallenge::endGame()
{
    // This guard keeps gameEnded from being reported twice.
    if (hasEnded)
        return;
    hasEnded = true;
    isInputEnabled = false;
    // The base game's object is switched back on before the presenter is told that the bonus has
    // ended.
    if (const Held<SlotBaseGame> baseGame = SlotBaseGame::instance())
        baseGame->sceneObject()->setActive(true);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
