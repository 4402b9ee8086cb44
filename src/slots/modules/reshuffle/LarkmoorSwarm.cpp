/*
 * Whirls the reels' symbols around a centre and drops them into the new arrangement. start stores
 * the arrangement and calls the base class's play until the state is RESTING; play calls back into
 * pickUp, landSymbol and finish here. Meanwhile update circles the pieces in reshufflePieces, and
 * a piece leaves that list as it lands, so that circling and drop tween do not both set its
 * position.
 */
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/modules/reshuffle/LarkmoorReshuffleModule.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace casino {

namespace {

constexpr float WILD_SOUND_LEAD = 0.6f;
constexpr float WILD_DROP_FACTOR = 3;
constexpr float WILD_DROP_TAIL = 0.5f;
constexpr int REEL_OF_CENTRE_GLIDE = 2;
/// A grid of fifteen cells counts its landings from 01 to 15.
constexpr int LAST_THUD = 15;
constexpr float EFFECT_LIFT = -5;

} // namespace

using Swarm = LarkmoorReshuffleModule::Reshuffle;

Swarm::ReshufflePiece::ReshufflePiece(Shared<SlotSymbol> symbol, Ref<SceneObject> bottom, float forceTimePassed)
    : ReshuffleWhirl::ReshufflePiece(std::move(symbol), std::move(bottom), forceTimePassed)
{
    if (!symbolGO)
        return;
    // On the centre's vertical line it would have no circle to travel.
    const Ref<Transform>& placed = symbolGO->transform();
    if (std::abs(placed->localPosition().x) < 0.0001f)
        placed->setLocalPosition(placed->localPosition() + Vec3{2, 0, 0});
    // Read again because the shift above may have changed it; its x becomes the radius of the
    // circle.
    startingPosition = placed->localPosition();
    // Wilds stay visible and make six full turns in five seconds. The others shrink to nothing,
    // from 0.25 to 3 seconds after pick-up.
    if (isWild())
        Tween::rotateBy(symbolGO, Axes::z(-6 * 360.f), {.time = 5.0f, .ease = Ease::Linear, .local = true});
    else
        Tween::scaleTo(symbolGO, Vec3::zero(), {.time = 2.75f, .delay = 0.25f, .local = true});
}

void Swarm::ReshufflePiece::update(Vec3 speedModifiers)
{
    timePassed += Time::delta();
    changePostion(speedModifiers);
}

void Swarm::ReshufflePiece::changePostion(Vec3 speedModifiers)
{
    if (!symbolGO)
        return;
    // Only x sets the circle, so a piece begins at (r, 0) whatever its own height was, and a
    // negative x starts it on the opposite side. With r = 3, speed 4 and 0.5 seconds the angle is
    // 2 radians, which gives about (-1.25, 2.73); a reach of 1.5 then halves y to 1.36.
    const float r = startingPosition.x;
    const float angle = speedModifiers.x * timePassed;
    float x = r * std::cos(angle);
    float y = r * std::sin(angle);
    // The reels are wider than they are tall: a piece from an outer reel would circle out over the title and below
    // the reels, so its circle is flattened to the height of the rows.
    if (verticalReach > 0 && std::abs(r) > verticalReach)
        y *= verticalReach / std::abs(r);
    // Ordinary symbols are drawn into the centre between their clock's first and third second.
    if (!isWild() && timePassed > 1 && timePassed <= 3) {
        // The factor is 1 at one second, 0.5 at two and 0 at three.
        const float shrink = (2 - (timePassed - 1)) * 0.5f;
        x *= shrink;
        y *= shrink;
    }
    symbolGO->transform()->setLocalPosition({x, y, startingPosition.z});
}

Swarm::Reshuffle(Ref<SceneObject> bottom, List<Shared<SlotReel>> gameReels)
    : ReshuffleWhirl(std::move(bottom), std::move(gameReels))
{
}

Routine Swarm::start(SymbolMatrix newSymbolMatrix)
{
    // Has to come before the loop, since it moves the state off RESTING; otherwise the loop would
    // end at once.
    keepArrangement(std::move(newSymbolMatrix));
    Audio::play(INTRO_SOUND);
    Audio::switchMusicKeyImmediate(REMIX_BG_SOUND, 2.0f);
    // One call of play handles one state or one stage, hence the repetition.
    while (reshuffleState != ReshuffleStates::RESTING)
        co_yield RoutineRunner::instance()->StartCoroutine(play());
    Audio::switchMusicKeyImmediate(BASE_BG_SOUND, 2.0f);
}

void Swarm::update()
{
    if (!isSpinning)
        return;
    // The cast holds because addSymbol files pieces of this class.
    for (int i = 0; i < reshufflePieces.count(); ++i)
        reshufflePieces[i].as<ReshufflePiece>()->update(RESHUFFLE_SPEED_MODIFIERS);
}

float Swarm::wildsSettlingSeconds() const
{
    return END_STAGE_1_WAIT;
}

float Swarm::secondsBetweenLandings() const
{
    return TIME_BETWEEN_LANDING_SYMBOL;
}

Routine Swarm::pickUp()
{
    // Measured while the symbols still stand in their rows, and before addSymbol copies the value
    // into each piece.
    verticalReach = reachOfTheRows();
    // Each symbol starts 0.2 seconds further along than the one before. At speed 4 that is 0.8
    // radians, which spreads the pieces around the circle although they are picked up together.
    float clock = 0;
    for (int reel = 0; reel < gameReels.count() && reel < MOST_WHIRLED_REELS; ++reel) {
        if (reel == REEL_OF_CENTRE_GLIDE)
            Tween::moveTo(bottom, Vec3::zero(), {.time = 0.5f, .local = true});
        const List<Shared<SlotSymbol>> shown = gameReels[reel]->visibleSymbols;
        for (const Shared<SlotSymbol>& symbol : shown) {
            addSymbol(symbol, clock);
            clock += TIME_FAKE_INCREMENT;
        }
    }
    // play does not raise the stage after a pick-up as it does after the landings, so without this
    // it would pick up again.
    reshuffleStage = 1;
    co_yield RuxoWaitForSeconds(END_STAGE_0_WAIT);
}

Routine Swarm::finish()
{
    Audio::playWithDelay(REMIX_OUTRO_SOUND, 0.6f);
    co_yield RuxoWaitForSeconds(FINISHING_WAIT);
    refreshReels();
    // Empties the list of flying pieces and sets the state to RESTING, which ends the loop in
    // start.
    reset();
    bottom->transform()->setLocalPosition(startingBottomPosition);
    reshuffleState = ReshuffleStates::RESTING;
}

float Swarm::reachOfTheRows() const
{
    // Optional, so that the first symbol sets both ends. Starting from 0 would make rows between
    // 10 and 16 look 16 high instead of 6.
    std::optional<float> top;
    std::optional<float> foot;
    for (const Shared<SlotReel>& reel : gameReels) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
            const Ref<SceneObject> shown = symbol ? symbol->sceneObject() : nullptr;
            if (!shown)
                continue;
            const float y = shown->transform()->position().y;
            top = std::max(top.value_or(y), y);
            foot = std::min(foot.value_or(y), y);
        }
    }
    const float scale = std::abs(bottom->transform()->worldScale().y);
    // Rows at world heights 6 and -6 under a scale of 2 give a reach of 3. With no symbols or no
    // scale the result is 0, which leaves the circles whole.
    return top && scale > 0 ? (*top - *foot) / 2 / scale : 0;
}

void Swarm::addSymbol(const Shared<SlotSymbol>& symbol, float forceTimePassed)
{
    const Shared<ReshufflePiece> piece = makeShared<ReshufflePiece>(symbol, bottom, forceTimePassed);
    piece->verticalReach = verticalReach;
    filePiece(piece);
    ++piecesThatNeedToLand;
}

Routine Swarm::landSymbol(std::string symbolName, int reelID, int symbolID)
{
    const Shared<ReshuffleWhirl::ReshufflePiece> taken = takePieceFor(symbolName, reelID, symbolID);
    if (!taken)
        co_return;
    const Shared<ReshufflePiece> piece = taken.as<ReshufflePiece>();
    // From here update no longer moves the piece, so the drop has its position to itself.
    reshufflePieces.remove(piece);
    // Read before reseat, which refreshes the symbol in its new cell and fetches its scene object
    // again; the position after that is the target.
    const Vec3 from = piece->symbolGO ? piece->symbolGO->transform()->position() : Vec3::zero();
    reseat(piece, reelID, symbolID);
    const Vec3 to = piece->symbolGO ? piece->symbolGO->transform()->position() : from;
    // A wild drops for 3 * 0.3 = 0.9 seconds, an ordinary symbol for 0.3.
    const float time = symbolName.find("TW") != std::string::npos ? WILD_DROP_FACTOR * TIME_FOR_DROP : TIME_FOR_DROP;
    // Not waited for: ordinary landings start 0.167 seconds apart and take 0.3, so their drops
    // overlap.
    RoutineRunner::instance()->StartCoroutine(dropPiece(piece, from, to, time));
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_LANDING_SYMBOL);
}

Routine Swarm::dropPiece(Shared<ReshufflePiece> reshufflePiece, Vec3 from, Vec3 to, float time)
{
    co_yield RoutineRunner::instance()->StartCoroutine(dropTweens(reshufflePiece, from, to, time));
    // Lowered before the thud is chosen, and for wilds too, so they use up numbers without
    // sounding them.
    --piecesThatNeedToLand;
    if (isWildCell(reshufflePiece->symbol->serverName())) {
        RoutineRunner::instance()->StartCoroutine(playWildAnimation(reshufflePiece));
        co_yield RuxoWaitForSeconds(WILD_DROP_TAIL);
        co_return;
    }
    Audio::play(thudOf(piecesThatNeedToLand));
}

// Of fifteen pieces, two wilds and the first ordinary one down leave 12, which gives thud 03. With
// 6 left the number is 9 and needs the prefix ending in 0; with 5 left it is 10 and does not.
std::string Swarm::thudOf(int piecesThatNeedToLand)
{
    const int n = LAST_THUD - piecesThatNeedToLand;
    return (piecesThatNeedToLand <= 5 ? std::string(NONWILD_LAND_SOUND_PREFIX) : std::string("RemixSymbolThud0"))
        + std::to_string(n);
}

Routine Swarm::playWildAnimation(Shared<ReshufflePiece> tornadoPiece)
{
    const Ref<SceneObject> before = tornadoPiece->symbolGO;
    // Read before turnWild, which changes the symbol and replaces the piece's scene object.
    const Vec3 scale = before ? before->transform()->localScale() : Vec3::one();
    const Ref<SceneObject> wild = turnWild(tornadoPiece);
    if (!wild)
        co_return;
    // The wild starts at a tenth of the old size and grows to its own scaling in 0.25 seconds.
    wild->transform()->setLocalScale(scale * 0.1f);

    Ref<SceneObject> burst;
    if (mutationEffect) {
        burst = instantiate(mutationEffect, mutationEffect->transform()->parent());
        burst->transform()->setLocalPosition(wild->transform()->position() + Vec3{0, 0, EFFECT_LIFT});
        burst->setActive(true);
    }
    const Shared<SymbolInfo> info = tornadoPiece->symbol->info();
    Tween::scaleTo(wild, info ? info->scaling : Vec3::one(), {.time = 0.25f, .local = true});
    co_yield RuxoWaitForSeconds(PLAY_WILD_ANIM_WAIT);
    if (burst)
        destroy(burst);
}

void Swarm::playLandingSoundOfWild()
{
    // The delay is 0.3 + 0.6 = 0.9 seconds, equal to a wild's drop time, so the sound comes as it
    // lands. Changing one means changing the other.
    Audio::playWithDelay(WILD_LAND_SOUND, TIME_FOR_DROP + WILD_SOUND_LEAD);
}

void Swarm::playWildsFlyingInSound()
{
    Audio::play(WILDS_FLY_IN_SOUND);
}

} // namespace casino
