/*
 * Runs a reel game whose reshuffle tears the visible symbols loose, whirls them in toward a centre
 * and lands them in the arrangement given to startReshuffle. That routine notes the cells, starts
 * spinSymbols alongside, then awaits addSymbolsToCylone and transformWilds before landSymbols
 * places the rest. They share a map of loose pieces by symbol name, the arrangement, whose entries
 * are marked as they are filled, and symbolsToLand, which has to reach zero before the spin loop,
 * and so the reshuffle, can end. Around this sit the skull's animations, the screen shake, bonus
 * sounds and two debug keys.
 */
#include "games/dead01/Dead01.h"

#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/forced/ForcedOutcome.h"
#include "ui/effects/CommonEffects.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(Dead01, ReshuffleGame);

namespace {

constexpr const char* machineKey = "dead01";
// Looked for anywhere in an entry of the new arrangement. The whole text, marker included, is then
// the name sought in the cyclone.
constexpr const char* wildMarker = "-TW";
// Added to an entry once its cell is dealt with, as "M1" becoming "M1-USED", so that landSymbols
// passes over the cells transformWilds has done.
constexpr const char* usedMarker = "-USED";
constexpr int laughEvery = 6;
/// The ordinary symbols drop from this far in front of their cells, at twice their size.
constexpr float dropDepth = 5;

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

/// Each frame closes the same share of what is left, as the tweens' per-frame moves do.
void scaleCloser(const Ref<SceneObject>& object, Vec3 scale, float time)
{
    // With a time of 2.5 s and frames of 0.025 s, 0.01 to the power 0.01 keeps about 95.5% of the
    // gap per frame, and a hundred frames leave 1%. A time of zero goes straight to the target.
    constexpr float partLeftAfterTime = 0.01f;
    const float partLeft = time > 0 ? std::pow(partLeftAfterTime, Time::delta() / time) : 0;
    object->transform()->setLocalScale(mix(scale, object->transform()->localScale(), partLeft));
}

// Covers five reels of four rows, twenty cells with nine pauses. No pause parts one group of reels
// from the next, so row 3 of reels 0 and 4 is followed at once by row 0 of reels 1 and 3. An
// ordinary cell counted by startReshuffle needs a step here, or symbolsToLand stays above zero and
// the reshuffle does not end.
List<Dead01::SymbolLandInfo> landingOrder()
{
    // The outer reels pair first, then the second and fourth, then the middle reel alone; each pair top row first.
    const Dead01::SymbolLandInfo pause{-1, 0, Dead01::TIME_BETWEEN_SYMBOLS_LANDING};
    List<Dead01::SymbolLandInfo> order;
    for (const auto& [left, right] : {std::pair{0, 4}, std::pair{1, 3}}) {
        for (int row = 0; row < 4; ++row) {
            if (row > 0)
                order.push_back(pause);
            order.push_back({left, row, 0});
            order.push_back({right, row, 0});
        }
    }
    for (int row = 0; row < 4; ++row) {
        if (row > 0)
            order.push_back(pause);
        order.push_back({2, row, 0});
    }
    return order;
}

} // namespace

void Dead01::describe(Description<Dead01>& type)
{
    type.field("skullAnimation", &Dead01::skullAnimation)
        .field("skullEyeGlow", &Dead01::skullEyeGlow)
        .field("objectsToShake", &Dead01::objectsToShake)
        .field("vortex", &Dead01::vortex)
        .field("centerOfReels", &Dead01::centerOfReels);
}

Dead01::Dead01()
    : orderToLandSymbols(landingOrder())
{
}

void Dead01::onCreate()
{
    ReshuffleGame::onCreate();
    skullEyeGlowRepeater.emplace(MIN_TIME_EYE_GLOW, MAX_TIME_EYE_GLOW,
        CoroutineRepeater::CoroutineCallback{this, &Dead01::skullEyeGlowCoroutine});
    reshuffleForcedOutcomesWithPayline[machineKey] = makeShared<ForcedOutcome>(FORCED_TIER, List<int>{1, 2, 3, 2, 1});
    reshuffleForcedOutcomesWithoutPayline[machineKey] =
        makeShared<ForcedOutcome>(FORCED_TIER, List<int>{1, 2, 4, 2, 1});
}

void Dead01::update()
{
    ReshuffleGame::update();
    if (skullEyeGlowRepeater)
        skullEyeGlowRepeater->update();
}

Routine Dead01::skullEyeGlowCoroutine()
{
    if (!skullEyeGlow)
        co_return;
    skullEyeGlow->play(EYE_GLOW_STATE);
    // Two waits, because the state may not be entered in the frame that play is called: waiting
    // only for it to end could finish before the glow began.
    while (skullEyeGlow && !skullEyeGlow->isInState(EYE_GLOW_STATE))
        co_yield nextFrame;
    while (skullEyeGlow && skullEyeGlow->isInState(EYE_GLOW_STATE))
        co_yield nextFrame;
}

Routine Dead01::prespin()
{
    co_yield StartCoroutine(ReelGame::prespin());
    // A shake whose reshuffle never came stops with the next spin.
    if (shakeCoroutine)
        stopShake();
    if (skullAnimation) {
        // Counted before the test, so the laugh comes on the sixth animated spin, then the
        // twelfth, and not on the first.
        ++skullAnimationCount;
        if (skullAnimationCount % laughEvery == 0)
            Audio::play(WITCH_LAUGH_SOUND);
        skullAnimation->play();
    }
}

void Dead01::stopShake()
{
    // Stopped first, since a shake still running could tilt the objects again. Zero local angles
    // are taken as their rest pose, so an object listed here should have no tilt of its own.
    StopCoroutine(shakeCoroutine);
    for (const Ref<SceneObject>& object : objectsToShake) {
        if (object)
            object->transform()->setLocalEulerAngles(Vec3::zero());
    }
}

Routine Dead01::playBonusAcquiredEffects()
{
    co_yield StartCoroutine(SlotBaseGame::playBonusAcquiredEffects());
    for (const Shared<SlotSymbol>& symbol : engine->getVisibleSymbolsAt(4)) {
        if (symbol->name == "BN1")
            Audio::play(BN1_SOUND);
        else if (symbol->name == "BN2")
            Audio::play(BN2_SOUND);
    }
}

void Dead01::touchKey(KeyCode keyCode)
{
    // Outside debug mode the base class's keys are dropped too. Keys other than the two below
    // return before the panel is closed.
    if (!Data::debugMode)
        return;
    SlotBaseGame::touchKey(keyCode);
    if (keyCode == KeyCode::Alpha1)
        forceOutcome(reshuffleForcedOutcomesWithPayline);
    else if (keyCode == KeyCode::Alpha2)
        forceOutcome(reshuffleForcedOutcomesWithoutPayline);
    else
        return;
    DevGUI::setIsActive(false);
}

void Dead01::playPrereshuffleEffects()
{
    shakeCoroutine = StartCoroutine(CommonEffects::shakeScreen(objectsToShake, 0.05f, 0.05f));
}

Routine Dead01::startBonusAfterRollupWithDelay(float)
{
    // The cyclone begins as soon as the reels have stopped.
    co_yield StartCoroutine(ReshuffleGame::startBonusAfterRollupWithDelay(0));
}

Routine Dead01::preVortexSpin()
{
    Audio::play(PRERESHUFFLE_SOUND);
    co_yield RuxoWaitForSeconds(TIME_SCREEN_SHAKE);
    Audio::play(CYCLONE_AMBIENT_SOUND);
    if (vortex)
        vortex->setActive(true);
    co_yield RuxoWaitForSeconds(TIME_BEFORE_VORTEX_SPIN);
}

void Dead01::reverseVortex()
{
    if (!vortex)
        return;
    // Flipping the sign twice restores the speed. transformWilds calls this once and
    // startReshuffle once more, so the next reshuffle begins with the clips running as before; an
    // added call would need its own partner.
    for (const Ref<ClipPlayer>& clips : vortex->componentsInChildren<ClipPlayer>()) {
        for (const Shared<ClipState>& state : clips->states())
            state->speed = -state->speed;
    }
}

Routine Dead01::startReshuffle(SymbolMatrix newSymbolMatrix)
{
    const SlotEngine::Reels reels = engine->getReelArray();
    const int rows = reels.empty() ? 0 : engine->getVisibleSymbolsCountAt(reels, 0);
    const auto positions = makeShared<Positions>(reels.count(), List<SymbolPosition>(rows));
    for (int reel = 0; reel < reels.count(); ++reel) {
        const auto shown = engine->getVisibleSymbolsAt(reel);
        const int count = std::min(engine->getVisibleSymbolsCountAt(reels, reel), rows);
        // Noted before any symbol moves, because indexOf looks for the symbol now in the cell and
        // landPiece later puts another there. Each cell noted adds one to symbolsToLand, which has
        // to be taken off again exactly once.
        for (int row = 0; row < count && row < shown.count(); ++row) {
            (*positions)[reel][row] = {reels[reel]->symbolList.indexOf(shown[row]), reels[reel]};
            ++symbolsToLand;
        }
    }
    // The server lists each reel from the bottom.
    for (List<std::string>& reel : newSymbolMatrix)
        std::ranges::reverse(reel);
    const auto finalPositions = makeShared<SymbolMatrix>(std::move(newSymbolMatrix));

    co_yield StartCoroutine(preVortexSpin());
    prewarmSpinning = true;
    const auto cyclone = makeShared<Cyclone>();
    const Shared<RuxoCoroutine> spinning = StartCoroutine(spinSymbols(cyclone));
    co_yield StartCoroutine(addSymbolsToCylone(cyclone));
    co_yield StartCoroutine(transformWilds(cyclone, finalPositions, positions));
    // The last wild sets off 0.25 s before transformWilds returns, so its 1 s flight ends within
    // this wait, though its change of look may still be running.
    co_yield RuxoWaitForSeconds(TIME_AFTER_WILDS_LAND);

    reverseVortex();
    vortex->setActive(false);
    if (shakeCoroutine)
        stopShake();
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_REELS);

    // Not awaited, because landSymbols returns once the last landing has started. The spin loop
    // watched below ends only when symbolsToLand is down to zero, with the landings finished.
    StartCoroutine(landSymbols(cyclone, finalPositions, positions));
    while (spinning && !spinning->isFinished())
        co_yield nextFrame;
    co_yield RuxoWaitForSeconds(TIME_LAND_SYMBOLS);
    for (const Shared<SlotReel>& reel : engine->getReelArray())
        reel->refreshVisibleSymbols();
    if (vortex)
        vortex->setActive(false);
}

Routine Dead01::addSymbolsToCylone(Shared<Cyclone> nameToSymbolList)
{
    const SlotEngine::Reels reels = engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        const auto shown = engine->getVisibleSymbolsAt(reel);
        for (int row = 0; row < shown.count(); ++row) {
            // Pieces of one name queue in the order they come loose, by reel and then row, and
            // landPiece takes them from the front.
            const Shared<SlotSymbol> symbol = shown[row];
            (*nameToSymbolList)[symbol->name].push_back(makeShared<CyclonePiece>(symbol, 0.f));
            Audio::play(SYMBOLS_COME_LOOSE);
            co_yield RuxoWaitForSeconds(TIME_REMOVE_SYMBOLS);
        }
    }
    prewarmSpinning = false;
    co_yield RuxoWaitForSeconds(CYCLONE_TIME);
}

Routine Dead01::spinSymbols(Shared<Cyclone> nameToSymbolList)
{
    while (prewarmSpinning || symbolsToLand > 0) {
        const Vec3 centre = centerOfReels ? centerOfReels->position() : transform()->position();
        const float angle = VORTEX_SPIN_SPEED * Time::delta();
        const Quat turn = Quat::angleAxis(angle, {0, 0, -1});
        // A piece is moved here for as long as it stays in its list. The loops do not yield
        // inside, so landPiece can shorten a list only between passes.
        for (const auto& [name, pieces] : *nameToSymbolList) {
            for (int index = 0; index < pieces.count(); ++index) {
                const Shared<CyclonePiece>& piece = pieces[index];
                if (const Ref<SceneObject> shown = piece->symbol->sceneObject()) {
                    const Ref<Transform> place = shown->transform();
                    // Turning the offset from the centre carries the symbol round, and resetting
                    // its own rotation keeps it upright. The moves that follow shorten the offset
                    // and shrink the symbol, which makes the path a spiral.
                    place->setPosition(centre + turn * (place->position() - centre));
                    place->setRotation(Quat::identity());
                    Tween::moveCloser(shown, centre, CYCLONE_TIME);
                    scaleCloser(shown, Vec3::zero(), CYCLONE_TIME);
                }
                piece->timeInCyclone += Time::delta();
            }
        }
        co_yield nextFrame;
    }
}

bool Dead01::landPiece(Shared<Cyclone> cyclone, Shared<SymbolMatrix> finalPositions, Shared<Positions> positions,
    int reel, int row, bool isWild)
{
    std::string& entry = (*finalPositions)[reel][row];
    const std::string name = entry;
    List<Shared<CyclonePiece>>* pieces = cyclone->find(name);
    if (!pieces || pieces->empty())
        return false;
    const Shared<CyclonePiece> piece = pieces->front();
    const Shared<SlotSymbol> symbol = piece->symbol;
    const Ref<SceneObject> shown = symbol->sceneObject();
    // Where the cyclone left the symbol, read before it is given to its cell. A wild starts from
    // this place and size; an ordinary symbol takes only the rotation from here.
    Vec3 moveFrom = Vec3::one();
    Vec3 rotateFrom = Vec3::one();
    Vec3 scaleFrom = Vec3::one();
    if (shown) {
        moveFrom = shown->transform()->position();
        rotateFrom = shown->transform()->eulerAngles();
        scaleFrom = shown->transform()->localScale();
        shown->transform()->setRotation(Quat::identity());
    }
    // Taken out of the cyclone before the tweens start, or spinSymbols would go on pulling the
    // symbol to the centre while it lands.
    pieces->removeAt(0);
    entry = name + usedMarker;

    const SymbolPosition& cell = (*positions)[reel][row];
    symbol->changeSymbolReel(cell.index, cell.reel);
    symbol->refreshSymbol();
    cell.reel->setSpecficSymbol(cell.index, symbol);
    cell.reel->refreshVisibleSymbols();

    const Ref<SceneObject> landed = symbol->sceneObject();
    if (!landed) {
        // Nothing to watch land: the cell counts as landed at once, or the cyclone would never end.
        --symbolsToLand;
        return true;
    }
    const Shared<SymbolInfo> info = findSymbolInfo(symbol->name);
    // The cyclone has shrunk the symbol, so its size comes from the symbol info where there is
    // one. It is set before the landing starts because the scale tween ends at the size the object
    // then has.
    const Vec3 fullSize = info ? info->scaling : landed->transform()->localScale();
    landed->transform()->setLocalScale(fullSize);
    if (isWild) {
        StartCoroutine(landSymbol(symbol, moveFrom, rotateFrom, scaleFrom, TIME_LAND_WILD_SYMBOLS, true));
    } else {
        // An ordinary symbol drops straight onto its cell: with the cell at z 2 and a full size of
        // 1.5, it starts at z -3 and size 3.
        const Vec3 at = landed->transform()->position();
        StartCoroutine(
            landSymbol(symbol, {at.x, at.y, at.z - dropDepth}, rotateFrom, fullSize * 2.0f, TIME_LAND_SYMBOLS, false));
    }
    return true;
}

Routine Dead01::transformWilds(
    Shared<Cyclone> nameToSymbolList, Shared<SymbolMatrix> finalSymbolPositions, Shared<Positions> symbolPositions)
{
    Audio::play(WILD_TRANSFORM_START_SOUND);
    reverseVortex();
    const SlotEngine::Reels reels = engine->getReelArray();
    for (int reel = 0; reel < reels.count() && reel < finalSymbolPositions->count(); ++reel) {
        const int rows = std::min(engine->getVisibleSymbolsCountAt(reels, reel), (*finalSymbolPositions)[reel].count());
        for (int row = 0; row < rows; ++row) {
            if (!contains((*finalSymbolPositions)[reel][row], wildMarker))
                continue;
            Audio::play(WILD_TRANSFORM_START_SOUND);
            if (!landPiece(nameToSymbolList, finalSymbolPositions, symbolPositions, reel, row, true)) {
                // A wild that the cyclone never held has nothing to land: its cell is done.
                (*finalSymbolPositions)[reel][row] += usedMarker;
                --symbolsToLand;
            }
            // The landings are not awaited, so flights of 1 s overlap: three wilds set off at 0,
            // 0.25 and 0.5 s.
            co_yield RuxoWaitForSeconds(TIME_BETWEEN_WILD_TRANSFORMS);
        }
    }
}

Routine Dead01::landSymbols(
    Shared<Cyclone> nameToSymbolList, Shared<SymbolMatrix> finalSymbolPositions, Shared<Positions> symbolPositions)
{
    for (int step = 0; step < orderToLandSymbols.count(); ++step) {
        const SymbolLandInfo entry = orderToLandSymbols[step];
        if (entry.reelID < 0) {
            // A pause counts only if something has landed since the one before, so rows already
            // filled by wilds cost no time.
            if (symbolLandedSinceLastPause)
                co_yield RuxoWaitForSeconds(entry.waitTime);
            symbolLandedSinceLastPause = false;
            continue;
        }
        if (!finalSymbolPositions->hasIndex(entry.reelID)
            || !(*finalSymbolPositions)[entry.reelID].hasIndex(entry.symbolID))
            continue;
        const std::string name = (*finalSymbolPositions)[entry.reelID][entry.symbolID];
        // transformWilds has dealt with this cell. Its count is taken off there or at the end of
        // landSymbol, so lowering it here would end the spin too early.
        if (contains(name, usedMarker))
            continue;
        const List<Shared<CyclonePiece>>* pieces = nameToSymbolList->find(name);
        if (pieces && !pieces->empty()) {
            symbolLandedSinceLastPause = true;
            landPiece(nameToSymbolList, finalSymbolPositions, symbolPositions, entry.reelID, entry.symbolID, false);
            continue;
        }
        logError("Didn't have the symbol " + name + " skipping...");
        // The skipped cell still counts as landed, so that the reshuffle ends.
        --symbolsToLand;
    }
}

Routine Dead01::landSymbol(
    Shared<SlotSymbol> symbol, Vec3 moveFrom, Vec3 rotateFrom, Vec3 scale, float duration, bool isWild)
{
    if (const Ref<SceneObject> shown = symbol->sceneObject()) {
        const TweenOptions options{.time = duration, .ease = Ease::OutQuad};
        Tween::moveFrom(shown, moveFrom, options);
        Tween::rotateFrom(shown, rotateFrom, options);
        Tween::scaleFrom(shown, scale, {.time = duration, .ease = Ease::OutQuad, .local = true});
    }
    co_yield RuxoWaitForSeconds(duration);
    if (isWild) {
        // The symbol shows TW for the duration its info gives, or zero without an info, and is
        // then left on the reel as WD.
        symbol->mutateTo("TW");
        const Shared<SymbolInfo> look = findSymbolInfo("TW");
        co_yield RuxoWaitForSeconds(look ? look->customAnimationDurationOverride : 0);
        Audio::play(SYMBOL_TURN_WILD_SOUND);
        if (const Ref<SceneObject> shown = symbol->sceneObject())
            CommonEffects::stopAllParticleSystemsOnObject(shown);
        symbol->mutateTo("WD");
    } else {
        co_yield nextFrame;
        Audio::play(SYMBOLS_LAND_SOUND);
    }
    // Comes last, so that spinSymbols, and startReshuffle waiting on it, outlast a wild's change
    // of look as well as its flight.
    --symbolsToLand;
}

Routine Dead01::preVortexEffectOnSymbol(Shared<SlotSymbol> symbol)
{
    const Ref<SceneObject> shown = symbol->sceneObject();
    if (!shown)
        co_return;
    const Vec3 start = shown->transform()->localScale();
    for (const float share : {0.95f, 0.9f, 0.8f})
        co_yield StartCoroutine(CommonEffects::throb(shown, start * share, 0.5f));
}

} // namespace casino
