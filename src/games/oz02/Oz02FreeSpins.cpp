/*
 * Plays free spins in which symbols made wild pile up from spin to spin. Before the reels stop, a
 * new wild is shown in a crystal ball, and a monkey flies in, takes the symbol out and carries it
 * to its icon on the top bar. preReelsStopSpinning records the symbol and waits for that sequence,
 * which gives the engine its outcome at the end; only then does the base go on. getSymbolInstance
 * draws on the list of recorded symbols and on a flag that the sequence raises.
 */
#include "games/oz02/Oz02FreeSpins.h"

#include "bonus/BonusGamePresenter.h"
#include "core/scene/CommonSceneObject.h"
#include "games/oz02/Oz02.h"
#include "games/oz02/Oz02TopIcon.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

#include <charconv>

namespace casino {

REGISTER_COMPONENT(Oz02FreeSpins, FreeSpinGame);

namespace {

void setShown(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

/// A copy of a mesh of the ball, carried under the monkey at that place.
Ref<SceneObject> carryCopyOf(const Ref<SceneObject>& mesh, const Ref<Transform>& parent, Vec3 at)
{
    // Null when either part is absent; the later hiding and destroying check for that.
    if (!mesh || !parent)
        return nullptr;
    const Ref<SceneObject> copy = instantiate(mesh);
    copy->transform()->setParent(parent, Keep::Local);
    copy->transform()->setLocalPosition(at);
    copy->transform()->setLocalScale(Vec3::one());
    // The mesh is hidden in the ball just before it is copied, so the copy has to be switched on
    // itself.
    copy->setActive(true);
    return copy;
}

} // namespace

void Oz02FreeSpins::describe(Description<Oz02FreeSpins>& type)
{
    type.field("crystalBallTemplate", &Oz02FreeSpins::crystalBallTemplate)
        .field("monkey", &Oz02FreeSpins::monkey)
        .field("monkeySymbolParent", &Oz02FreeSpins::monkeySymbolParent)
        .field("monkeyLookAt", &Oz02FreeSpins::monkeyLookAt)
        .field("topIcons", &Oz02FreeSpins::topIcons)
        .field("flyPathPoints", &Oz02FreeSpins::flyPathPoints)
        .field("flyTopPoints", &Oz02FreeSpins::flyTopPoints);
}

void Oz02FreeSpins::initFreespins()
{
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->useMultiplier = false;
    FreeSpinGame::initFreespins();
    // The symbols made wild stay so from one spin to the next.
    mutationManager = makeShared<MutationManager>(true);
    if (monkey) {
        // Kept because the flight to the icon rescales the monkey; each new flight starts from
        // this size.
        monkeyScale = monkey->transform()->localScale();
        setShown(monkey, false);
    }
    if (monkeyLookAt)
        lookAtZStart = monkeyLookAt->transform()->localPosition().z;
}

Routine Oz02FreeSpins::preReelsStopSpinning()
{
    if (mutationManager && !mutationManager->mutations.empty()) {
        mutationTarget = Oz02::firstReplaceSymbol(outcome);
        if (!mutationTarget.empty()) {
            // Recorded before the sequence runs. A symbol named twice does no harm, since the list
            // is only asked whether it contains a name.
            activeWilds.push_back(mutationTarget);
            co_yield StartCoroutine(doWilds());
        }
    }
    co_yield StartCoroutine(FreeSpinGame::preReelsStopSpinning());
}

Ref<SymbolAnimator> Oz02FreeSpins::getSymbolInstance(const std::string& name, int columnIndex, bool forceNewInstance)
{
    const std::string serverName = SlotSymbol::getServerNameFromName(name);
    // Checks all wilds so far, not just the newest. doWilds raises the flag and nothing here
    // lowers it, so earlier wilds keep their look on later spins.
    if (doWildReplacement && activeWilds.contains(serverName)) {
        const Ref<SymbolAnimator> wild = FreeSpinGame::getSymbolInstance(serverName, columnIndex, forceNewInstance);
        if (wild)
            wild->showWild();
        return wild;
    }
    return FreeSpinGame::getSymbolInstance(name, columnIndex, forceNewInstance);
}

// Reads the number after the first character and counts from zero: "M3" gives 2 when both lists
// reach that far. "M", "M3x", "M0" and a number too large for an int all give -1.
int Oz02FreeSpins::topIconIndexOf(const std::string& symbol) const
{
    int number = 0;
    if (symbol.size() < 2)
        return -1;
    const auto [end, error] = std::from_chars(symbol.data() + 1, symbol.data() + symbol.size(), number);
    if (error != std::errc() || end != symbol.data() + symbol.size())
        return -1;
    const int index = number - 1;
    return topIcons.hasIndex(index) && flyTopPoints.hasIndex(index) ? index : -1;
}

// Built anew on each call, because the points are mirrored between flights. Empty entries are
// skipped.
List<Vec3> Oz02FreeSpins::flyPath() const
{
    List<Vec3> path;
    for (const Ref<Transform>& point : flyPathPoints) {
        if (point)
            path.push_back(point->position());
    }
    return path;
}

// Called by the tween with a value from 0 to 1, the share of the path already flown.
void Oz02FreeSpins::updateMonkeyPosition(float normalizedPosition)
{
    const List<Vec3> path = flyPath();
    if (!monkey || path.empty())
        return;
    const Ref<Transform> body = monkey->transform();
    body->setPosition(Tween::pointOnPath(path, normalizedPosition));
    if (monkeyLookAt)
        body->lookAt(monkeyLookAt->transform()->position());
    // Read after lookAt has turned the body. Clearing x removes the tilt up or down, so the monkey
    // turns towards its target but stays level.
    Vec3 angles = body->localEulerAngles();
    angles.x = 0;
    body->setLocalEulerAngles(angles);
}

Routine Oz02FreeSpins::doWilds()
{
    // Without a ball there is nothing to play, but the symbol must still turn wild and the engine
    // must still get its outcome, or the spin would not go on.
    if (!crystalBallTemplate) {
        doWildReplacement = true;
        engine->setOutcome(outcome);
        co_return;
    }
    const Ref<SceneObject> ball = instantiate(crystalBallTemplate, transform());
    ball->transform()->setLocalPosition(crystalBallTemplate->transform()->localPosition());
    ball->setActive(true);
    // Only the ball's own layer is saved. After two frames on the hidden layer, all its parts are
    // put on this one.
    const int layer = ball->layer();
    CommonSceneObject::setLayerRecursively(ball, HIDDEN_LAYER);
    co_yield nextFrame;
    co_yield nextFrame;
    CommonSceneObject::setLayerRecursively(ball, layer);

    // The whirl plays at full speed, then three times as fast.
    const Ref<Animator> animator = ball->component<Animator>();
    Ref<PlayingAudio> whirl;
    if (animator) {
        animator->speed = 1;
        whirl = Audio::play(CRYSTAL_BALL_WHIRL_IN);
        co_yield RuxoWaitForSeconds(TIME_BEFORE_STARTING_BALL_ANIMATION);
        animator->speed = 3;
    }
    const Ref<SceneObject> symbolMesh = ball->findDescendant(SYMBOL_MESH);
    const Ref<SceneObject> wildMesh = ball->findDescendant(WILD_MESH);
    const Ref<SceneObject> sheenMesh = ball->findDescendant(WILD_SHEEN_MESH);
    mutationTarget = Oz02::firstReplaceSymbol(outcome);
    Oz02::showSymbolPicture(this, symbolMesh, mutationTarget);
    Oz02::playRollAfter(whirl);
    co_yield RuxoWaitForSeconds(2.0f);

    // Freezes the ball, so it holds its pose while the monkey approaches.
    if (animator)
        animator->speed = 0;
    // The last flight moved this target along z, so it goes back to its starting depth first.
    if (monkeyLookAt) {
        Vec3 at = monkeyLookAt->transform()->localPosition();
        at.z = lookAtZStart;
        monkeyLookAt->transform()->setLocalPosition(at);
    }
    if (monkey)
        monkey->transform()->setLocalScale(monkeyScale);
    // Each flight comes in from the other side.
    for (const Ref<Transform>& point : flyPathPoints) {
        if (!point)
            continue;
        Vec3 at = point->localPosition();
        // A point at x = 300 goes to -300 for this flight and back to 300 for the next.
        at.x = -at.x;
        point->setLocalPosition(at);
    }

    Tween::value(sceneObject(), 0.0f, 1.0f, {this, &Oz02FreeSpins::updateMonkeyPosition},
        {.time = FLY_IN_DURATION, .ease = Ease::Linear});
    // The tween gets two frames to place the monkey on the path before it is shown; otherwise it
    // could flash up where the last flight ended.
    co_yield nextFrame;
    co_yield nextFrame;
    setShown(monkey, true);
    if (monkeyLookAt) {
        Tween::moveTo(monkeyLookAt, Axes::z(LOOK_AT_Z_IN_FLIGHT), {.time = 1.0f, .ease = Ease::Linear, .local = true});
    }
    co_yield RuxoWaitForSeconds(FLY_IN_DURATION);

    if (const Ref<ClipPlayer> clips = monkey ? monkey->component<ClipPlayer>() : nullptr)
        clips->crossFade(PICKUP_CLIP, PICK_UP_DURATION);
    co_yield RuxoWaitForSeconds(PICK_UP_DURATION);

    // The ball's own meshes go out in the same step in which the copies appear on the monkey, so
    // the symbol seems to be lifted out.
    setShown(sheenMesh, false);
    setShown(symbolMesh, false);
    setShown(wildMesh, false);
    const Ref<SceneObject> carriedSymbol = carryCopyOf(symbolMesh, monkeySymbolParent, Vec3::zero());
    const Ref<SceneObject> carriedWild = carryCopyOf(wildMesh, monkeySymbolParent, {0, 0, -0.5f});
    // What the monkey carries is drawn by the camera that draws the monkey.
    if (monkeySymbolParent)
        CommonSceneObject::setLayerRecursively(
            monkeySymbolParent->sceneObject(), monkey ? monkey->layer() : CARRIED_LAYER);
    // From here on, new symbols are drawn wild, while the engine still waits for the outcome.
    doWildReplacement = true;
    Audio::play(REMOVE_BALL);

    // A symbol of no icon on the bar is wild all the same; the monkey only has nowhere to take it.
    const int index = topIconIndexOf(mutationTarget);
    // An index of zero or more means that both the icon list and the list of flight targets have
    // that place.
    if (index >= 0 && monkey) {
        Tween::moveTo(monkey, flyTopPoints[index]->position(), {.time = FLY_UP_DURATION, .ease = Ease::InOutQuad});
        Tween::scaleTo(monkey, Vec3::one() * FLY_UP_SCALE, {.time = FLY_UP_DURATION, .ease = Ease::InOutQuad});
        co_yield RuxoWaitForSeconds(FLY_UP_DURATION);
        // The carried symbol vanishes just as the icon lights up, as if handed over; the monkey
        // then leaves upwards with nothing.
        setShown(carriedSymbol, false);
        setShown(carriedWild, false);
        if (topIcons[index])
            topIcons[index]->turnOn();
        Tween::moveBy(monkey, Axes::y(FLY_OFF_HEIGHT), {.time = FLY_OFF_DURATION, .ease = Ease::InQuad, .local = true});
        co_yield RuxoWaitForSeconds(FLY_OFF_DURATION);
    }

    setShown(monkey, false);
    // The copies hang under the monkey, not under the ball, so destroying the ball would not
    // remove them and they would be carried along on the next flight.
    if (carriedSymbol)
        destroy(carriedSymbol);
    if (carriedWild)
        destroy(carriedWild);
    destroy(ball);
    // Comes last, so the engine learns the result only when the whole show is over.
    engine->setOutcome(outcome);
}

} // namespace casino
