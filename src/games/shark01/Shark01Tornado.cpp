/*
 * Runs a reel reshuffle as a chain of routines: start plays one step after another until the state
 * is RESTING, and a moving step carries the tornado on by one reel or turns it about past an end.
 * On the first crossing the symbols are lifted into pieces that update circles about the bottom
 * object; on the second the wild cells are landed, and on the third the others. Picking up,
 * landing and dwelling share the age clock, so a step's own waits count towards its length. finish
 * then refreshes the reels and puts the tornado back for another run.
 */
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "games/shark01/Shark01.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

#include <cmath>

namespace casino {

namespace {

// How far beyond the outer reel's local x the tornado goes when it turns about.
constexpr float OFF_SCREEN_REACH = 6;
constexpr float EXIT_REACH = 4;
// In seconds, and tied to the factor 8 in playWildAnimation: 0.125 * 8 = 1 brings the tint to its
// full colour, so the two must change together.
constexpr float WILD_HALF_TURN = 0.125f;
// Caps the wait for a turned symbol's name to change, so that one whose name stays the same cannot
// hold its routine for good.
constexpr float MOST_WILD_TURN_WAIT = 2;

// Null when the symbol has no animator, so callers test the result before using it.
Shared<Material> materialOf(const Shared<SlotSymbol>& symbol)
{
    const Ref<SymbolAnimator> animator = symbol->animator();
    return animator ? animator->material : nullptr;
}

void tint(const Shared<SlotSymbol>& symbol, Color color)
{
    if (const Shared<Material> material = materialOf(symbol))
        material->setColor(color);
}

} // namespace

using Tornado = Shark01::Tornado;

Tornado::TornadoPiece::TornadoPiece(Shared<SlotSymbol> symbol, Ref<SceneObject> bottom)
    : ReshuffleWhirl::ReshufflePiece(std::move(symbol), bottom, 0)
{
    takeDisplay(bottom);
}

// Takes hold of the display that the symbol has now: at pick-up, and again after a wild has
// turned, since the turn can bring another scene object. The shader it came with is kept in
// originalShader for dropPiece to give back. With no scene object the piece has no display, and
// the code that moves it passes it by.
void Tornado::TornadoPiece::takeDisplay(const Ref<SceneObject>& bottom)
{
    symbolGO = symbol->sceneObject();
    if (!symbolGO)
        return;
    // Keep::World leaves the symbol where it is on screen while its parent changes.
    if (symbolGO->transform()->parent() != bottom->transform())
        symbolGO->transform()->setParent(bottom->transform(), Keep::World);
    CommonSceneObject::setLayerRecursively(symbolGO, Layers::ID_SLOT_FRAME);
    if (const Shared<Material> material = materialOf(symbol)) {
        originalShader = material->shader();
        material->setShader(Shader::find(FLYING_SHADER));
    }
}

// Places the piece on a level circle about the bottom object, with the starting x as the radius.
// With a starting x of 2, an angle of 0 gives x 2 and z 0, and a quarter turn gives x 0 and z 2.
void Tornado::TornadoPiece::changePostion(Vec3 speedModifiers, const Ref<SceneObject>& bottom)
{
    if (!symbolGO)
        return;
    const Ref<Transform>& placed = symbolGO->transform();
    const float angle = speedModifiers.x * timePassed;
    placed->setLocalPosition(
        {startingPosition.x * std::cos(angle), startingPosition.y, startingPosition.x * std::sin(angle)});
    // The axis is looked at from the piece's own height, so the piece faces it without tipping up
    // or down.
    const Vec3 axis = bottom->transform()->position();
    placed->lookAt({axis.x, placed->position().y, axis.z});
}

Tornado::Tornado(Ref<SceneObject> bottom, Ref<SceneObject> tornadoParticle, List<Shared<SlotReel>> gameReels)
    : ReshuffleWhirl(std::move(bottom), std::move(gameReels))
    , tornadoParticle(std::move(tornadoParticle))
{
    reset();
}

void Tornado::reset()
{
    ReshuffleWhirl::reset();
    movingRight = true;
    timesCrossedScreen = 0;
    currentGameReel = 0;
}

Routine Tornado::start(SymbolMatrix newSymbolMatrix)
{
    keepArrangement(std::move(newSymbolMatrix));
    while (tornadoState() != TornadoStates::RESTING)
        co_yield RoutineRunner::instance()->StartCoroutine(play());
}

// Moves the pieces that are still on the list; landSymbol takes a piece off it before the drop, so
// the circling and the drop do not both place it.
void Tornado::update()
{
    if (!isSpinning)
        return;
    const float dt = Time::delta();
    for (int i = 0; i < reshufflePieces.count(); ++i) {
        const Shared<TornadoPiece> piece = reshufflePieces[i].as<TornadoPiece>();
        piece->timePassed += dt;
        piece->changePostion(TORNADO_SPEED_MODIFIERS, bottom);
    }
}

Routine Tornado::play()
{
    switch (tornadoState()) {
    case TornadoStates::RESTING:
        co_return;
    case TornadoStates::STARTING:
        startMoving();
        if (tornadoParticle)
            tornadoParticle->setActive(true);
        Audio::play(TORNADO_MOVING_SOUND);
        co_return;
    case TornadoStates::MOVING:
        co_yield RoutineRunner::instance()->StartCoroutine(move());
        co_return;
    case TornadoStates::FINISHING:
        co_yield RoutineRunner::instance()->StartCoroutine(finish());
        co_return;
    }
}

float Tornado::reelX(int reel) const
{
    return gameReels[reel]->getReelSceneObject()->transform()->localPosition().x;
}

// One step of a crossing. With five reels it visits reels 0 to 4 and then index 5, which is off
// the end: the direction flips, the target becomes the last reel's x + 6 and the next reel is 4.
// On the way back it runs down to -1 and turns in the same manner to the left of reel 0.
Routine Tornado::move()
{
    const int reels = gameReels.count();
    float targetX = 0;
    int nextReel = 0;
    if (movingRight && currentGameReel < reels) {
        targetX = reelX(currentGameReel);
        nextReel = currentGameReel + 1;
    } else if (!movingRight && currentGameReel >= 0) {
        targetX = reelX(currentGameReel);
        nextReel = currentGameReel - 1;
    } else {
        // Off an end: turn about there.
        movingRight = !movingRight;
        if (movingRight) {
            nextReel = 0;
            targetX = reelX(0) - OFF_SCREEN_REACH;
        } else {
            nextReel = reels - 1;
            targetX = reelX(reels - 1) + OFF_SCREEN_REACH;
        }
        ++timesCrossedScreen;
        Audio::play(TORNADO_MOVING_SOUND);
    }

    // The tween gets three times the least length of a step, so it can still be under way when the
    // next step sets a new target.
    Tween::moveTo(
        bottom, Axes::x(targetX), {.time = 3 * TIME_TO_MOVE_BETWEEN_REELS, .ease = Ease::Linear, .local = true});
    age = 0;

    // Tests the reel that this step began with. A turn leaves it out of range, so the raised
    // crossing count chooses the work only from the next step on.
    if (currentGameReel >= 0 && currentGameReel < reels) {
        if (timesCrossedScreen == 0)
            co_yield RoutineRunner::instance()->StartCoroutine(pickUp());
        else if (timesCrossedScreen == 1)
            co_yield RoutineRunner::instance()->StartCoroutine(landReel(true));
        else if (timesCrossedScreen == 2)
            co_yield RoutineRunner::instance()->StartCoroutine(landReel(false));
    } else if (timesCrossedScreen < NUMBER_OF_TIMES_TO_CROSS_SCREEN) {
        co_yield RuxoWaitForSeconds(TIME_TO_WAIT_OFFSCREEN);
    }
    // Waits out just what is left of the step, as the routines above have added their own waits to
    // age.
    co_yield RoutineRunner::instance()->StartCoroutine(dwell(TIME_TO_MOVE_BETWEEN_REELS));

    // Moved on only now, because pickUp and landReel read currentGameReel when they start.
    currentGameReel = nextReel;
    if (timesCrossedScreen < NUMBER_OF_TIMES_TO_CROSS_SCREEN) {
        age = 0;
    } else {
        reshuffleState = ReshuffleStates::FINISHING;
    }
}

Routine Tornado::dwell(float seconds)
{
    while (age < seconds) {
        co_yield nextFrame;
        age += Time::delta();
    }
}

Routine Tornado::pickUp()
{
    const List<Shared<SlotSymbol>> shown = gameReels[currentGameReel]->visibleSymbols;
    for (const Shared<SlotSymbol>& symbol : shown) {
        addSymbol(symbol);
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_PULLING_OFF_SYMBOLS);
        age += TIME_BETWEEN_PULLING_OFF_SYMBOLS;
    }
}

// Lands one kind of cell on the reel: the wild ones when wilds is true, the rest when it is false.
// A landing is started without being awaited, so one drop can begin while another is still
// falling. A reel beyond the arrangement lands nothing.
Routine Tornado::landReel(bool wilds)
{
    const int reel = currentGameReel;
    if (reel >= finalSymbolPositions.count())
        co_return;
    for (int entry = 0; entry < finalSymbolPositions[reel].count(); ++entry) {
        // Read before the landing marks the entry as used.
        const std::string name = finalSymbolPositions[reel][entry];
        if (isWildCell(name) != wilds)
            continue;
        RoutineRunner::instance()->StartCoroutine(landSymbol(name, reel, entry));
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_LANDING_SYMBOL);
        age += TIME_BETWEEN_LANDING_SYMBOL;
    }
}

Routine Tornado::finish()
{
    // The last turn has already flipped movingRight, so the exit goes against it, further off the
    // same side: with movingRight false at x 9, it ends at 13.
    const float exitX = bottom->transform()->localPosition().x + (movingRight ? -EXIT_REACH : EXIT_REACH);
    Tween::moveTo(bottom, Axes::x(exitX), {.time = TIME_TO_MOVE_BETWEEN_REELS, .ease = Ease::Linear, .local = true});
    age = 0;
    co_yield RoutineRunner::instance()->StartCoroutine(dwell(TIME_TO_MOVE_BETWEEN_REELS));
    co_yield nextFrame;

    for (const Shared<SlotReel>& reel : gameReels) {
        reel->refreshVisibleSymbols();
        reel->adjustRenderQueueGoingDownReel();
    }
    reset();
    // Stopped before the position is set, or a running tween could carry the bottom object off
    // again.
    Tween::stop(bottom);
    bottom->transform()->setLocalPosition(startingBottomPosition);
    if (tornadoParticle)
        tornadoParticle->setActive(false);
    // Comes last, as RESTING is what lets start's loop end.
    reshuffleState = ReshuffleStates::RESTING;
}

void Tornado::addSymbol(const Shared<SlotSymbol>& symbol)
{
    Audio::play(SYMBOLS_COMING_LOSE_SOUND);
    const Shared<TornadoPiece> piece = makeShared<TornadoPiece>(symbol, bottom);
    filePiece(piece);
    if (isWildCell(symbol->serverName()))
        RoutineRunner::instance()->StartCoroutine(playWildAnimation(piece));
}

Routine Tornado::playWildAnimation(Shared<TornadoPiece> piece)
{
    const Color red = Color::red();
    age = 0;
    while (age < WILD_HALF_TURN) {
        age += Time::delta();
        tint(piece->symbol, mix(Color::white(), red, age * 8));
        co_yield nextFrame;
    }

    tint(piece->symbol, Color::white());
    const Shared<SlotSymbol> symbol = piece->symbol;
    const std::string oldName = symbol->name;
    // The display it leaves goes back to the pool as it came.
    if (const Shared<Material> material = materialOf(symbol); material && piece->originalShader)
        material->setShader(piece->originalShader);
    symbol->mutateTo(WILD_SYMBOL, {}, true, false, false);
    // The wild's display comes once its animation has turned the symbol; it lands under the name it was picked up
    // with all the same.
    for (float waited = 0; symbol->name == oldName && waited < MOST_WILD_TURN_WAIT; waited += Time::delta())
        co_yield nextFrame;
    symbol->name = oldName;
    // Here symbolGO is still the display held before the turn: the rotation it got from circling
    // is undone before takeDisplay replaces it.
    if (piece->symbolGO)
        piece->symbolGO->transform()->setLocalRotation(Quat::identity());
    piece->takeDisplay(bottom);
    Audio::play(SYMBOLS_CHANGING_TO_WILD_SOUND);
    age = 0;

    while (age < WILD_HALF_TURN) {
        age += Time::delta();
        tint(piece->symbol, mix(red, Color::white(), age * 8));
        co_yield nextFrame;
    }
    tint(piece->symbol, Color::white());
}

// Runs unawaited beside landReel, so the name is taken by value: a reference to that loop's string
// would dangle once the loop moved on. When no piece is found for the cell, nothing lands.
Routine Tornado::landSymbol(std::string symbolName, int reelID, int symbolID)
{
    const Shared<ReshufflePiece> taken = takePieceFor(symbolName, reelID, symbolID);
    if (!taken)
        co_return;
    const Shared<TornadoPiece> piece = taken.as<TornadoPiece>();
    reshufflePieces.remove(piece);
    // Read before reseat, and again after it, to get the two ends of the drop.
    const Vec3 from = piece->symbolGO ? piece->symbolGO->transform()->position() : Vec3::zero();
    reseat(piece, reelID, symbolID);
    const Vec3 to = piece->symbolGO ? piece->symbolGO->transform()->position() : from;
    RoutineRunner::instance()->StartCoroutine(dropPiece(piece, from, to, TIME_FOR_DROP));
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_LANDING_SYMBOL);
    age += TIME_BETWEEN_LANDING_SYMBOL;
}

Routine Tornado::dropPiece(Shared<TornadoPiece> piece, Vec3 from, Vec3 to, float time)
{
    const Ref<SceneObject> shown = piece->symbolGO;
    if (shown) {
        // moveFrom ends where the object stands, so the object is put at its goal first and then
        // flown in from its old place.
        shown->transform()->setPosition(to);
        Tween::moveFrom(shown, from, {.time = time, .ease = Ease::OutQuad});
        Tween::rotateTo(shown, Vec3::zero(), {.time = time, .ease = Ease::OutQuad});
    }
    co_yield RuxoWaitForSeconds(time);
    Audio::play(SYMBOLS_LANDING_SOUND);
    // The display leaves the frame's layer and the flying shader, both given by takeDisplay, only
    // when the drop is over.
    if (shown)
        CommonSceneObject::setLayerRecursively(shown, Layers::ID_SLOT_REELS);
    if (const Shared<Material> material = materialOf(piece->symbol); material && piece->originalShader)
        material->setShader(piece->originalShader);
}

} // namespace casino
