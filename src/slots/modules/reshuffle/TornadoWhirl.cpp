/*
 * Moves the symbols of a tornado reshuffle off the reels, round the whirl and down into their new
 * cells. start() runs the base's play() over and over until finish() sets the state to RESTING. On
 * the way pickUp() makes the pieces and gives the wilds their destinations, landSymbol() takes a
 * piece out of the whirl, and dropPiece() flies it down and turns the wilds. Meanwhile update()
 * steps the pieces every frame. A piece changes from reshufflePieces to droppedReshufflePieces
 * when its landing begins, which ends its regular orbit steps.
 */
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/modules/reshuffle/TornadoReshuffleModule.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

constexpr float FIRST_WILD_HOLD = 0.5f;
constexpr float WILD_SOUND_LEAD = 0.6f;
constexpr float WILD_DROP_FACTOR = 3;
constexpr float LANDING_EFFECT_LEAD = 0.2f;
constexpr Vec3 FORWARD{0, 0, 1};

} // namespace

using Whirl = TornadoReshuffleModule::Reshuffle;

Whirl::ReshufflePiece::ReshufflePiece(Ref<TornadoReshuffleModule> module, Shared<SlotSymbol> symbol,
    Ref<SceneObject> bottom, float rotateTime, float forceTimePassed, float waitTime)
    : ReshuffleWhirl::ReshufflePiece(std::move(symbol), std::move(bottom), forceTimePassed)
    , waitTime(waitTime)
    , timeToRotate(rotateTime)
    , tMod(std::move(module))
{
    // Only the non-wilds shrink as they whirl; dropTweens() gives them their own size back. The
    // settings are read through tMod because module has already been moved from.
    if (symbolGO && !isWild())
        Tween::scaleTo(symbolGO, Vec3::zero(),
            {.time = tMod->nonWildScaleSpeed, .delay = 0.25f, .ease = Ease::OutQuad, .local = true});
}

void Whirl::ReshufflePiece::update()
{
    const float dt = Time::delta();
    // A held piece does not orbit. Its timePassed falls by the same dt, which takes back the hold
    // that pickUp() adds to a wild's head start.
    if (waitTime > 0) {
        waitTime -= dt;
        timePassed -= dt;
        // Runs once, on the frame the wait ends. Pieces made without a wait never get here, so
        // only the held wilds have a trail switched on and make the six turns.
        if (waitTime <= 0) {
            if (fxGO)
                fxGO->setActive(true);
            if (symbolGO)
                Tween::rotateBy(
                    symbolGO, Axes::z(-6 * 360.f), {.time = timeToRotate, .ease = Ease::Linear, .local = true});
        }
        return;
    }
    timePassed += dt;
    changePostion();
}

void Whirl::ReshufflePiece::changePostion()
{
    if (!symbolGO)
        return;
    const float dt = Time::delta();
    const Ref<Transform>& placed = symbolGO->transform();

    // Wilds that have somewhere to be are pulled in once they are nearer the centre than their cell; all else drifts
    // out.
    float step = tMod->SYMBOL_ORBIT_INCREASE * dt;
    if (fxGO && placed->position().length() < endPos.length())
        step *= -3;
    // A negative distance pushes the symbol away from the origin, so a positive step widens the
    // orbit, by 3 units a second with the default SYMBOL_ORBIT_INCREASE.
    placed->setPosition(moveTowards(placed->position(), Vec3::zero(), -step));

    // The change in speed depends on where the piece started, not on where it is now. With the
    // defaults, a start 4 units out gives max(1, 4 * 2) * 0.001 = 0.008 a second, and a start
    // within half a unit gets the floor of 0.001.
    const float d = startingPosition.length();
    const float change = tMod->SYMBOL_ACCELERATION * std::max(1.f, std::abs(d * tMod->SYMBOL_DISTANCE_SCALER)) * dt;
    if (fxGO && timePassed > tMod->SLOW_DOWN_TIME)
        curSpeed = std::min(curSpeed - change, tMod->MAX_SLOWDOWN_SPEED);
    else
        curSpeed = std::max(curSpeed + change, tMod->SYMBOL_MAX_SPEED);

    // Pieces with a trail go round at half the rate.
    const float degrees = curSpeed * dt * (fxGO ? 0.5f : 1.f);
    const Quat turn = Quat::angleAxis(degrees, FORWARD);
    placed->setPosition(RotatePointAroundPivot(placed->position(), Vec3::zero(), turn));
    // The symbol turns by the same angle as its orbit, so this step keeps the same side of it
    // towards the centre.
    placed->setRotation(turn * placed->rotation());
}

void Whirl::ReshufflePiece::updateFXPos()
{
    if (!fxGO || !symbolGO)
        return;
    const Vec3 p = symbolGO->transform()->position();
    // The first call has no earlier position, so it takes the current one and the trail gets no
    // direction yet.
    if (!isRunning) {
        lastPosition = p;
        isRunning = true;
    }
    // Points back to where the symbol came from. A move from (1, 1) to (2, 2) gives (-1, -1),
    // which is -135 degrees before the facing angle is added.
    const Vec3 delta = lastPosition - p;
    const Ref<Transform>& trail = fxGO->transform();
    trail->setPosition(p - wildSymbolsTravelingEffectOffset);
    // Without a change in both x and y the trail keeps its last rotation and sits at the plain
    // offset.
    if (delta.x != 0 && delta.y != 0) {
        const float angle = std::atan2(delta.y, delta.x) * degreesPerRadian + wildEffectTrailFacingAngle;
        const Quat facing = Quat::angleAxis(angle, FORWARD);
        // Turning the trail about the symbol swings the offset round with the direction of travel.
        trail->setPosition(RotatePointAroundPivot(trail->position(), p, facing));
        trail->setRotation(facing);
    }
    // The depth is set last, one unit less than the symbol's z, so the z of the offset has no
    // effect.
    trail->setPosition({trail->position().x, trail->position().y, p.z - 1});
    lastPosition = p;
}

Vec3 Whirl::ReshufflePiece::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation)
{
    // Shifts the pivot to the origin, rotates and shifts back: a quarter turn of (2, 1) about (1,
    // 1) gives (1, 2).
    return rotation * (point - pivot) + pivot;
}

Whirl::Reshuffle(Ref<SceneObject> bottom, List<Shared<SlotReel>> gameReels, Ref<TornadoReshuffleModule> module)
    : ReshuffleWhirl(std::move(bottom), std::move(gameReels))
    , tModule(std::move(module))
{
}

Routine Whirl::start(SymbolMatrix newSymbolMatrix)
{
    // Has to come before the first play(), since the symbols are landed from the arrangement kept
    // here.
    keepArrangement(std::move(newSymbolMatrix));
    while (reshuffleState != ReshuffleStates::RESTING)
        co_yield RoutineRunner::instance()->StartCoroutine(play());
    if (!tModule->BG_SOUND_END.empty())
        Audio::playMusic(Audio::soundMap(tModule->BG_SOUND_END), 0, 0, false);
    Audio::switchMusicKey(Audio::soundMap(BASE_BG_SOUND));
}

void Whirl::update()
{
    if (!isSpinning)
        return;
    for (int i = 0; i < reshufflePieces.count(); ++i) {
        const Shared<ReshufflePiece> piece = reshufflePieces[i].as<ReshufflePiece>();
        piece->update();
        piece->updateFXPos();
    }
    // Tweens carry the dropped pieces, so only their trails have to follow.
    for (const Shared<ReshufflePiece>& piece : droppedReshufflePieces)
        piece->updateFXPos();
}

float Whirl::wildsSettlingSeconds() const
{
    return tModule->END_STAGE_1_WAIT;
}

float Whirl::secondsBetweenLandings() const
{
    return tModule->TIME_BETWEEN_LANDING_SYMBOL;
}

Routine Whirl::pickUp()
{
    // Makes the symbols seem to come loose one after another, though all are picked up in the same
    // frame. At 0.2 a symbol, the third one has a clock of 0.4; if it is also the first wild, it
    // is given 0.4 + 0.5 = 0.9 and a hold of 0.5.
    float clock = 0;
    float hold = FIRST_WILD_HOLD;
    for (int reel = 0; reel < gameReels.count() && reel < MOST_WHIRLED_REELS; ++reel) {
        // A copy, so the loop does not depend on the reel's own list while its symbols are being
        // picked up.
        const List<Shared<SlotSymbol>> shown = gameReels[reel]->visibleSymbols;
        for (const Shared<SlotSymbol>& symbol : shown) {
            // The wilds wait their turn before they set off, half a second apart.
            if (isWildCell(symbol->serverName())) {
                addSymbol(symbol, clock + hold, hold);
                hold += FIRST_WILD_HOLD;
            } else {
                addSymbol(symbol, clock, 0);
            }
            clock += tModule->TIME_FAKE_INCREMENT;
        }
    }
    reshuffleStage = 1;
    // The next stage lands the wilds, and landSymbol() steers by endPos, so the destinations must
    // be known before this routine ends.
    giveWildsTheirDestinations();
    co_yield RuxoWaitForSeconds(tModule->END_STAGE_0_WAIT);
}

void Whirl::giveWildsTheirDestinations()
{
    const Ref<ReelGame> game = tModule->GetReelGame();
    const Shared<SymbolInfo> wildInfo = game->findSymbolInfo(WILD_SYMBOL, false);
    const float gameScale = game->gameScaler ? game->gameScaler->transform()->localScale().x : 1.f;
    // The smallest of the three counts, so that no index runs past the arrangement or the reels;
    // the rows are bounded in the same way below.
    const int reels = std::min<int>({finalSymbolPositions.count(), MOST_WHIRLED_REELS, gameReels.count()});
    for (int reel = 0; reel < reels; ++reel) {
        const List<Shared<SlotSymbol>>& shown = gameReels[reel]->visibleSymbols;
        for (int row = 0; row < finalSymbolPositions[reel].count() && row < shown.count(); ++row) {
            const std::string& name = finalSymbolPositions[reel][row];
            if (!isWildCell(name))
                continue;
            List<Shared<ReshuffleWhirl::ReshufflePiece>>* pieces = nameToReshufflePieceList.find(name);
            if (!pieces)
                continue;
            // Several wilds can share one name, so haveDest keeps two cells from getting the same
            // piece: the first cell takes the first piece of the list and the second cell the
            // next.
            Shared<ReshufflePiece> found;
            for (const auto& candidate : *pieces) {
                const Shared<ReshufflePiece> piece = candidate.as<ReshufflePiece>();
                if (!piece->haveDest) {
                    found = piece;
                    break;
                }
            }
            // More cells than pieces of that name: this cell is left without a destination and the
            // others are still served.
            if (!found) {
                logError("nameToReshufflePieceList counts are incorrect. " + name);
                continue;
            }
            if (tModule->wildSymbolsTravelingEffect) {
                // The trail is made beside its template, under the same parent. The piece's
                // update() activates it when the hold ends; until then it keeps the active state
                // it was cloned with.
                const Ref<SceneObject> trail = instantiate(
                    tModule->wildSymbolsTravelingEffect, tModule->wildSymbolsTravelingEffect->transform()->parent());
                trail->transform()->setLocalPosition(Vec3::zero());
                fxObjects.push_back(trail);
                found->fxGO = trail;
                found->wildEffectTrailFacingAngle = tModule->wildEffectTrailFacingAngle;
                found->wildSymbolsTravelingEffectOffset = tModule->wildSymbolsTravelingEffectOffset;
            }
            const Ref<SceneObject> target = shown[row]->sceneObject();
            const Shared<SymbolInfo> info = found->symbol->info();
            // The picked-up symbol's own positioning is taken off and the wild's put on, because
            // the piece turns into the wild there. A positioning of 0.4 at a game scale of 2 takes
            // off 0.2.
            const Vec3 offset = info ? info->positioning / gameScale : Vec3::zero();
            found->endPos = (target ? target->transform()->position() : Vec3::zero()) - offset
                + (wildInfo ? wildInfo->positioning : Vec3::zero());
            found->haveDest = true;
        }
    }
}

Routine Whirl::finish()
{
    co_yield RuxoWaitForSeconds(tModule->FINISHING_WAIT);
    // The exchange empties the list, so the next whirl starts without old trails. dropPiece()
    // destroys the trail of a landed wild but leaves its entry here, hence the test of each.
    for (const Ref<SceneObject>& trail : std::exchange(fxObjects, {})) {
        if (trail)
            destroy(trail);
    }
    refreshReels();
    reset();
    bottom->transform()->setLocalPosition(startingBottomPosition);
    // Set last, because it lets start() leave its loop, and the reels have to be in order by then.
    reshuffleState = ReshuffleStates::RESTING;
}

void Whirl::addSymbol(const Shared<SlotSymbol>& symbol, float forceTimePassed, float waitTime)
{
    filePiece(makeShared<ReshufflePiece>(tModule, symbol, bottom, tModule->wildRotateTime, forceTimePassed, waitTime));
}

Routine Whirl::landSymbol(std::string symbolName, int reelID, int symbolID)
{
    const Shared<ReshuffleWhirl::ReshufflePiece> taken = takePieceFor(symbolName, reelID, symbolID);
    // No piece of that name is left, so the cell is skipped without the usual pause.
    if (!taken)
        co_return;
    const Shared<ReshufflePiece> piece = taken.as<ReshufflePiece>();
    // Off this list the piece is no longer stepped by the whirl's update(), so the search below
    // has to call piece->update() itself.
    reshufflePieces.remove(piece);
    droppedReshufflePieces.push_back(piece);
    Vec3 from = piece->symbolGO ? piece->symbolGO->transform()->position() : Vec3::zero();

    const bool isWild = symbolName.find("TW") != std::string::npos;
    if (isWild) {
        // It whirls on until it passes near its cell, within a reach that grows by a unit a second.
        Vec3 heading = from - piece->endPos;
        float clock = 0;
        float range = tModule->LANDING_RANGE;
        // With a range of 3 and a search time of 2, a wild that stays 4.5 units away is taken
        // after about 1.5 seconds, and one that stays beyond 5 units after the full 2.
        while (heading.length() > range && clock < tModule->MAX_LANDING_SEARCH_TIME && piece->symbolGO) {
            from = piece->symbolGO->transform()->position();
            heading = from - piece->endPos;
            co_yield nullptr;
            clock += Time::delta();
            range += Time::delta();
            piece->update();
            piece->updateFXPos();
        }
        // Read again because the last update() moved the symbol after the previous reading; the
        // drop would otherwise start with a jump.
        if (piece->symbolGO)
            from = piece->symbolGO->transform()->position();
    }

    // The start must be read before this call and the goal after it: reseat() puts the symbol in
    // its cell, so its position is then the cell's own.
    reseat(piece, reelID, symbolID);
    Vec3 to = piece->symbolGO ? piece->symbolGO->transform()->position() : Vec3::zero();
    float time = tModule->TIME_FOR_DROP;
    if (isWild) {
        // A wild aims at endPos, which allows for the wild's positioning, and takes 0.2 * 3 = 0.6
        // seconds with the default.
        to = piece->endPos;
        time *= WILD_DROP_FACTOR;
    }
    // Started without waiting for it, so that drops can overlap: the pause below is 0.117 seconds
    // by default, while even a non-wild falls for 0.2.
    RoutineRunner::instance()->StartCoroutine(dropPiece(piece, from, to, time));
    co_yield RuxoWaitForSeconds(tModule->TIME_BETWEEN_LANDING_SYMBOL);
}

Routine Whirl::dropPiece(Shared<ReshufflePiece> reshufflePiece, Vec3 from, Vec3 to, float time)
{
    co_yield RoutineRunner::instance()->StartCoroutine(dropTweens(reshufflePiece, from, to, time));
    const Ref<SceneObject> shown = reshufflePiece->symbolGO;
    if (reshufflePiece->fxGO) {
        if (shown)
            RoutineRunner::instance()->StartCoroutine(PlayLandingEffect(shown, to));
        if (shown)
            shown->setActive(false);
        // Clearing fxGO keeps updateFXPos(), which still runs for dropped pieces, away from the
        // destroyed trail.
        destroy(std::exchange(reshufflePiece->fxGO, nullptr));
        // Hidden for 0.55 - 0.2 = 0.35 seconds with the default, the symbol comes back as the wild
        // while the effect, which lives for 0.55, still covers the change.
        co_yield RuxoWaitForSeconds(tModule->LANDING_SYMBOL_SwITCH_TIME - LANDING_EFFECT_LEAD);
        if (shown)
            shown->setActive(true);
        RoutineRunner::instance()->StartCoroutine(playWildAnimation(reshufflePiece));
    } else if (reshufflePiece->isWild()) {
        // Without a trail it still lands where the server made it wild, so it must show the wild that was paid.
        RoutineRunner::instance()->StartCoroutine(playWildAnimation(reshufflePiece));
    } else {
        tModule->playMapped(NONWILD_LAND_SOUND_PREFIX);
    }
}

Routine Whirl::PlayLandingEffect(Ref<SceneObject> parentGO, Vec3 pos)
{
    if (const Ref<SceneObject> effectTemplate = tModule->wildSymbolsLandingEffect) {
        // Made beside its template and not under the symbol, which dropPiece() hides while the
        // effect plays.
        const Ref<SceneObject> effect = instantiate(effectTemplate, effectTemplate->transform()->parent());
        effect->transform()->setLocalPosition(Vec3::zero());
        effect->transform()->setPosition(pos);
        const Ref<SceneObject> scaler = tModule->GetReelGame()->gameScaler;
        // As the effect does not inherit the symbol's scale, it is given that scale times the
        // game's: 0.5 and 2 make 1.
        const Vec3 gameScale = scaler ? scaler->transform()->localScale() : Vec3::one();
        const Vec3 scale = parentGO->transform()->localScale();
        effect->transform()->setLocalScale({scale.x * gameScale.x, scale.y * gameScale.y, scale.z * gameScale.z});
        effect->setActive(true);
        co_yield RuxoWaitForSeconds(tModule->LANDING_SYMBOL_SwITCH_TIME);
        destroy(effect);
    }
    co_yield nullptr;
}

Routine Whirl::playWildAnimation(Shared<ReshufflePiece> tornadoPiece)
{
    turnWild(tornadoPiece);
    co_yield RuxoWaitForSeconds(tModule->PLAY_WILD_ANIM_WAIT);
}

void Whirl::playLandingSoundOfWild()
{
    // With the default this is 0.2 + 0.6 = 0.8 seconds after the call, a little longer than a
    // wild's drop of 0.6.
    tModule->playMapped(WILD_LAND_SOUND, tModule->TIME_FOR_DROP + WILD_SOUND_LEAD);
}

void Whirl::playWildsFlyingInSound()
{
    tModule->playMapped(tModule->WILDS_FLY_IN_SOUND);
}

} // namespace casino
