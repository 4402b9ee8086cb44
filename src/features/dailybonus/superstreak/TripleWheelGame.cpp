/*
 * Plays the daily bonus's three wheels, two for credits and one for a multiplier, to results
 * already fixed in the data. init reads the pay table and stop ids, finds each wheel's win, writes
 * the figures on the slices and then lets the wheels spin by themselves or by swipe. The order
 * matters: laying out the figures turns each stop index from a pay table position into a slice,
 * which the spin then uses. Each stopping wheel counts its win and starts finishMinigame, which
 * goes on only when all three flags are set. The result is then multiplied once and _isDone is
 * raised.
 */
#include "features/dailybonus/superstreak/TripleWheelGame.h"

#include "bonus/BonusGamePaytable.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "features/dailybonus/superstreak/DbsScoreBox.h"
#include "features/dailybonus/superstreak/DtwScoreBox.h"
#include "features/dailybonus/superstreak/DtwText.h"
#include "features/dailybonus/superstreak/DtwWheel.h"
#include "features/dailybonus/superstreak/SuperStreakDailyBonusGame.h"
#include "features/friends/FacebookFriendInfo.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Widgets.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/CommonEffects.h"

#include <cmath>

namespace casino {

namespace {

constexpr float popSeconds = 0.125f;
constexpr Vec3 popScale{1.2f, 1.2f, 1.2f};
constexpr float firstSpinDelay = 0.5f;
constexpr float totalDelay = 1;
/// The three wheels keep full speed this long, so they stop left, middle, right.
constexpr float fullSpeedSeconds[] = {0, 1, 2};
/// A spinner slowing down faster than its threshold plays this, and it is what a hurried end must fade.
constexpr const char* decelerationSound = "wheel_decelerate_3sec";
// A short fade, in seconds, for a deceleration sound that is cut before its own end.
constexpr float decelerationFadeOut = 0.3f;
constexpr const char* revealSound = "SummaryReveal1";

} // namespace

template <typename GameBase>
TripleWheelGame<GameBase>::TripleWheelPaytable::TripleWheelPaytable(int stop, const Shared<JSON>& entry)
    : id(entry->getString("id", ""))
    , stop(stop)
    , credits(entry->getLong("credits", 0))
    , multiplier(entry->getInt("multiplier", 0))
{
    // An amount of -1 is treated like a missing one. For the multiplier this 0 still becomes 1X,
    // as matchStop and layOut add 1 to it.
    if (credits == -1)
        credits = 0;
    if (multiplier == -1)
        multiplier = 0;
}

template <typename GameBase>
void TripleWheelGame<GameBase>::onCreate()
{
    GameBase::onCreate();
    // The label belongs to the swipe; when the wheels start by themselves it is hidden.
    if (!shouldSwipeToSpin && spinLabel)
        spinLabel->setActive(false);
    wheelLeft = makeWheel(wheelLeftAnchor, false, boxLeft);
    wheelMiddle = makeWheel(wheelMiddleAnchor, false, boxMiddle);
    wheelRight = makeWheel(wheelRightAnchor, true, boxRight);
    // The faces are kept beside the wheels because init, startSpin and the swipes all use them
    // directly.
    friendLeft = wheelLeft->friendInfo;
    friendMiddle = wheelMiddle->friendInfo;
    friendRight = wheelRight->friendInfo;
}

// Builds one wheel from the shared template and hands its score box back through the box
// parameter.
template <typename GameBase>
Ref<DtwWheel> TripleWheelGame<GameBase>::makeWheel(
    const Ref<SceneObject>& anchor, bool isMultiplierWheel, Ref<DtwScoreBox>& box)
{
    const Ref<DtwWheel> made = platform::Widgets::addChild(anchor, wheelTemplate)->template component<DtwWheel>();
    if (isMultiplierWheel)
        made->SetAsMultiplierWheel();
    else
        made->SetAsBonusWheel();
    // The box is a child of the wheel's own object, while the spin is given the wheel's inner
    // `wheel` part.
    const Ref<SceneObject> boxObject = platform::Widgets::addChild(made->sceneObject(), ScoreBoxTemplate);
    // The box takes the template's local position, whatever place addChild gave it.
    boxObject->transform()->setLocalPosition(ScoreBoxTemplate->transform()->localPosition());
    box = boxObject->template component<DtwScoreBox>();
    return made;
}

template <typename GameBase>
void TripleWheelGame<GameBase>::init(Shared<JSON> data)
{
    // The boxes under the wheels take the colours of the breakdown boxes that their values go to.
    boxLeft->score->setColor(this->coinsScoreBox->scoreLabel->color());
    boxMiddle->score->setColor(this->coinsScoreBox->scoreLabel->color());
    boxRight->score->setColor(this->multiplierScoreBox->scoreLabel->color());

    // Slice s stops at -45 * s degrees, so slice 3 is -135. Slice 0 is written as -360, a full
    // turn, instead of 0.
    _rotateAngleVect = {-360, -45, -90, -135, -180, -225, -270, -315};
    leftWheelData.clear();
    middleWheelData.clear();
    rightWheelData.clear();
    // A round for which no outcome gives a stop id uses the id "0".
    std::string stopIds[3] = {"0", "0", "0"};
    readOutcomes(*data, stopIds);

    // Matching comes before the layout because it searches by pay table position; the update calls
    // below then change the stop indices into slice numbers.
    matchStop(leftWheelData, stopIds[0], stopIndexLeft, false);
    matchStop(middleWheelData, stopIds[1], stopIndexMiddle, false);
    matchStop(rightWheelData, stopIds[2], stopIndexRight, true);

    updateLeftWheelNumbers();
    updateMiddleWheelNumbers();
    updateRightWheelNumbers();
    // The sizes can be compared only after all three wheels have added their texts to wheelTexts.
    makeWheelValuesUniformSize();
    updateFriends();
    // updateFriends must have run by now, since the boxes name the members it gave to the faces.
    boxLeft->showFriend(friendLeft->member());
    boxMiddle->showFriend(friendMiddle->member());
    boxRight->showFriend(friendRight->member());

    if (shouldSwipeToSpin) {
        makeSwipeable(wheelLeft, stopIndexLeft, friendLeft, {this, &TripleWheelGame::onWheel1Complete});
        makeSwipeable(wheelMiddle, stopIndexMiddle, friendMiddle, {this, &TripleWheelGame::onWheel2Complete});
        makeSwipeable(wheelRight, stopIndexRight, friendRight, {this, &TripleWheelGame::onWheel3Complete});
    } else {
        // Without swiping one coroutine starts all three wheels in turn; with it each wheel waits
        // for the player.
        this->StartCoroutine(startSpin());
    }
}

// Takes the pay table's name and the stop ids from any outcome in the list, so they may come in
// separate entries. When several give an id for the same round, the last one that is not empty
// stays.
template <typename GameBase>
void TripleWheelGame<GameBase>::readOutcomes(const JSON& data, std::string stopIds[3])
{
    static constexpr const char* stopKeys[] = {"round_1_stop_id", "round_2_stop_id", "round_3_stop_id"};
    for (const Shared<JSON>& item : data.getJsonArray("outcomes")) {
        const std::string name = item->getString("bonus_game_pay_table", "");
        if (!name.empty()) {
            _payTable = BonusGamePaytable::findPaytable(BonusGamePaytable::WHEEL_PAYTABLE, name);
            if (_payTable)
                readRounds(_payTable);
            else
                logError("TripleWheelGame: no wheel pay table is named " + name + "; its wheels count 0.");
        }
        for (int round = 0; round < 3; ++round) {
            const std::string id = item->getString(stopKeys[round], "");
            if (!id.empty())
                stopIds[round] = id;
        }
    }
}

template <typename GameBase>
void TripleWheelGame<GameBase>::readRounds(const Shared<JSON>& payTable)
{
    // Rounds 1, 2 and 3 belong to the left, middle and right wheels. Further rounds are ignored,
    // and a missing one leaves its wheel's list empty.
    List<TripleWheelPaytable>* lists[] = {&leftWheelData, &middleWheelData, &rightWheelData};
    const List<Shared<JSON>> rounds = payTable->getJsonArray("rounds");
    for (int j = 0; j < std::min<int>(rounds.count(), 3); ++j) {
        const List<Shared<JSON>> wins = rounds[j]->getJsonArray("wins");
        // The faces have eight slices, and any other count would leave the pointer between values.
        if (wins.count() != SLICE_COUNT) {
            logError(
                formatText("TripleWheelGame: round {0} of the pay table has {1} entries, not {2}; its wheel counts 0.",
                    j + 1, wins.count(), SLICE_COUNT));
            // The other rounds are still read. This wheel's list gets no entries here, so with
            // nothing else in it matchStop finds no win and layOut writes no figures.
            continue;
        }
        for (int k = 0; k < wins.count(); ++k)
            lists[j]->push_back(TripleWheelPaytable(k, wins[k]));
    }
}

// Finds the entry with the given stop id and stores its position and win. When no entry matches,
// the win is 0, and on the right wheel that makes the whole total 0 in applyMultiplier.
template <typename GameBase>
void TripleWheelGame<GameBase>::matchStop(
    const List<TripleWheelPaytable>& list, const std::string& stopId, int& stopIndex, bool isMultiplier)
{
    stopIndex = UNMATCHED_STOP;
    int64_t value = 0;
    // The loop does not stop at a match, so the last of several equal ids counts.
    for (int i = 0; i < list.count(); ++i) {
        if (list[i].id == stopId) {
            stopIndex = i;
            // The pay table's multiplier is what comes on top of the win itself: 2 there means 3X.
            // layOut adds the same 1 to the figures, and the two must agree.
            value = isMultiplier ? list[i].multiplier + 1 : list[i].credits;
        }
    }
    // The wheel is told by the list's address, so callers must pass the member lists themselves; a
    // copy would be stored as the right wheel's result.
    if (&list == &leftWheelData)
        wheel1NumericalOutcome = value;
    else if (&list == &middleWheelData)
        wheel2NumericalOutcome = value;
    else
        wheel3NumericalOutcome = static_cast<int>(value);
}

// Wraps by one length only, which is enough for values from -maxValue up to 2 * maxValue - 1. With
// a length of 8, 9 becomes 1 and -3 becomes 5.
template <typename GameBase>
int TripleWheelGame<GameBase>::adjustAroundLength(int valueToWrap, int maxValue)
{
    if (valueToWrap >= maxValue)
        return valueToWrap - maxValue;
    if (valueToWrap < 0)
        return valueToWrap + maxValue;
    return valueToWrap;
}

// Writes the credits on the slices, turned so that the largest lands on the white slice, and
// returns the turn so that layOut can move the stop by the same amount.
template <typename GameBase>
int TripleWheelGame<GameBase>::updateDailyBonusWheelNumbersNonMultiplier(
    const Ref<DtwWheel>& wheelToUpdate, const List<TripleWheelPaytable>& paytable)
{
    const int n = paytable.count();
    int best = 0;
    for (int i = 0; i < n; ++i) {
        // Only a larger amount replaces the best, so the first of several equal ones goes to the
        // white slice.
        if (paytable[i].credits > paytable[best].credits)
            best = i;
    }
    // If entry 5 is the largest and slice 2 is white, the offset is 3: slice 2 shows entry 5, and
    // slice 6 shows entry 9 - 8 = 1.
    const int offset = best - wheelToUpdate->whiteSliceIndex;
    for (int s = 0; s < n; ++s) {
        const Ref<DtwText> text = platform::Widgets::addChild(wheelToUpdate->wheel, dtwTextTemplate->sceneObject())
                                      ->template component<DtwText>();
        text->setCredits(s, paytable[adjustAroundLength(offset + s, n)].credits, wheelToUpdate->whiteSliceIndex);
        wheelTexts.push_back(text);
    }
    return offset;
}

// Writes a wheel's figures and changes its stop index from a pay table position to the slice that
// now shows that entry. It must run once per match, as a second run would shift the index again.
template <typename GameBase>
void TripleWheelGame<GameBase>::layOut(
    const Ref<DtwWheel>& wheel, const List<TripleWheelPaytable>& list, int& stopIndex, bool isMultiplier)
{
    // With no entries there is nothing to write or wrap, and the stop index stays as matchStop
    // left it.
    if (list.empty())
        return;
    int offset = 0;
    if (isMultiplier) {
        int best = 0;
        for (int i = 0; i < list.count(); ++i) {
            if (list[i].multiplier > list[best].multiplier)
                best = i;
        }
        // The largest multiplier goes to the white slice in the same way as the largest credits do
        // on the other wheels.
        offset = best - wheel->whiteSliceIndex;
        for (int s = 0; s < list.count(); ++s) {
            const Ref<DtwText> text = platform::Widgets::addChild(wheel->wheel, dtwTextTemplate->sceneObject())
                                          ->template component<DtwText>();
            text->setMultiplier(
                s, list[adjustAroundLength(offset + s, list.count())].multiplier + 1, wheel->whiteSliceIndex);
            wheelTexts.push_back(text);
        }
    } else {
        offset = updateDailyBonusWheelNumbersNonMultiplier(wheel, list);
    }
    // The figures moved by offset, so the stop moves the other way. With an offset of 3, entry 1
    // gives 1 - 3 = -2, which wraps to slice 6, where that entry was written.
    stopIndex = adjustAroundLength(stopIndex - offset, list.count());
    if (stopIndex < 0 || stopIndex >= SLICE_COUNT) {
        logError(formatText("TripleWheelGame: a wheel would stop at slice {0}; it counts 0.", stopIndex));
        stopIndex = UNMATCHED_STOP;
    }
}

template <typename GameBase>
void TripleWheelGame<GameBase>::updateLeftWheelNumbers()
{
    layOut(wheelLeft, leftWheelData, stopIndexLeft, false);
}

template <typename GameBase>
void TripleWheelGame<GameBase>::updateMiddleWheelNumbers()
{
    layOut(wheelMiddle, middleWheelData, stopIndexMiddle, false);
}

template <typename GameBase>
void TripleWheelGame<GameBase>::updateRightWheelNumbers()
{
    layOut(wheelRight, rightWheelData, stopIndexRight, true);
}

// Gives the figures of all three wheels the size of the smallest, so none outgrows its slice.
// Scales of 24.4, 19.6 and 31 round to 24, 20 and 31, and all become 20. Rounding to whole numbers
// needs scales well above 1, since 0.4 would become 0.
template <typename GameBase>
void TripleWheelGame<GameBase>::makeWheelValuesUniformSize()
{
    if (wheelTexts.empty())
        return;
    float smallest = std::round(wheelTexts[0]->transform()->localScale().x);
    for (int i = 1; i < wheelTexts.count(); ++i)
        smallest = std::min(smallest, std::round(wheelTexts[i]->transform()->localScale().x));
    for (int i = 0; i < wheelTexts.count(); ++i)
        wheelTexts[i]->transform()->setLocalScale({smallest, smallest, 1});
}

template <typename GameBase>
void TripleWheelGame<GameBase>::updateFriends()
{
    List<Shared<SocialMember>> friends;
    SocialMember::getRandomFriends(3, friends);
    const Ref<FacebookFriendInfo> faces[] = {friendLeft, friendMiddle, friendRight};
    // With fewer than three friends the remaining faces are left as they are, from the right
    // inwards.
    for (int i = 0; i < std::min<int>(friends.count(), 3); ++i)
        faces[i]->setMember(friends[i]);
}

// Lets the player start this wheel with a swipe. The stop is still the one from the data: the
// index must already be laid out, because its angle is looked up here and not when the swipe
// comes.
template <typename GameBase>
void TripleWheelGame<GameBase>::makeSwipeable(
    const Ref<DtwWheel>& wheel, int stopIndex, const Ref<FacebookFriendInfo>& face, Delegate<void()> stopped)
{
    const Ref<SwipeableWheel> swipe = wheel->wheel->template addComponent<SwipeableWheel>();
    const Ref<SceneObject> faceObject = face->sceneObject();
    // The face is captured by value, since the swipe comes long after this call has returned. The
    // pop starts with the wheel and does not delay it.
    const Delegate<void()> started{
        this, [this, faceObject] { this->StartCoroutine(scaleFace(faceObject, popScale, popSeconds)); }};
    swipe->init(wheel->wheel, static_cast<float>(_rotateAngleVect[stopIndex]), started, stopped, wheel->wheelSprite,
        nullptr, true, false);
}

template <typename GameBase>
void TripleWheelGame<GameBase>::step()
{
    // When the game holds its wheels, skipping the update is what makes them stand still after a
    // hurried end; their completion callbacks then no longer come from here either.
    if (holdsWheelsWhenDone() && this->_isDone)
        return;
    for (const Shared<WheelSpinner>& spinner : {_wheelSpinner1, _wheelSpinner2, _wheelSpinner3}) {
        // A slot is empty until spin fills it, and with swiping spin is not called at all.
        if (spinner)
            spinner->updateWheel();
    }
}

// Starts the wheels left to right, each after its friend's face has popped. The left one starts
// after 0.5 + 0.125 seconds and the others about 0.125 seconds apart.
template <typename GameBase>
Routine TripleWheelGame<GameBase>::startSpin()
{
    co_yield RuxoWaitForSeconds(firstSpinDelay);
    // Read before the first pop changes it. The left face's scale serves for all three faces.
    const Vec3 resting = friendLeft->transform()->localScale();
    co_yield this->StartCoroutine(scaleFace(friendLeft->sceneObject(), popScale, popSeconds));

    this->StartCoroutine(scaleFace(friendLeft->sceneObject(), resting, popSeconds));
    spin(SLICE_COUNT, stopIndexLeft, 0, fullSpeedSeconds[0], wheelLeft->wheel);
    // The next face pops while the wheel before it is already turning, so waiting for the pop is
    // what spaces the starts.
    co_yield this->StartCoroutine(scaleFace(friendMiddle->sceneObject(), popScale, popSeconds));

    this->StartCoroutine(scaleFace(friendMiddle->sceneObject(), resting, popSeconds));
    spin(SLICE_COUNT, stopIndexMiddle, 0, fullSpeedSeconds[1], wheelMiddle->wheel);
    co_yield this->StartCoroutine(scaleFace(friendRight->sceneObject(), popScale, popSeconds));

    this->StartCoroutine(scaleFace(friendRight->sceneObject(), resting, popSeconds));
    spin(SLICE_COUNT, stopIndexRight, 0, fullSpeedSeconds[2], wheelRight->wheel);
}

// Brings the face to origScale and then back to a scale of one. It waits only for the first half,
// so a caller waiting on it goes on as the face starts back.
template <typename GameBase>
Routine TripleWheelGame<GameBase>::scaleFace(Ref<SceneObject> go, Vec3 origScale, float duration)
{
    Tween::scaleTo(go, origScale, {.time = duration, .ease = Ease::InSine, .local = true});
    co_yield RuxoWaitForSeconds(duration);
    Tween::scaleTo(go, Vec3::one(), {.time = duration, .ease = Ease::InSine, .local = true});
}

template <typename GameBase>
void TripleWheelGame<GameBase>::spin(
    int numSlices, int sliceToStop, int pointerIndex, float spinDuration, Ref<SceneObject> wheelToTween)
{
    // The right wheel is the default: any object that is neither the left nor the middle wheel
    // takes its slot and its callback.
    Shared<WheelSpinner>* slot = &_wheelSpinner3;
    Delegate<void()> callback{this, &TripleWheelGame::onWheel3Complete};
    if (wheelToTween == wheelLeft->wheel) {
        slot = &_wheelSpinner1;
        callback = {this, &TripleWheelGame::onWheel1Complete};
    } else if (wheelToTween == wheelMiddle->wheel) {
        slot = &_wheelSpinner2;
        callback = {this, &TripleWheelGame::onWheel2Complete};
    }
    // The index is a slice number after layOut, so slice 2 gives -90 degrees.
    const auto angle = static_cast<float>(_rotateAngleVect[sliceToStop]);
    *slot = makeShared<WheelSpinner>(wheelToTween, angle, callback, false, DECELERATION_SPEED, 0, true, false);
    (*slot)->setConstantVelocitySeconds(spinDuration);
}

// Shows the effect on the winning slice and keeps it in the caller's reference, through which
// destroyPieSliceEffects later removes it. A wheel without a template shows none.
template <typename GameBase>
void TripleWheelGame<GameBase>::showPieSlice(const Ref<DtwWheel>& wheel, Ref<SceneObject>& pieSliceEffect)
{
    if (!wheel->pieSliceTemplate)
        return;
    pieSliceEffect = platform::Widgets::addChild(wheel->pieSliceAnchor, wheel->pieSliceTemplate);
    CommonEffects::playAllParticleSystemsOnObject(pieSliceEffect);
}

// Adds one credit wheel to the running sum. After wins of 500 and 300 the breakdown's box shows
// 800, while the second wheel's own box shows 300. It must run before applyMultiplier, or the
// value would be added without its factor.
template <typename GameBase>
void TripleWheelGame<GameBase>::countCreditWheel(const Ref<DtwScoreBox>& box, int64_t value, bool& complete)
{
    complete = true;
    this->amountWon += value;
    this->coinsScoreBox->setScore(CreditsEconomy::convertCredits(this->amountWon, true));
    box->score->setText(CreditsEconomy::convertCredits(value, true));
}

template <typename GameBase>
void TripleWheelGame<GameBase>::onWheel1Complete()
{
    // A wheel that a hurried end has counted already stays counted once.
    if (leftComplete)
        return;
    showPieSlice(wheelLeft, pieSliceEffectLeft);
    countCreditWheel(boxLeft, wheel1NumericalOutcome, leftComplete);
    Audio::play(revealSound);
    // Each wheel starts this routine, and those that find another wheel still open end at once.
    this->StartCoroutine(finishMinigame());
}

template <typename GameBase>
void TripleWheelGame<GameBase>::onWheel2Complete()
{
    if (middleComplete)
        return;
    showPieSlice(wheelMiddle, pieSliceEffectMiddle);
    countCreditWheel(boxMiddle, wheel2NumericalOutcome, middleComplete);
    Audio::play(revealSound);
    this->StartCoroutine(finishMinigame());
}

template <typename GameBase>
void TripleWheelGame<GameBase>::onWheel3Complete()
{
    if (rightComplete)
        return;
    // In the automatic spin this wheel stops last, so no other one still needs the sound.
    stopDecelerationSound();
    showPieSlice(wheelRight, pieSliceEffectRight);
    showMultiplier();
    Audio::play(revealSound);
    this->StartCoroutine(finishMinigame());
}

// Shows the multiplier but leaves amountWon alone, because with swiping the credit wheels may
// still be turning when this one stops.
template <typename GameBase>
void TripleWheelGame<GameBase>::showMultiplier()
{
    rightComplete = true;
    boxRight->score->setText(CommonText::formatNumber(wheel3NumericalOutcome));
    this->multiplierScoreBox->setScore(Localize::text("{0}X", std::to_string(wheel3NumericalOutcome)));
}

template <typename GameBase>
void TripleWheelGame<GameBase>::applyMultiplier()
{
    // Both EndNow and finishMinigame come here, and the exchange lets only the first multiply.
    // Wins of 500 and 300 with 3X give 2400; a second pass would give 7200.
    if (std::exchange(isMultiplied, true))
        return;
    this->amountWon *= wheel3NumericalOutcome;
    this->totalScoreBox->setScore(CreditsEconomy::convertCredits(this->amountWon, true));
}

template <typename GameBase>
void TripleWheelGame<GameBase>::stopDecelerationSound()
{
    // When the sound is not playing there is nothing to fade and the call does nothing.
    if (const Ref<PlayingAudio> playing = Audio::findPlayingAudio(decelerationSound))
        Audio::stopSound(playing, decelerationFadeOut);
}

template <typename GameBase>
void TripleWheelGame<GameBase>::destroyPieSliceEffects()
{
    for (const Ref<SceneObject>& effect : {pieSliceEffectLeft, pieSliceEffectMiddle, pieSliceEffectRight}) {
        // A reference is empty when its wheel has not stopped yet or has no effect template.
        if (effect) {
            effect->setActive(false);
            destroy(effect);
        }
    }
}

// Ends the game after the last wheel. The pause leaves the third result in view before the total
// appears.
template <typename GameBase>
Routine TripleWheelGame<GameBase>::finishMinigame()
{
    if (!leftComplete || !middleComplete || !rightComplete)
        co_return;
    co_yield RuxoWaitForSeconds(totalDelay);
    // A hurried end has shown the result while this waited.
    if (this->_isDone)
        co_return;
    destroyPieSliceEffects();
    applyMultiplier();
    // Raised last, so that whoever sees the game done finds amountWon and the total box final.
    this->_isDone = true;
}

// The methods are defined in this source file and not in a header, so each game base needs its own
// line here; using the template with another base would fail to link.
template class TripleWheelGame<DailyBonusGame>;
template class TripleWheelGame<SuperStreakDailyBonusGame>;

} // namespace casino
