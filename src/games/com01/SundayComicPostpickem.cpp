/*
 * Plays the jackpot round as one coroutine: the character and the board slide into place, the
 * losing jackpots are removed one after another, and the remaining one is celebrated. The amount
 * won is worked out before the first removal and shared by the later steps, which find the winning
 * jackpot by the text it displays. The machine's game type selects how a jackpot is removed, by a
 * kiss that flies along a path or by a punch that throws it off the board. At the end the amount
 * is added to the presenter's payout and passed to the bonus, which rolls it up.
 */
#include "games/com01/SundayComicPostpickem.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/scene/CommonSceneObject.h"
#include "games/com01/SundayComicBonus.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/tweens/PositionTween.h"
#include "platform/widgets/tweens/RotationTween.h"
#include "slots/display/ProgressivePools.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(SundayComicPostpickem, RuxoCoroutineBehaviour);

namespace {

/// Where each of the first four jackpots flies when it is punched; a y of KEEP_Y keeps the jackpot's own.
constexpr float KEEP_Y = 1e30f;
// The pose is an index into poses, and the target is compared and combined with the jackpot's
// local position, not its world position.
struct Punch {
    int pose;
    Vec3 target;
};
// Row k belongs to progressiveChildren[k], so the order of the rows must follow the order of the
// jackpots. The first jackpot uses pose 4 and the fourth uses pose 1; pose 0 is the one the
// character returns to.
constexpr Punch PUNCHES[] = {
    {4, {1100, -1500, 0}}, {3, {1100, KEEP_Y, 0}}, {2, {1100, KEEP_Y, 0}}, {1, {1100, 400, 0}}};
constexpr Vec3 PUNCHED_ANGLES{0, 0, -160};

} // namespace

void SundayComicPostpickem::describe(Description<SundayComicPostpickem>& type)
{
    type.field("newCharacterPosition", &SundayComicPostpickem::newCharacterPosition)
        .field("newProgressivePosition", &SundayComicPostpickem::newProgressivePosition)
        .field("characterParent", &SundayComicPostpickem::characterParent)
        .field("progressiveParent", &SundayComicPostpickem::progressiveParent)
        .field("progressiveChildren", &SundayComicPostpickem::progressiveChildren)
        .field("progressiveWinAnimation", &SundayComicPostpickem::progressiveWinAnimation)
        .field("progressiveLoseAnimation", &SundayComicPostpickem::progressiveLoseAnimation)
        .field("comicBonus", &SundayComicPostpickem::comicBonus)
        .field("kissSprite", &SundayComicPostpickem::kissSprite)
        .field("midpointsForProgressives", &SundayComicPostpickem::midpointsForProgressives)
        .field("poses", &SundayComicPostpickem::poses)
        .field("gameType", &SundayComicPostpickem::gameType)
        .method("moveKiss", &SundayComicPostpickem::moveKiss);
}

Routine SundayComicPostpickem::startGame()
{
    const TweenOptions slide{.time = TIME_TO_TWEEN_CHARACTER, .ease = Ease::InOutQuad};
    // Moves only when both the object and its destination are set; otherwise the object stays
    // where it is and the round goes on.
    if (characterParent && newCharacterPosition)
        Tween::moveTo(characterParent, newCharacterPosition->position(), slide);
    if (progressiveParent && newProgressivePosition)
        Tween::moveTo(progressiveParent, newProgressivePosition->position(), slide);
    const Ref<SceneObject> character =
        characterParent ? CommonSceneObject::findDirectChild(characterParent, "Character") : nullptr;
    characterSprite = character ? character->component<Sprite>() : nullptr;
    if (!characterSprite)
        logWarning("The Character sprite is not set properly");
    // The kiss starts from this object; the punch makes no use of it.
    headPosition = characterParent ? CommonSceneObject::findDirectChild(characterParent, "Head") : nullptr;
    // Covers the whole slide, because the removals read the positions of the head and the
    // jackpots, which would still be changing before it ends.
    co_yield RuxoWaitForSeconds(TIME_TO_TWEEN_CHARACTER + TIME_BEFORE_HIDING_PROGRESSIVES);
    // Must come before the next two steps: it sets progressiveAmount, which the celebration
    // compares with the board and the payout receives.
    co_yield StartCoroutine(hideProgressives());
    co_yield StartCoroutine(animateWinningProgressive());
    // Added before the bonus is told, because the bonus subtracts the amount again to find where
    // its rollup starts: 1500 plus a jackpot of 20000 gives 21500, rolled up from 1500. The
    // multiplier was applied earlier, so the amount goes in as it is.
    BonusGamePresenter::instance()->currentPayout += progressiveAmount;
    endGame(progressiveAmount);
}

Routine SundayComicPostpickem::hideProgressives()
{
    const Shared<WheelOutcome> outcome = comicBonus ? comicBonus->progressiveOutcome : nullptr;
    // Exactly one entry is expected, as it names the single jackpot won. With any other count, no
    // jackpot is removed.
    if (!outcome || outcome->entryCount() != 1) {
        logWarning("Didn't get the WheelPick information that was expected");
        co_return;
    }
    const Shared<WheelPick> pick = outcome->getNextEntry();
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const int64_t wager = baseGame ? baseGame->multiplier() : 1;
    const Shared<ProgressivePools> pools = SlotsPlayer::instance()->progressivePools;
    // A valid pool supplies the amount for this wager. Otherwise it is scaled from the pick: base
    // credits of 50 at a wager of 20 and a base multiplier of 1 give 1000.
    if (pools && pools->isValidProgressivePool(pick->progressivePool))
        progressiveAmount = pools->getPoolCredits(pick->progressivePool, wager, true);
    else
        progressiveAmount = pick->baseCredits * wager * GameState::baseWagerMultiplier();

    // The jackpots are matched by what they display, so this must be formatted just as
    // SundayComicBonus::setProgressiveAmounts formats the board.
    const std::string won = CreditsEconomy::convertCredits(progressiveAmount, true);
    for (int k = 0; k < progressiveChildren.count(); ++k) {
        const Ref<SceneObject> jackpot = progressiveChildren[k];
        const std::optional<std::string> shown = shownAmount(jackpot);
        // A jackpot without a label is left alone, and so is each one whose text equals the won
        // amount; two jackpots showing that same amount would both stay.
        if (!shown || *shown == won)
            continue;
        // The kiss's route from head to midpoint to jackpot. It is set before hideProgressive
        // because moveKiss reads it on each step of the flight; points that are null are left out
        // there.
        pathForTween = {
            headPosition ? headPosition->transform() : nullptr, at(midpointsForProgressives, k), jackpot->transform()};
        co_yield StartCoroutine(hideProgressive(jackpot));
        const Ref<SceneObject> lose = copyOnto(at(progressiveLoseAnimation, k), jackpot);
        if (!lose)
            co_return;
        co_yield RuxoWaitForSeconds(TIME_OF_LOSING_ANIMATION);
        // The animation was copied under the jackpot, so it is removed first and the jackpot is
        // then only hidden, not destroyed.
        destroy(lose);
        jackpot->setActive(false);
        co_yield RuxoWaitForSeconds(TIME_TO_SHOW_LOSING_PROGRESSIVE);
    }
}

Routine SundayComicPostpickem::animateWinningProgressive()
{
    const std::string won = CreditsEconomy::convertCredits(progressiveAmount, true);
    for (int k = 0; k < progressiveChildren.count(); ++k) {
        // An empty optional differs from any string, so a jackpot without a label is skipped here
        // too.
        if (shownAmount(progressiveChildren[k]) != won)
            continue;
        Audio::play(REVEAL_PROGRESSIVE);
        // This copy is not destroyed afterwards, unlike the losing one, so the celebration stays
        // on the jackpot while the win is rolled up.
        if (!copyOnto(at(progressiveWinAnimation, k), progressiveChildren[k]))
            co_return;
        co_yield RuxoWaitForSeconds(TIME_TO_SHOW_WINNING_PROGRESSIVE);
    }
}

Routine SundayComicPostpickem::hideProgressive(Ref<SceneObject> progressiveChild)
{
    // A game type without a case here would finish at once, and the losing animation would follow
    // with no action by the character.
    switch (gameType) {
    case GameType::Razere:
        co_yield StartCoroutine(razereAnimation(progressiveChild));
        break;
    case GameType::Virorav:
        co_yield StartCoroutine(viroravAnimation(progressiveChild));
        break;
    }
}

Routine SundayComicPostpickem::viroravAnimation(Ref<SceneObject> progressiveChild)
{
    Audio::play(REMOVE_PROGESSIVE);
    // Pose 1 prepares the kiss, pose 2 is held while it flies, and pose 0 comes back once it has
    // arrived.
    changePose(at(poses, 1));
    co_yield RuxoWaitForSeconds(TIME_BEFORE_KISS);
    changePose(at(poses, 2));
    co_yield StartCoroutine(blowKiss(progressiveChild, TIME_OF_KISS));
    changePose(at(poses, 0));
    if (kissSprite)
        kissSprite->sceneObject()->setActive(false);
}

Routine SundayComicPostpickem::blowKiss(Ref<SceneObject> progressiveChild, float duration)
{
    if (!kissSprite)
        co_return;
    const Ref<SceneObject> kiss = kissSprite->sceneObject();
    Audio::play(VIRORAV_KISS);
    // Placed at the head before it is shown, or it would appear for a moment where the previous
    // kiss ended.
    if (headPosition)
        kiss->transform()->setPosition(headPosition->transform()->position());
    kiss->setActive(true);
    Tween::moveTo(kiss, progressiveChild->transform()->position(), {.time = duration});
    // Calls moveKiss with a value running from 0 to 1 over the flight, which puts the kiss on the
    // curved route.
    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &SundayComicPostpickem::moveKiss}, {.time = duration});
    // Grows the kiss from nothing to its own size during the same time.
    Tween::scaleFrom(kiss, Vec3(), {.time = duration});
    // The tweens run by themselves, so this wait is what holds the caller until the kiss reaches
    // the jackpot.
    co_yield RuxoWaitForSeconds(duration);
}

// A percent of 0 is the start of the path and 1 its end, so 0.5 lies halfway along. The points are
// read afresh on each call, and a missing midpoint leaves a path from head to jackpot.
void SundayComicPostpickem::moveKiss(float percent)
{
    if (!kissSprite)
        return;
    List<Vec3> path;
    for (const Ref<Transform>& point : pathForTween) {
        if (point)
            path.push_back(point->position());
    }
    if (!path.empty())
        Tween::putOnPath(kissSprite->sceneObject(), path, percent);
}

Routine SundayComicPostpickem::razereAnimation(Ref<SceneObject> progressiveChild)
{
    Audio::play(REMOVE_PROGESSIVE);
    // Stays in use when the jackpot is not among the rows of PUNCHES; it is then neither thrown
    // nor turned, and the caller just hides it.
    Ref<Sprite> pose = at(poses, 0);
    for (int k = 0; k < static_cast<int>(std::size(PUNCHES)) && k < progressiveChildren.count(); ++k) {
        // The routine receives the object and not its index, so the index is recovered here by
        // comparing references.
        if (progressiveChildren[k] != progressiveChild)
            continue;
        pose = at(poses, PUNCHES[k].pose);
        Vec3 target = PUNCHES[k].target;
        // An exact comparison is sound, since the value is copied unchanged from the same
        // constant. The second and third jackpots thus fly straight sideways at their own height.
        if (target.y == KEEP_Y)
            target.y = progressiveChild->transform()->localPosition().y;
        // Flight and rotation begin together and are not awaited; they play on during the pose and
        // the waits below.
        PositionTween::begin(progressiveChild, TIME_OF_PUNCH_FLIGHT, target);
        RotationTween::begin(progressiveChild, TIME_OF_PUNCH_FLIGHT, PUNCHED_ANGLES);
        break;
    }
    changePose(pose);
    Audio::play(RAZERE_FIGHT_ACTION);
    co_yield RuxoWaitForSeconds(TIME_OF_PUNCH_POSE);
    changePose(at(poses, 0));
    co_yield RuxoWaitForSeconds(TIME_AFTER_PUNCH);
}

void SundayComicPostpickem::changePose(const Ref<Sprite>& pose)
{
    // A character without its sprite was reported as the stage began; it keeps no pose to change.
    if (!characterSprite || !pose)
        return;
    // Each pose is a model sprite whose scale and position are copied along with its name, so
    // drawings of different sizes still stand in the right place.
    characterSprite->setSpriteName(pose->spriteName());
    characterSprite->transform()->setLocalScale(pose->transform()->localScale());
    characterSprite->transform()->setLocalPosition(pose->transform()->localPosition());
    characterSprite->markChanged();
}

void SundayComicPostpickem::endGame(int64_t amount)
{
    if (comicBonus)
        comicBonus->endPostpickem(amount);
}

// An empty optional means that there is no label to read, which keeps that case apart from a label
// whose text is empty.
std::optional<std::string> SundayComicPostpickem::shownAmount(const Ref<SceneObject>& progressiveChild)
{
    const Ref<SceneObject> text =
        progressiveChild ? CommonSceneObject::findChild(progressiveChild, "Text", true) : nullptr;
    const Ref<Label> label = text ? text->component<Label>() : nullptr;
    if (!label)
        return std::nullopt;
    return label->text();
}

Ref<SceneObject> SundayComicPostpickem::copyOnto(
    const Ref<SceneObject>& animation, const Ref<SceneObject>& progressiveChild)
{
    const Ref<SceneObject> copy = SundayComicBonus::copyAnimationOnto(animation, progressiveChild);
    if (!copy)
        return nullptr;
    // Hidden only once a copy exists, so a jackpot without an animation keeps its normal look. The
    // amount's text is not among these parts and can still be read.
    for (const char* part : {"Gem", "Background"})
        setActive(CommonSceneObject::findDirectChild(progressiveChild, part), false);
    return copy;
}

} // namespace casino
