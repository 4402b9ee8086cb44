/*
 * Runs a picking bonus on screen: it builds the button tables, takes taps, invites picks, rolls up
 * wins and reveals what was left. setUpScreen comes first and fills roundButtonList, which keeps
 * picked buttons so that indexes hold, and pickmeButtonList, which shrinks as buttons are taken. A
 * tap enters at pickemButtonPressed and, while inputEnabled is set, goes on to the game's own
 * routine. With that flag off, update holds back the invitations and fades the waiting buttons.
 * currentStage chooses the table and list for calls that name no round.
 */
#include "bonus/picking/PickingGameBase.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/outcomes/BaseBonusGameOutcome.h"
#include "bonus/picking/PickGameButton.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/animation/CommonAnimation.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Vector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "slots/games/ReelGame.h"
#include "ui/touch/SkippableWait.h"

#include <cmath>
#include <numbers>

namespace casino {

REGISTER_COMPONENT(PickingGameBase, ChallengeGame);

namespace {

constexpr float PAUSE_AFTER_ROLLUP = 0.1f;
constexpr float DEGREES_PER_RADIAN = 180 / std::numbers::pi_v<float>;

// Looks on the object itself, then below it, where inactive children count too, since a stage may
// still be hidden. Exactly one must be found there; none or several is logged and gives null.
Ref<PickGameButton> findPickGameButton(const Ref<SceneObject>& object)
{
    if (const Ref<PickGameButton> own = object->component<PickGameButton>())
        return own;
    const List<Ref<PickGameButton>> below = object->componentsInChildren<PickGameButton>(Include::Inactive);
    if (below.count() == 1)
        return below.front();
    const char* problem =
        below.empty() ? " didn't contain a PickGameButton!" : " contained more than one PickGameButton!";
    logError("Object called: " + object->name() + problem);
    return nullptr;
}

/// An effect keeps its own depth, so that it is drawn in front of what it covers.
Vec3 placeOver(const Ref<SceneObject>& object, const Ref<SceneObject>& effect)
{
    const Vec3 place = object->transform()->position();
    return {place.x, place.y, effect->transform()->position().z};
}

Ref<SceneObject> showCopy(SceneObjectCacher& pool, const Ref<SceneObject>& effect, Vec3 place)
{
    const Ref<SceneObject> copy = pool.getInstance();
    // The parent is set before the scale and the place, because a local scale is relative to the
    // parent.
    copy->transform()->setParent(effect->transform()->parent());
    copy->transform()->setLocalScale(effect->transform()->localScale());
    copy->transform()->setPosition(place);
    copy->setActive(true);
    return copy;
}

} // namespace

void PickingGameBase::describe(Description<PickingGameBase>& type)
{
    // Described by name because makeClickable gives buttons this same name as the function to call
    // on a click.
    type.method("pickemButtonPressed", &PickingGameBase::pickemButtonPressed)
        .field("minPickMeTime", &PickingGameBase::minPickMeTime)
        .field("maxPickMeTime", &PickingGameBase::maxPickMeTime)
        .field("revealWaitTime", &PickingGameBase::revealWaitTime)
        .field("currentWinAmountText", &PickingGameBase::currentWinAmountText)
        .field("currentWinAmountTexts", &PickingGameBase::currentWinAmountTexts)
        .field("currentWinAmountTextWrapper", &PickingGameBase::currentWinAmountTextWrapper)
        .field("currentWinAmountTextWrappers", &PickingGameBase::currentWinAmountTextWrappers)
        .field("currentWinAmount", &PickingGameBase::currentWinAmount)
        .field("currentNumPicks", &PickingGameBase::currentNumPicks)
        .field("currentNumPicksText", &PickingGameBase::currentNumPicksText)
        .field("numPicksSoFar", &PickingGameBase::numPicksSoFar)
        .field("currentMultiplierLabel", &PickingGameBase::currentMultiplierLabel)
        .field("currentMultiplierLabels", &PickingGameBase::currentMultiplierLabels)
        .field("currentMultiplier", &PickingGameBase::currentMultiplier)
        .field("roundButtonList", &PickingGameBase::roundButtonList)
        .field("newPickGameButtonRounds", &PickingGameBase::newPickGameButtonRounds)
        .field("stageObjects", &PickingGameBase::stageObjects)
        .field("shouldLastPickContinueToNextRound", &PickingGameBase::shouldLastPickContinueToNextRound)
        .field("shouldLastPickEndGame", &PickingGameBase::shouldLastPickEndGame)
        .field("bonusSparkleTrail", &PickingGameBase::bonusSparkleTrail)
        .field("bonusSparkleExplosion", &PickingGameBase::bonusSparkleExplosion)
        .field("jackpotWinEffects", &PickingGameBase::jackpotWinEffects)
        .field("SHOULD_USE_ALTERNATE_CHALLENGE_OUTCOME", &PickingGameBase::SHOULD_USE_ALTERNATE_CHALLENGE_OUTCOME)
        .field("busyAlpha", &PickingGameBase::busyAlpha)
        .field("refusedAnimName", &PickingGameBase::refusedAnimName);
}

void PickingGameBase::continueToNextStage(bool keepShowingCurrentStage)
{
    switchToStage(currentStage + 1, keepShowingCurrentStage);
}

void PickingGameBase::switchToStage(int changeStageTo, bool keepShowingCurrentStage)
{
    // Hidden while currentStage still names the old stage. Switching to the stage already shown
    // hides it and shows it again, so it ends up active.
    if (!keepShowingCurrentStage && stageObjects[currentStage])
        stageObjects[currentStage]->setActive(false);
    // From here on, calls that name no round read the new stage's buttons. The number must be a
    // valid index into stageObjects.
    currentStage = changeStageTo;
    stageObjects[currentStage]->setActive(true);
}

void PickingGameBase::pickemButtonPressed(Ref<SceneObject> buttonObj)
{
    // Checked ahead of the input, so a button already picked gives no response at all, not even
    // the refusal.
    if (!isButtonAvailableToSelect(buttonObj))
        return;
    if (inputEnabled) {
        StartCoroutine(pickemButtonPressedCoroutine(buttonObj));
        return;
    }
    // The tap is not kept: the button shrugs it off, so that the player sees it was felt and is to wait.
    const int index = getButtonIndex(buttonObj);
    // The index is -1 for a button that is not in the current stage's table, and then nothing
    // plays.
    const Ref<Animator> animator = index >= 0 ? getAnimatorUsingIndexAndRound(index) : nullptr;
    if (animator && !hasGameEnded && !refusedAnimName.empty())
        animator->play(refusedAnimName);
}

// Runs on every update and compares the fades with the board's state, so code that turns the input
// on or off has nothing to tell it.
void PickingGameBase::showWhetherTapsAreTaken()
{
    // Before setup and after the end of the game the board counts as not busy, so its buttons stay
    // at full strength.
    const bool isBusy = _didInit && !inputEnabled && !hasGameEnded;
    const List<Ref<SceneObject>>* waiting =
        pickmeButtonList.hasIndex(currentStage) ? &pickmeButtonList[currentStage] : nullptr;
    if (isBusy && waiting) {
        for (const Ref<SceneObject>& button : *waiting) {
            const bool isFaded =
                std::ranges::any_of(busyFades, [&](const BusyFade& fade) { return fade.button == button; });
            // A button that has a fade of its own keeps it untouched.
            if (!isFaded && button && !button->component<Panel>())
                busyFades.push_back({button, button->addComponent<Panel>()});
        }
    }
    // The index moves on only past an entry that is kept, since a removal shifts the next one into
    // its place.
    for (int i = 0; i < busyFades.count();) {
        const BusyFade& fade = busyFades[i];
        if (!fade.button || !fade.panel) {
            busyFades.removeAt(i);
            continue;
        }
        // A button that has been picked, or that belongs to another stage, is not in this list and
        // so goes back to full strength.
        const bool isWaiting = waiting && waiting->contains(fade.button);
        // One that shrugs off a tap stands out at full strength while it does, so that the player sees which tap it
        // was and what it says.
        const int index = isBusy && isWaiting ? getButtonIndex(fade.button) : -1;
        const Ref<Animator> animator = index >= 0 ? getAnimatorUsingIndexAndRound(index) : nullptr;
        const bool isRefusing = animator && !refusedAnimName.empty() && animator->isInState(refusedAnimName);
        // With the default busyAlpha, a waiting button is drawn at 0.5 while the board is busy and
        // at 1 while it plays its refusal or once input is back.
        fade.panel->setAlpha(isBusy && isWaiting && !isRefusing ? busyAlpha : 1);
        ++i;
    }
}

bool PickingGameBase::isButtonAvailableToSelect(const Ref<SceneObject>& button)
{
    if (!button)
        return false;
    // The object given may be the clickable part itself or the one that carries the
    // PickGameButton; either finds the button. The lists of all rounds are searched, not just the
    // current one.
    const Ref<PickGameButton> parts = button->component<PickGameButton>();
    for (const List<Ref<SceneObject>>& buttons : pickmeButtonList) {
        if (buttons.contains(button) || (parts && buttons.contains(parts->button)))
            return true;
    }
    return false;
}

bool PickingGameBase::isButtonAvailableToSelect(int index, int round)
{
    return isButtonAvailableToSelect(getButtonUsingIndexAndRound(index, round));
}

int PickingGameBase::getNumPickMes(int round) const
{
    // A round that does not exist counts as zero, which lets callers use a count above zero as
    // proof that the list can be indexed.
    return pickmeButtonList.hasIndex(indexOfRound(round)) ? pickmeButtonList[indexOfRound(round)].count() : 0;
}

void PickingGameBase::removeButtonFromSelectableList(Ref<SceneObject> button)
{
    // Taken out of every round, so a button shared by several stages cannot be picked again in a
    // later one.
    for (List<Ref<SceneObject>>& buttons : pickmeButtonList)
        buttons.remove(button);
}

void PickingGameBase::removePickGameButtonFromSelectableList(const Ref<PickGameButton>& pick)
{
    removeButtonFromSelectableList(pick->button);
}

Ref<SceneObject> PickingGameBase::grabNextButtonAndRemoveIt(int round)
{
    // Takes from the front, so repeated calls go through the remaining buttons in table order.
    return getNumPickMes(round) > 0 ? pickmeButtonList[indexOfRound(round)].takeAt(0) : nullptr;
}

Shared<PickGameButtonData> PickingGameBase::removeNextPickGameButton(int round)
{
    // The lookup still works after the removal because the round's table keeps the button.
    return getPickGameButton(getButtonIndex(grabNextButtonAndRemoveIt(round), round), round);
}

Shared<PickGameButtonData> PickingGameBase::getPickGameButtonAndRemoveIt(Ref<SceneObject> button)
{
    removeButtonFromSelectableList(button);
    // The index is sought in the current stage only, although the removal covers all rounds.
    return getPickGameButton(getButtonIndex(button));
}

Shared<PickGameButtonData> PickingGameBase::getRandomPickMe(int round) const
{
    const int count = getNumPickMes(round);
    // Returns early so that no random index is drawn from an empty list.
    if (count == 0)
        return nullptr;
    const Ref<SceneObject>& button = pickmeButtonList[indexOfRound(round)][Random::range(0, count)];
    return getPickGameButton(getButtonIndex(button, round), round);
}

int PickingGameBase::getButtonIndex(const Ref<SceneObject>& button, int round) const
{
    // Null is turned away first, because a table can hold empty slots and a search for null could
    // find one of those.
    return button ? tableOf(round).buttonList.indexOf(button) : -1;
}

Ref<SceneObject> PickingGameBase::getButtonUsingIndexAndRound(int index, int round) const
{
    const List<Ref<SceneObject>>& buttons = tableOf(round).buttonList;
    return buttons.hasIndex(index) ? buttons[index] : nullptr;
}

Ref<Animator> PickingGameBase::getAnimatorUsingIndexAndRound(int index, int round) const
{
    // The animators are matched to the buttons by index, so an index from getButtonIndex fits here
    // for the same round.
    const List<Ref<Animator>>& animators = tableOf(round).animatorList;
    return animators.hasIndex(index) ? animators[index] : nullptr;
}

Shared<PickGameButtonData> PickingGameBase::getPickGameButton(int index, int round) const
{
    return tableOf(round).buttonAt(index);
}

Routine PickingGameBase::addCredits(int64_t credits)
{
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(animateScore(payout, payout + credits));
    // Adds to the payout as it is now, not as it was read before the rollup, so an amount added in
    // the meantime is kept.
    BonusGamePresenter::instance()->currentPayout += credits;
}

Routine PickingGameBase::animateScore(int64_t startScore, int64_t endScore)
{
    // The board counts in credits of the smallest bet; its win shows what the player is paid.
    startScore = BonusGamePresenter::paidFor(startScore);
    endScore = BonusGamePresenter::paidFor(endScore);
    // Only one of the two is rolled up, and the label wins when both are set. With neither, the
    // routine ends without the pause.
    if (currentWinAmountText)
        co_yield StartCoroutine(SlotUtils::rollup(startScore, endScore, currentWinAmountText));
    else if (currentWinAmountTextWrapper)
        co_yield StartCoroutine(SlotUtils::rollup(startScore, endScore, currentWinAmountTextWrapper));
    else
        co_return;
    co_yield RuxoWaitForSeconds(PAUSE_AFTER_ROLLUP);
}

Routine PickingGameBase::animateSparkleTrail(SparkleTrailParams trailParams)
{
    if (!bonusSparkleTrailCacher)
        co_return;
    const Vec3 start = placeOver(trailParams.startObject, bonusSparkleTrail);
    const Vec3 end = placeOver(trailParams.endObject, bonusSparkleTrail);
    const Ref<SceneObject> trail = showCopy(*bonusSparkleTrailCacher, bonusSparkleTrail, start);
    if (trailParams.shouldRotate) {
        const Vec3 way = end - start;
        // Unturned, the trail points down. A way of (0, -1) gives 0 degrees, (1, 0) to the right
        // gives 90 and (0, 1) upward gives 180.
        trail->transform()->setLocalEulerAngles({0, 0, std::atan2(way.x, -way.y) * DEGREES_PER_RADIAN});
    }

    // The move runs by itself, so the wait below must last as long; otherwise the copy would go
    // back to the pool on its way.
    Tween::moveTo(trail, end, {.time = trailParams.dur, .ease = Ease::Linear});
    co_yield RuxoWaitForSeconds(trailParams.dur);
    if (trailParams.holdDur != 0)
        co_yield RuxoWaitForSeconds(trailParams.holdDur);
    bonusSparkleTrailCacher->releaseInstance(trail);
}

Routine PickingGameBase::animateSparkleExplosion(Ref<SceneObject> go, float dur)
{
    if (!bonusSparkleExplosionCacher)
        co_return;
    const Vec3 place = placeOver(go, bonusSparkleExplosion);
    const Ref<SceneObject> explosion = showCopy(*bonusSparkleExplosionCacher, bonusSparkleExplosion, place);
    // A given duration wins over the animation's own length. With no duration and no animator, the
    // copy is released straight away.
    if (dur != 0)
        co_yield RuxoWaitForSeconds(dur);
    else if (const Ref<Animator> animator = explosion->component<Animator>())
        co_yield StartCoroutine(CommonAnimation::waitForAnimDur(animator));
    bonusSparkleExplosionCacher->releaseInstance(explosion);
}

Routine PickingGameBase::finishRevealingPicks(float dur)
{
    revealWait->reset();
    // The check also proves that the current stage has a list, which the loop indexes directly.
    if (!grayoutAnimName.empty() && anyButtonsAvailableToSelect()) {
        for (const Ref<SceneObject>& button : pickmeButtonList[currentStage]) {
            if (const Ref<Animator> animator = getAnimatorUsingIndexAndRound(getButtonIndex(button)))
                animator->play(grayoutAnimName);
        }
    }
    // Each waits its turn among the buttons still to be picked, so that it stays dimmed with them until it turns.
    while (anyButtonsAvailableToSelect()) {
        // The wait comes before each reveal: with three buttons left and 0.2 seconds, they turn at
        // about 0.2, 0.4 and 0.6 if each wait runs in full.
        co_yield StartCoroutine(revealWait->wait(dur));
        // The button leaves the list even when no pick comes back for it, so the loop always gets
        // nearer to its end.
        if (const Shared<PickGameButtonData> pick = removeNextPickGameButton())
            finishRevealingPick(pick);
    }
}

void PickingGameBase::update()
{
    // The controller exists only after setUpScreen. It is not updated while the input is off, so
    // no new invitation starts from here during a reveal.
    if (inputEnabled && _didInit && pickMeController)
        pickMeController->update();
    showWhetherTapsAreTaken();
    ChallengeGame::update();
}

namespace {

BonusGameType storedOutcomeType(bool isAlternate)
{
    const auto game = ReelGame::activeGame();
    // A scatter outcome on the active reel game decides first, whatever the alternate flag says.
    if (game && game->outcome && game->outcome->isScatter)
        return BonusGameType::SCATTER;
    return isAlternate ? BonusGameType::CHALLENGE_BONUS : BonusGameType::CHALLENGE;
}

} // namespace

Shared<BaseBonusGameOutcome> PickingGameBase::storedOutcome() const
{
    return BonusGameManager::instance()->outcomes.at(storedOutcomeType(SHOULD_USE_ALTERNATE_CHALLENGE_OUTCOME));
}

Shared<BaseBonusGameOutcome> PickingGameBase::storedOutcomeIfAny() const
{
    return BonusGameManager::instance()->outcomes.valueOr(storedOutcomeType(SHOULD_USE_ALTERNATE_CHALLENGE_OUTCOME));
}

// PickingGame::init calls this after storing the outcome, so derivedInit can already read it. The
// order below matters to games that override that hook.
void PickingGameBase::setUpScreen()
{
    resetLabels();
    for (int stage = 0; stage < stageObjects.count(); ++stage) {
        if (stageObjects[stage])
            stageObjects[stage]->setActive(stage == currentStage);
    }
    // Set ahead of derivedInit, so a game can put its own sound in its place there.
    pickMeSoundName = Audio::soundMap(DEFAULT_PICK_ME_SOUND_KEY);
    if (bonusSparkleTrail)
        bonusSparkleTrailCacher = makeShared<SceneObjectCacher>(bonusSparkleTrail);
    if (bonusSparkleExplosion)
        bonusSparkleExplosionCacher = makeShared<SceneObjectCacher>(bonusSparkleExplosion);
    derivedInit();

    // Made after derivedInit, so the times a game sets there are the ones used.
    pickMeController.emplace(
        minPickMeTime, maxPickMeTime, CoroutineRepeater::CoroutineCallback{this, &PickingGameBase::pickMeAnimCallback});
    // The tables must be complete first, because the lists of selectable buttons are copied from
    // them.
    convertNewPickGameButtonRounds();
    initializePickmeButtonList();
    // Set last, since update takes it as the sign that the controller and the lists are ready.
    _didInit = true;
}

void PickingGameBase::convertNewPickGameButtonRounds()
{
    const List<NewPickGameButtonRound>& rounds = newPickGameButtonRounds;
    // One round without objects is the default value, so it means that the template filled
    // roundButtonList itself, and that is left as it is.
    if (rounds.empty() || (rounds.count() == 1 && rounds.front().pickSceneObjects.empty()))
        return;
    // Whatever the tables held is dropped, and each round starts empty.
    roundButtonList.assign(rounds.size(), {});
    for (int round = 0; round < rounds.count(); ++round) {
        for (const Ref<SceneObject>& object : rounds[round].pickSceneObjects) {
            const Ref<PickGameButton> parts = findPickGameButton(object);
            if (parts && parts->button)
                makeClickable(parts->button);
            // A faulty button keeps its place, so that the others keep their indexes.
            roundButtonList[round].add(object, parts ? *parts : *makeShared<PickGameButton>());
        }
    }
}

void PickingGameBase::initializePickmeButtonList()
{
    // Starts afresh from the tables, so calling this again makes picked buttons selectable once
    // more.
    pickmeButtonList.clear();
    for (const PickGameButtonDataList& round : roundButtonList) {
        pickmeButtonList.push_back(round.buttonList);
        // Without the empty slots, positions here can differ from the table's: {A, none, B}
        // becomes {A, B}, where B is 1 here but 2 in the table. Use getButtonIndex to get from one
        // to the other.
        std::erase(pickmeButtonList.back(), nullptr);
    }
}

Routine PickingGameBase::pickMeAnimCallback()
{
    // With the input off or no button left, the invitation passes without sound or movement.
    const Shared<PickGameButtonData> pick = inputEnabled ? getRandomPickMe() : nullptr;
    if (!pick)
        co_return;
    if (!pick->pickMeSoundName.empty())
        Audio::play(pick->pickMeSoundName);
    // Played as well as the button's own sound, not instead of it.
    Audio::play(pickMeSoundName);

    // With three variants the draw is 0, 1 or 2, which gives the plain name, then the name with 2,
    // then with 3. No state has the suffix 1.
    const int variant = numPickMeAnims > 1 ? Random::range(0, numPickMeAnims) : 0;
    const std::string state = variant > 0 ? pickMeAnimName + std::to_string(variant + 1) : pickMeAnimName;
    if (pick->animator)
        co_yield RoutineRunner::instance()->StartCoroutine(CommonAnimation::playAnimAndWait(pick->animator, state));
}

const PickGameButtonDataList& PickingGameBase::tableOf(int round) const
{
    // One shared empty table answers for rounds that do not exist, so callers get a count of zero
    // and failed lookups without a check of their own.
    static const PickGameButtonDataList noButtons;
    return roundButtonList.hasIndex(indexOfRound(round)) ? roundButtonList[indexOfRound(round)] : noButtons;
}

void PickingGameBase::resetLabels()
{
    PickGameButtonData::setLabelText(currentWinAmountText, "0");
    PickGameButtonData::setLabelWrapperText(currentWinAmountTextWrapper, "0");
    for (const Ref<Label>& label : currentWinAmountTexts)
        PickGameButtonData::setLabelText(label, "0");
    for (const Ref<LabelWrapperComponent>& wrapper : currentWinAmountTextWrappers)
        PickGameButtonData::setLabelWrapperText(wrapper, "0");

    // Replaces any value that the template gave, so a game that starts higher has to set it after
    // this, for example in derivedInit.
    currentMultiplier = 1;
    if (currentMultiplierLabel)
        currentMultiplierLabel->setText(Localize::text("{0}X", CommonText::formatNumber(currentMultiplier)));
}

void PickingGameBase::makeClickable(const Ref<SceneObject>& button)
{
    button->componentOrAdd<TouchArea>();
    const Ref<ClickMessage> message = button->componentOrAdd<ClickMessage>();
    // A target or function name already set in the template is kept, so a button can send its
    // click elsewhere.
    if (!message->target)
        message->target = sceneObject();
    if (message->functionName.empty())
        message->functionName = "pickemButtonPressed";
}

} // namespace casino
