/*
 * Plays a bonus in two stages, with the win kept in BonusGamePresenter's currentPayout and shown
 * by roll-ups. Each bomb pick takes the next entry of the outcome, and its groupId decides whether
 * play goes on, ends, or counts towards the three tornadoes that open the shark stage. There a
 * single pick adds credits or multiplies the win, after which the other sharks are shown and the
 * game ends. Input closes on every pick and opens again only if the pick's coroutines have set
 * allowInputAfterPick by the time they return.
 */
#include "games/shark01/Shark01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButton.h"
#include "core/text/CommonText.h"
#include "games/common/FoundWheel.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelMultipleEffectsStyler.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(Shark01Pickem, PickingGame<PickemOutcome>);

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr float CHOPPER_FADE_OUT = 0.3f;
constexpr float INTRO_VO_DELAY = 0.6f;
constexpr float NOVA_VO_DELAY = 1;
constexpr Color GRAY{0.5f, 0.5f, 0.5f, 1};
// Added to the label's present position each time, so a label must be shifted once only;
// revealSharkPick does so for a slice without credits.
const Vec3 MULTIPLIER_LABEL_SHIFT{160, -120, 0};

/// Credits of the smallest bet, as the player is paid them.
std::string creditsText(int64_t credits)
{
    // The amount goes through paidFor first, as in rollUp, so labels and roll-ups show the same
    // scale.
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits));
}

void showLabel(const Ref<Label>& label, const std::string& text)
{
    if (!label)
        return;
    label->setText(text);
    label->sceneObject()->setActive(true);
}

/// An unpicked object's label: one solid grey, without its effects.
void grayOut(const Ref<Label>& label)
{
    // Labels are optional parts: a missing one is passed over here and in showLabel, and the pick
    // goes on without it.
    if (!label)
        return;
    if (const Ref<UILabelMultipleEffectsStyler> styler = label->component<UILabelMultipleEffectsStyler>())
        styler->setEnabled(false);
    label->setColor(GRAY);
    label->effectStyle = Label::Effect::None;
    label->colorMode = Label::ColorMode::Solid;
}

} // namespace

void Shark01Pickem::describe(Description<Shark01Pickem>& type)
{
    type.field("tornadoAnimations", &Shark01Pickem::tornadoAnimations)
        .field("explosionReveal", &Shark01Pickem::explosionReveal)
        .field("remainingTornadoes", &Shark01Pickem::remainingTornadoes)
        .field("shadowObjects", &Shark01Pickem::shadowObjects)
        .field("sharkAnimations", &Shark01Pickem::sharkAnimations)
        .field("chainsawAnimation", &Shark01Pickem::chainsawAnimation)
        .field("chainsawPositions", &Shark01Pickem::chainsawPositions);
}

void Shark01Pickem::init()
{
    PickingGame::init();
    // The handle is kept so that the loop can be faded out once the bomb stage is over.
    chopperLoop = Audio::play(CHOPPER_LOOP_SOUND, 1, 0, 0, std::numeric_limits<float>::infinity());
    Audio::play(INTRO_VO, 1, 0, INTRO_VO_DELAY);
    pickMeSoundName = PICK_ME_SOUND;
    // Paces the reveal of the leftovers in both stages, bombs and sharks alike.
    revealWaitTime = 0.5f;
    // 20 over 1, 2, 3 ... in whole numbers, every other one the other way: -20, 10, -6, 5, -4.
    for (int i = 0; i < 5; ++i)
        rotationAngles[i] = static_cast<float>(i % 2 == 0 ? -(20 / (i + 1)) : 20 / (i + 1));
    tornadoCount = 0;
    UpdateRemainingTornadoesText(0);
}

// Takes the number found and shows the number still to find: a count of 1 gives 2.
void Shark01Pickem::UpdateRemainingTornadoesText(int count)
{
    if (remainingTornadoes)
        remainingTornadoes->setText(Localize::text("find_{0}", CommonText::formatNumber(TOTAL_TORNADOES - count)));
}

Ref<PickGameButton> Shark01Pickem::getPickGameButton(int pickIndex, int stage) const
{
    const bool inRound = newPickGameButtonRounds.hasIndex(stage)
        && newPickGameButtonRounds[stage].pickSceneObjects.hasIndex(pickIndex)
        && newPickGameButtonRounds[stage].pickSceneObjects[pickIndex];
    // Inactive objects are searched too, because bombClicked hides the pressed bomb before
    // revealBombPick asks for its parts.
    const Ref<PickGameButton> parts = inRound
        ? newPickGameButtonRounds[stage].pickSceneObjects[pickIndex]->componentInChildren<PickGameButton>(
              Include::Inactive)
        : nullptr;
    if (!parts)
        logError(
            formatText("Shark01Pickem.getPickGameButton(pickIndex = {0}, stage = {1}) return null!", pickIndex, stage));
    return parts;
}

Routine Shark01Pickem::pickMeAnimCallback()
{
    // Input is closed while a pick plays out, so no idle animation starts over a reveal.
    if (!inputEnabled)
        co_return;
    if (currentStage == BOMB_STAGE)
        co_yield StartCoroutine(bombPickMeAnim());
    else if (currentStage == SHARK_STAGE)
        co_yield StartCoroutine(sharkPickmeAnim());
}

// Swings a random unpicked bomb through the five angles and back to upright. At 0.2 seconds a
// step, the six steps take 1.2 seconds.
Routine Shark01Pickem::bombPickMeAnim()
{
    const Shared<PickGameButtonData> bomb = getRandomPickMe();
    if (!bomb || !bomb->button)
        co_return;
    Audio::play(pickMeSoundName);
    const Ref<SceneObject> wobbling = bomb->button;
    for (const float angle : rotationAngles) {
        Tween::rotateTo(wobbling, Vec3{0, 0, angle}, {.time = PICK_ROTATE_TIME, .ease = Ease::Linear});
        co_yield RuxoWaitForSeconds(PICK_ROTATE_TIME);
    }
    // Without this last step the bomb would stay at the final angle, -4 degrees.
    Tween::rotateTo(wobbling, Vec3{0, 0, 0}, {.time = PICK_ROTATE_TIME, .ease = Ease::Linear});
    co_yield RuxoWaitForSeconds(PICK_ROTATE_TIME);
}

Routine Shark01Pickem::sharkPickmeAnim()
{
    Audio::play(pickMeSoundName);
    // Any shark may wiggle, a revealed one too, each with its own clip.
    if (!sharkAnimations.empty()) {
        const int shark = Random::range(0, sharkAnimations.count());
        // Clips are matched to sharks by index, so a shark beyond the end of the name list stays
        // still.
        if (sharkAnimations[shark] && sharkPickmeAnimationNames.hasIndex(shark))
            sharkAnimations[shark]->play(sharkPickmeAnimationNames[shark]);
    }
    // Waits even when no clip was played, so the callback always takes the same time in this
    // stage.
    co_yield RuxoWaitForSeconds(SHARK_PICKME_ANIMATION_WAIT_TIME);
}

// Waits for the whole reveal, including a move to the next stage, before it looks at the flag. A
// path that ends the game leaves the flag false, and input stays closed.
Routine Shark01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    inputEnabled = false;
    if (currentStage == SHARK_STAGE)
        co_yield StartCoroutine(sharkClicked(button));
    else
        co_yield StartCoroutine(bombClicked(button));
    if (allowInputAfterPick) {
        inputEnabled = true;
        // Cleared at once so that the next pick has to earn it again.
        allowInputAfterPick = false;
    }
}

Routine Shark01Pickem::bombClicked(Ref<SceneObject> bombSelected)
{
    Audio::play(PICK_SOUND);
    if (explosionReveal) {
        // Switched off before the move and on after it, so an explosion still active from an
        // earlier pick starts anew at this bomb.
        explosionReveal->setActive(false);
        explosionReveal->transform()->setPosition(bombSelected->transform()->position());
        explosionReveal->setActive(true);
    }
    // The reveal of the leftovers passes over inactive buttons, so a bomb hidden here is not shown
    // a second time.
    bombSelected->setActive(false);
    // A missing outcome and an exhausted one both give null and end the bonus below.
    const Shared<PickemPick> entry = outcome ? outcome->getNextEntry() : nullptr;
    if (!entry) {
        logError("Shark01Pickem - the bomb has no pick left in the outcome, so the bonus ends.");
        endGame();
        co_return;
    }
    co_yield StartCoroutine(revealBombPick(entry, getButtonIndex(bombSelected, BOMB_STAGE)));
}

// Shows what the bomb held, pays its credits, then chooses the way on. If the bomb's parts are
// missing only the display suffers: the credits still count.
Routine Shark01Pickem::revealBombPick(Shared<PickemPick> currentPick, int pickIndex)
{
    const Ref<PickGameButton> bomb = getPickGameButton(pickIndex, BOMB_STAGE);
    if (bomb)
        showLabel(bomb->revealNumberLabel, creditsText(currentPick->credits));
    if (currentPick->groupId == TORNADO_GROUP_ID) {
        setActive(tornadoAnimations.hasIndex(pickIndex) ? tornadoAnimations[pickIndex] : nullptr, true);
        Audio::play(REVEAL_TORNADO_SOUND);
        // Raised before it is shown, so the label already leaves out this tornado.
        UpdateRemainingTornadoesText(++tornadoCount);
        co_yield StartCoroutine(beginBombRollup(currentPick));
        if (tornadoCount == TOTAL_TORNADOES) {
            // Kept for revealBombPickRemainingPicks, which looks up the sharks' outcome under this
            // name.
            nextBonusGameName = currentPick->bonusGame;
            co_yield StartCoroutine(revealBombPickRemainingPicks(true));
        } else {
            allowInputAfterPick = true;
        }
    } else if (currentPick->groupId == SHARK_GROUP_ID) {
        if (bomb && bomb->imageReveal)
            bomb->imageReveal->sceneObject()->setActive(true);
        Audio::play(REVEAL_SHARK_SOUND);
        co_yield StartCoroutine(beginBombRollup(currentPick));
        // A shark ends the bonus, whatever the number of tornadoes found.
        co_yield StartCoroutine(revealBombPickRemainingPicks(false));
    } else {
        Audio::play(REVEAL_CREDIT_SOUND);
        co_yield StartCoroutine(beginBombRollup(currentPick));
        allowInputAfterPick = true;
    }
}

Routine Shark01Pickem::rollUp(int64_t start, int64_t end, int label)
{
    // The stage number doubles as the index of its win label.
    const Ref<Label> winLabel = currentWinAmountTexts.hasIndex(label) ? currentWinAmountTexts[label] : nullptr;
    co_yield StartCoroutine(SlotUtils::rollup(
        BonusGamePresenter::paidFor(start), BonusGamePresenter::paidFor(end), winLabel, true, 0, true, true));
}

Routine Shark01Pickem::beginBombRollup(Shared<PickemPick> currentPick)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The win is raised before the wait, so the roll-up works its start out backwards: from 500, a
    // pick of 200 makes 700, and the label runs from 700 - 200 = 500 to 700.
    presenter->currentPayout += currentPick->credits;
    co_yield RuxoWaitForSeconds(BOMB_PICK_ROLLUP_WAIT);
    co_yield StartCoroutine(
        rollUp(presenter->currentPayout - currentPick->credits, presenter->currentPayout, BOMB_STAGE));
    co_yield nextFrame;
}

// Opens the bombs left over one by one, then either ends the game or sets up the shark stage.
Routine Shark01Pickem::revealBombPickRemainingPicks(bool shouldContinue)
{
    // A missing round counts as no bombs, and the code goes straight on to the closing steps.
    const int bombs =
        newPickGameButtonRounds.hasIndex(BOMB_STAGE) ? newPickGameButtonRounds[BOMB_STAGE].pickSceneObjects.count() : 0;
    for (int index = 0; index < bombs; ++index) {
        const Ref<PickGameButton> bomb = getPickGameButton(index, BOMB_STAGE);
        if (!bomb || !bomb->button || !bomb->button->isActive())
            continue;
        bomb->button->setActive(false);
        removeButtonFromSelectableList(bomb->button);
        // If the outcome has no reveal left the bomb just disappears, and the pause still follows.
        if (const Shared<PickemPick> reveal = outcome->getNextReveal())
            revealBombPickRemaining(reveal, index);
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
    co_yield RuxoWaitForSeconds(BOMB_PICK_DONE_WAIT);
    if (chopperLoop)
        Audio::stopSound(chopperLoop, CHOPPER_FADE_OUT);
    if (!shouldContinue) {
        endGame();
        co_return;
    }
    // Fetched before input opens again, since sharkClicked ends the bonus when it finds no
    // outcome.
    sharkOutcome = FoundWheel::outcomeOf(nextBonusGameName, "Shark01Pickem");
    Audio::switchMusicKeyImmediate(LEVEL2_MUSIC, MUSIC_FADE_OUT);
    Audio::play(LEVEL2_VO);
    setActive(chainsawAnimation, false);
    // The second stage has its own win label; it starts at what the bombs have won, which is also
    // where the shark's roll-up starts.
    if (currentWinAmountTexts.hasIndex(SHARK_STAGE) && currentWinAmountTexts[SHARK_STAGE])
        currentWinAmountTexts[SHARK_STAGE]->setText(creditsText(BonusGamePresenter::instance()->currentPayout));
    continueToNextStage(false);
    Audio::play(SHARKS_FALLING_SOUND);
    co_yield RuxoWaitForSeconds(SHARK_PICK_WAIT_FOR_SHARK_LANDINGS);
    if (pickMeController)
        pickMeController->reset();
    // Set after the landing wait, so no shark can be picked while they are still falling.
    allowInputAfterPick = true;
}

// Shows a bomb the player did not pick, in grey. It leaves currentPayout alone, so nothing here is
// paid.
void Shark01Pickem::revealBombPickRemaining(const Shared<PickemPick>& currentPick, int pickIndex)
{
    const Ref<PickGameButton> bomb = getPickGameButton(pickIndex, BOMB_STAGE);
    if (!bomb)
        return;
    showLabel(bomb->revealNumberLabel, creditsText(currentPick->credits));
    if (currentPick->groupId == TORNADO_GROUP_ID) {
        const Ref<SceneObject> tornado = tornadoAnimations.hasIndex(pickIndex) ? tornadoAnimations[pickIndex] : nullptr;
        // Switched on before the mesh is looked up, because that search does not ask for inactive
        // objects.
        setActive(tornado, true);
        if (const Ref<MeshRenderer> mesh = tornado ? tornado->componentInChildren<MeshRenderer>() : nullptr)
            mesh->material()->setColor(GRAY);
    } else if (currentPick->groupId == SHARK_GROUP_ID && bomb->imageReveal) {
        bomb->imageReveal->sceneObject()->setActive(true);
        bomb->imageReveal->setColor(GRAY);
    }
    grayOut(bomb->revealNumberLabel);
    // Skipping shortens the waits, so the sounds are left out then and do not pile up.
    if (!revealWait->isSkipping)
        Audio::play(Audio::soundMap(DEFAULT_NOT_CHOSEN_SOUND_KEY));
}

Routine Shark01Pickem::sharkClicked(Ref<SceneObject> sharkSelected)
{
    // The pressed object is a child of the pick object, so the shark's index is found through its
    // parent.
    const Ref<Transform> parent = sharkSelected->transform()->parent();
    const List<Ref<SceneObject>>& sharks = newPickGameButtonRounds.hasIndex(SHARK_STAGE)
        ? newPickGameButtonRounds[SHARK_STAGE].pickSceneObjects
        : List<Ref<SceneObject>>();
    const int index = parent ? sharks.indexOf(parent->sceneObject()) : -1;
    removeButtonFromSelectableList(sharkSelected);
    // Kept in a field because the leftovers are later read from its wins and winIndex.
    currentWheelPick = sharkOutcome ? sharkOutcome->getNextEntry() : nullptr;
    // Stops on a missing prize as well as on a shark that is not in the round, where index is -1.
    if (!currentWheelPick || index < 0) {
        logError("Shark01Pickem - the shark has no prize in the outcome, so the bonus ends.");
        endGame();
        co_return;
    }
    co_yield StartCoroutine(revealSharkPick(index, false));
}

// Serves both the picked shark and the leftovers. With afterGameReveal false it changes the win,
// rolls it up and goes on to the other sharks; with true it only shows a greyed prize.
Routine Shark01Pickem::revealSharkPick(int sharkIndex, bool afterGameReveal)
{
    const Ref<PickGameButton> shark = getPickGameButton(sharkIndex, SHARK_STAGE);
    setActive(shadowObjects.hasIndex(sharkIndex) ? shadowObjects[sharkIndex] : nullptr, false);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Remembered before the prize is applied, as a multiplied win cannot be rolled up by
    // subtracting the credits: 1000 with a multiplier of 3 rolls from 1000 to 3000.
    const int64_t startingPayout = presenter->currentPayout;
    // The picked shark shows the slice that was won, a leftover the one at winsIndex. An index
    // outside wins gives null, and the shark is left as it is.
    const Shared<WheelPick> slice = !afterGameReveal ? currentWheelPick
        : currentWheelPick->wins.hasIndex(winsIndex) ? currentWheelPick->wins[winsIndex]
                                                     : nullptr;
    if (!shark || !slice)
        co_return;
    const Ref<SceneObject> sharkBody = sharkAnimations.hasIndex(sharkIndex) && sharkAnimations[sharkIndex]
        ? sharkAnimations[sharkIndex]->sceneObject()
        : nullptr;
    const Ref<Label> label = shark->revealNumberLabel;

    // Credits decide the kind of prize: any amount but zero is added to the win, and zero means
    // the slice is read as a multiplier.
    if (slice->credits != 0) {
        setActive(sharkBody, false);
        if (!afterGameReveal)
            Audio::play(REVEAL_MULTIPLIER_SOUND);
        showLabel(label, creditsText(slice->credits));
        if (!afterGameReveal)
            presenter->currentPayout += slice->credits;
    } else {
        if (label)
            label->transform()->setLocalPosition(label->transform()->localPosition() + MULTIPLIER_LABEL_SHIFT);
        const Ref<Sprite> image = shark->imageReveal;
        if (afterGameReveal && image) {
            image->sceneObject()->setActive(true);
            image->makePixelPerfect();
            image->setColor(GRAY);
        } else if (!afterGameReveal) {
            // Moved and turned into place while still hidden, so it does not appear at its former
            // spot first.
            if (chainsawAnimation && chainsawPositions.hasIndex(sharkIndex) && chainsawPositions[sharkIndex]) {
                const Ref<Transform> place = chainsawPositions[sharkIndex]->transform();
                chainsawAnimation->transform()->setPosition(place->position());
                chainsawAnimation->transform()->setRotation(place->rotation());
                chainsawAnimation->setActive(true);
            }
            Audio::play(REVEAL_NOVA_SOUND);
            // The body stays visible through this wait and is hidden after the cut; on the credits
            // path it goes at once.
            co_yield RuxoWaitForSeconds(REVEAL_NOVA_CHAINSAW_TIME);
            setActive(chainsawAnimation, false);
            if (image) {
                image->sceneObject()->setActive(true);
                image->makePixelPerfect();
            }
            Audio::play(REVEAL_NOVA_VO, 1, 0, NOVA_VO_DELAY);
            if (slice->multiplier == 0)
                // Multiplying by it would wipe out the win.
                logError(
                    "Shark01Pickem - the shark holds neither credits nor a multiplier, so the win stays as it is.");
            else
                presenter->currentPayout *= slice->multiplier;
        }
        showLabel(label, Localize::text("{0}X", CommonText::formatNumber(slice->multiplier)));
        setActive(sharkBody, false);
    }
    // Leftovers stop here. Going on would roll up a win that has not changed and start the reveal
    // of the leftovers again from within itself.
    if (afterGameReveal) {
        grayOut(label);
        co_return;
    }
    co_yield nextFrame;
    co_yield StartCoroutine(rollUp(startingPayout, presenter->currentPayout, SHARK_STAGE));
    co_yield StartCoroutine(revealSharkPickRemainingPicks());
}

// Walks the sharks and the slices side by side, leaving out the picked shark and the slice it won.
Routine Shark01Pickem::revealSharkPickRemainingPicks()
{
    co_yield RuxoWaitForSeconds(SHARK_PICK_PAUSE_BEFORE_FINAL_REVEAL);
    // Starts at the first slice that was not won. With three slices, winIndex 0 gives 1, 2;
    // winIndex 1 gives 0, 2; winIndex 2 gives 0, 1.
    winsIndex = currentWheelPick->winIndex == 0 ? 1 : 0;
    // A skip made during the bomb stage must not carry over and rush these reveals.
    revealWait->isSkipping = false;
    // The unpicked sharks show the round's other slices in the pay table's order.
    for (int index = 0; index < sharkAnimations.count(); ++index) {
        // revealSharkPick has already hidden the picked shark's body, which is how it is told
        // apart here.
        if (!sharkAnimations[index] || !sharkAnimations[index]->sceneObject()->isActive())
            continue;
        StartCoroutine(revealSharkPick(index, true));
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
        // Moves on only after a shark was shown, and steps over the won slice, so no slice is used
        // twice.
        if (++winsIndex == currentWheelPick->winIndex)
            ++winsIndex;
    }
    co_yield RuxoWaitForSeconds(SHARK_PICK_DONE_WAIT);
    endGame();
}

// The one way out of the bonus, for a normal finish as well as for an outcome that has run dry.
void Shark01Pickem::endGame()
{
    Audio::play(SUMMARY_SCREEN_VO);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
