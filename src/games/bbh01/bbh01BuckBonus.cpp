/*
 * Runs the rounds of the hunt on top of the wheel-pick stage game. Before a pick, the cards
 * flicker, the pay table's name sets currentStage, and one coroutine per animal runs it to its
 * place; the last one to stop opens the input. After a pick, the wins are written on the animals,
 * extra picks are added if the slice grants them, and the base class carries on. originalPositions
 * and moveCount are shared between the opening sequence and the animals' coroutines.
 */
#include "games/bbh01/bbh01BuckBonus.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PickGameButtonDataList.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(bbh01BuckBonus, PickemGameStagesUsingWheelPicks);

namespace {

// These numbers serve as currentStage and as indexes into animalCards, animalPositions,
// animalTopLevelObjects and instructionText, so all of those must keep this order.
constexpr int BUCK = 0;
constexpr int COUGAR = 1;
constexpr int WOLF = 2;
constexpr int FOX = 3;
constexpr float CARD_STEP = 0.125f;
constexpr float RUN_ON_DISTANCE = 1500;
constexpr float MOST_RUN_ON_DELAY = 0.6f;
constexpr float RUN_ON_SECONDS = 1.5f;
constexpr float RUN_ON_WAIT = 1.4f;
constexpr float STOP_BLEND = 0.05f;
constexpr float STOP_SECONDS = 0.167f;
constexpr float COCK_DELAY = 0.5f;
constexpr float HIT_DELAY = 0.25f;
constexpr float TRAIL_SECONDS = 1.5f;
constexpr float AFTER_REVEALS = 0.5f;
constexpr Color GRAYED{0.5f, 0.5f, 0.5f, 1};
constexpr const char* TEXT_SPOT = "TextPos";

void showLabel(const Ref<Label>& label, bool shown)
{
    if (label)
        label->setEnabled(shown);
}

void playState(const Ref<Animator>& animator, const char* state)
{
    if (animator)
        animator->play(state);
}

std::string winText(const WheelPick& win)
{
    std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(win.credits), true);
    if (win.extraRound >= 1)
        text += "\n" + Localize::text("plus_extra_ammo");
    return text;
}

} // namespace

void bbh01BuckBonus::describe(Description<bbh01BuckBonus>& type)
{
    type.field("buckCard", &bbh01BuckBonus::buckCard)
        .field("cougarCard", &bbh01BuckBonus::cougarCard)
        .field("wolfCard", &bbh01BuckBonus::wolfCard)
        .field("foxCard", &bbh01BuckBonus::foxCard)
        .field("animalTopLevelObjects", &bbh01BuckBonus::animalTopLevelObjects);
}

// The tests run in order, so a name holding both "wolf" and "fox" counts as the wolf. No name is
// rejected: one without any of the three words is the buck.
int bbh01BuckBonus::kindOf(const std::string& paytableName)
{
    if (containsText(paytableName, "lion"))
        return COUGAR;
    if (containsText(paytableName, "wolf"))
        return WOLF;
    if (containsText(paytableName, "fox"))
        return FOX;
    return BUCK;
}

void bbh01BuckBonus::init()
{
    // One row per kind and one entry per animal. This list and the cards are filled before the
    // base's init, so a round started from there would find them ready.
    animalPositions = {{-1, 1, 1, -1, 1}, {-1, 1, -1, -1, 1}, {1, 1, -1, -1, 1}, {1, 1, -1, -1, 1}};
    animalCards = {buckCard, cougarCard, wolfCard, foxCard};
    PickemGameStagesUsingWheelPicks::init();
    Audio::switchMusicKeyImmediate(HUNTING_BG_MUSIC, 2);
}

void bbh01BuckBonus::prePickAudioCall()
{
    Audio::play(SHOT_SOUND);
    Audio::playWithDelay(HIT_SOUND, HIT_DELAY);
}

Routine bbh01BuckBonus::beginPrePickAnimationSequence()
{
    for (const Ref<Label>& label : instructionText)
        showLabel(label, false);
    // currentStage still holds the stage from before this round, so these are the labels of that
    // stage; it changes only after the cards have flickered.
    for (const Ref<Label>& label : roundButtonList[currentStage].revealNumberList)
        showLabel(label, false);
    for (const Ref<SceneObject>& kind : animalTopLevelObjects)
        SafeSet::sceneObjectActive(kind, false);
    moveCount = 0;
    playOnCards(nullptr);
    co_yield RuxoWaitForSeconds(CARD_STEP);

    // The flicker is only for show: a card may be drawn twice in a row, and the result comes from
    // the pay table below. With the dark step before it, it lasts (1 + 15) * 0.125 = 2 seconds.
    for (int cycle = 0; cycle < CARD_CYCLES; ++cycle) {
        Audio::play(BELL_SOUND);
        playOnCards(animalCards[Random::range(0, animalCards.count())]);
        co_yield RuxoWaitForSeconds(CARD_STEP);
    }

    // The stage is the kind itself: the kinds' objects are shown here, not by a change of stage.
    currentStage = kindOf(wheelPick->paytableName);
    playOnCards(animalCards[currentStage]);
    for (int kind = 0; kind < animalTopLevelObjects.count(); ++kind)
        SafeSet::sceneObjectActive(animalTopLevelObjects[kind], kind == currentStage);
    if (instructionText.hasIndex(currentStage))
        showLabel(instructionText[currentStage], true);

    Audio::play(RUN_ON_SOUND);
    for (int i = 0; i < getButtonLengthInRound(); ++i) {
        const Shared<PickGameButtonData> animal = getPickGameButton(i);
        if (!animal || !animal->go)
            continue;
        const Ref<Transform> place = animal->go->transform();
        // Taken before the animal is moved aside, because moveAnimalToFinalSpot runs it back to
        // this place; read afterwards, the shifted start would become the target.
        originalPositions[i] = place->localPosition();
        // Takes off the gray that an earlier round's reveal may have left on the animal.
        tint(animal, Color::white());
        if (animal->animation)
            animal->animation->play("run");
        // For the wolf, animal 1 has side 1 and starts 1500 to the right of its place, while
        // animal 2 has side -1 and starts 1500 to the left.
        const int side = animalPositions[currentStage][i % ANIMALS_PER_KIND];
        place->setLocalPosition(originalPositions[i] + Vec3{RUN_ON_DISTANCE * static_cast<float>(side), 0, 0});
        // Not waited for, so the animals run at the same time and this sequence ends while they
        // are still on their way.
        StartCoroutine(moveAnimalToFinalSpot(i));
    }
}

Routine bbh01BuckBonus::moveAnimalToFinalSpot(int index)
{
    // Each animal draws its own delay, so which one stops last is not known beforehand; hence the
    // count at the end.
    co_yield RuxoWaitForSeconds(Random::range(0.0f, MOST_RUN_ON_DELAY));
    const Shared<PickGameButtonData> animal = getPickGameButton(index);
    if (animal && animal->go)
        Tween::moveTo(
            animal->go, originalPositions[index], {.time = RUN_ON_SECONDS, .ease = Ease::Linear, .local = true});
    // This is 0.1 seconds shorter than the run, so the stopping clip blends in while the animal
    // still moves.
    co_yield RuxoWaitForSeconds(RUN_ON_WAIT);
    if (animal && animal->animation)
        animal->animation->crossFade("run2stop", STOP_BLEND);
    // 1.4 + 0.167 = 1.567 seconds outlasts the 1.5 of the run, so an animal is counted only after
    // its time to arrive has passed.
    co_yield RuxoWaitForSeconds(STOP_SECONDS);
    // Only once every animal has stopped may one be shot.
    if (++moveCount >= getButtonLengthInRound()) {
        Audio::playWithDelay(COCK_SOUND, COCK_DELAY);
        inputEnabled = true;
    }
}

Routine bbh01BuckBonus::beginPostPickSequence()
{
    co_yield StartCoroutine(revealSinglePickemObject());
    if (wheelPick->extraRound >= 1) {
        const Shared<PickGameButtonData> picked = getPickGameButton(pickButtonIndex);
        co_yield StartCoroutine(flyExtraAmmo(picked ? picked->revealNumberLabel : nullptr));
    }
    // Runs last, when any extra picks are already in picksRemaining.
    co_yield StartCoroutine(PickemGameStagesUsingWheelPicks::beginPostPickSequence());
}

// Without a trail object or a starting label nothing flies, but the sounds, the wait and the added
// picks stay the same, so the award does not depend on the effect.
Routine bbh01BuckBonus::flyExtraAmmo(Ref<Label> from)
{
    Ref<SceneObject> trail;
    if (bonusSparkleTrail && from) {
        trail = instantiate(bonusSparkleTrail, bonusSparkleTrail->transform()->parent());
        const Vec3 start = from->transform()->position();
        trail->transform()->setPosition({start.x, start.y, bonusSparkleTrail->transform()->position().z});
        trail->setActive(true);
        if (pickCountLabel) {
            const Vec3 end = pickCountLabel->transform()->position();
            Tween::moveTo(trail, Vec3{end.x, end.y, start.z}, {.time = TRAIL_SECONDS});
        }
    }
    Audio::play(TRAIL_MOVE_SOUND);
    // As long as the tween itself, so the count changes when the trail arrives.
    co_yield RuxoWaitForSeconds(TRAIL_SECONDS);
    // With 2 picks left and an extraRound of 1, the label goes to 3.
    picksRemaining += wheelPick->extraRound;
    PickGameButtonData::setLabelText(pickCountLabel, CommonText::formatNumber(picksRemaining));
    Audio::play(TRAIL_LAND_SOUND);
    if (trail)
        destroy(trail);
}

Routine bbh01BuckBonus::revealSinglePickemObject()
{
    if (const Shared<PickGameButtonData> picked = getPickGameButton(pickButtonIndex))
        showWinOn(picked, *wheelPick, Color::white());
    co_yield StartCoroutine(revealRemainingObjects());
}

Routine bbh01BuckBonus::revealRemainingObjects()
{
    revealWait->reset();
    const List<Shared<WheelPick>> others = wheelPick->otherWins();
    // Counts the other wins apart from the animals, since the picked one takes none of them: with
    // animal 2 picked, animals 0, 1, 3 and 4 show wins 0 to 3.
    int next = 0;
    for (int i = 0; i < getButtonLengthInRound(); ++i) {
        if (i != pickButtonIndex && others.hasIndex(next)) {
            const Shared<PickGameButtonData> animal = getPickGameButton(i);
            if (animal) {
                showWinOn(animal, *others[next], GRAYED);
                tint(animal, GRAYED);
            }
            // Advances even when the animal is missing, so its win is passed over and not shown on
            // the next one.
            ++next;
            if (!revealWait->isSkipping)
                Audio::play(Audio::soundMap(DEFAULT_NOT_CHOSEN_SOUND_KEY));
        }
        // Outside the test, so the picked animal's turn takes a wait as well.
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
    co_yield RuxoWaitForSeconds(AFTER_REVEALS);
}

void bbh01BuckBonus::endGame()
{
    Audio::switchMusicKeyImmediate("", 2);
    // Cleared before the base's endGame, which then finds no override.
    rollupSoundOverride.clear();
    Audio::play(SUMMARY_VO_SOUND);
    PickemGameStagesUsingWheelPicks::endGame();
}

// Sets every card on each call, so lighting one also puts out the one before. With null no card
// counts as lit and the whole row goes dark.
void bbh01BuckBonus::playOnCards(const Ref<Animator>& lit)
{
    for (const Ref<Animator>& card : animalCards)
        playState(card, card == lit && lit ? CARD_ACTIVE_ANIM : CARD_DEACTIVE_ANIM);
}

void bbh01BuckBonus::showWinOn(const Shared<PickGameButtonData>& animal, const WheelPick& win, Color color)
{
    const Ref<Label> label = animal->revealNumberLabel;
    if (!label)
        return;
    // The spot is looked up beside the button, under their common parent. If the button or the
    // spot is missing, the label stays where it is and still gets its text.
    const Ref<SceneObject> parent = animal->button ? animal->button->transform()->parent()->sceneObject() : nullptr;
    if (const Ref<SceneObject> spot = parent ? CommonSceneObject::findChild(parent, TEXT_SPOT) : nullptr)
        label->transform()->setPosition(spot->transform()->position());
    label->setColor(color);
    label->setText(winText(win));
    // Needed because the opening sequence of a round switches labels off.
    label->setEnabled(true);
}

void bbh01BuckBonus::tint(const Shared<PickGameButtonData>& animal, Color color)
{
    if (animal->material) {
        animal->material->setColor("_Color", color);
        return;
    }
    // An animal drawn without a material of its own is tinted where it stands.
    if (animal->go)
        CommonSceneObject::colorSceneObject(animal->go, color);
}

} // namespace casino
