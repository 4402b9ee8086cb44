/*
 * Works out the geometry of one winning line and fades its unbroken stroke. init() traces
 * lineOnlyPoints through the reel centres, then walks the reels to gather frames and the pieces of
 * stroke between them, and finally merges both sets into their meshes. The two meshes have
 * separate materials and alphas: showLineOnly() and hideLineOnly() fade the plain stroke without
 * touching the framed line. Reel indices count along the line's positions and are shifted by
 * spotlightReelStartIndex to look up cell positions and cell scales.
 */
#include "slots/display/outlines/PaylineScript.h"

#include "app/GameState.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "slots/display/outlines/PaylineLineDrawer.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(PaylineScript, OutcomeDisplayScript);

namespace {

constexpr int LINES_FOR_BIG_SOUND = 10;
/// How far out the line is aimed where a reel has no neighbour.
constexpr float BEYOND_THE_REELS = 5;

void playCascadeSound(int totalLines)
{
    if (totalLines >= LINES_FOR_BIG_SOUND) {
        Audio::play(Audio::soundMap("show_payline_big1"));
        Audio::play(Audio::soundMap("show_payline_big2"));
    } else {
        Audio::play(Audio::soundMap(FreeSpinGame::instance() ? "show_payline_freespin" : "show_payline_base"));
    }
}

} // namespace

void PaylineScript::describe(Description<PaylineScript>& type)
{
    type.field("lineOnlyMeshFilter", &PaylineScript::lineOnlyMeshFilter);
}

void PaylineScript::init(const List<int>& positions, const List<int>& boxedReels, const List<int>& boxedReelOverCells,
    const List<int>& boxedReelUnderCells, Color color, const Ref<ReelGame>& gameInstance, int index, int reelLayer)
{
    _positions = positions;
    _boxedReels = boxedReels;
    _boxedReelOverCells = boxedReelOverCells;
    _boxedReelUnderCells = boxedReelUnderCells;
    paylineIndex = index;
    layer = reelLayer;
    if (!attachTo(gameInstance))
        return;

    // Each position needs a reel of its own, so a line that is too long is dropped before it is
    // drawn, and wasDestroyed() tells the caller.
    if (const int reelCount = gameInstance->getReelRootsLength(); reelCount < positions.count()) {
        logError(formatText("PaylineScript: A greater number of payline positions was specified ({0}) than the number "
                            "of reels found ({1}) in the game ({2}).",
            positions.count(), reelCount, GameState::currentStateName()));
        destroy(sceneObject());
        _wasDestroyed = true;
        return;
    }

    _halfWidth = gameInstance->payBoxSize.x / 2;
    _halfHeight = gameInstance->payBoxSize.y / 2;
    const Reels reelArray = gameInstance->engine->getReelArray();
    // The frames and strokes take their centres from lineOnlyPoints, so the trace comes first, and
    // combineMeshes() needs the results of both.
    traceLineOnly(reelArray, positions.count(), _halfWidth);
    addFramesAndStrokes(reelArray);
    combineMeshes();
    setColor(color);
    setAlpha(0);
    // setColor() gives the plain stroke the outline's alpha, so its own alpha has to be cleared
    // afterwards.
    setLineOnlyAlpha(0);
    joinActivePaylines(formatText("Payline {0}", paylineIndex));
}

void PaylineScript::setColor(Color value)
{
    _lineOnlyColor = value.withAlpha(alpha());
    OutcomeDisplayScript::setColor(value);
}

void PaylineScript::setLineOnlyAlpha(float value)
{
    _lineOnlyAlpha = value;
    _lineOnlyColor.a = value;
    updateColors();
}

void PaylineScript::updateColors()
{
    OutcomeDisplayScript::updateColors();
    if (lineOnlyMeshFilter)
        lineOnlyMeshFilter->setMaterials(getMaterials(true, _lineOnlyColor));
}

Routine PaylineScript::showLineOnly(float seconds, float delay, bool playSound, int totalLines)
{
    if (delay > 0)
        co_yield RuxoWaitForSeconds(delay);

    for (float elapsed = 0; elapsed < FADE_DURATION;) {
        co_yield nextFrame;
        elapsed += Time::delta();
        setLineOnlyAlpha(elapsed / FADE_DURATION);
    }

    // With seconds at 0 the stroke is left standing; otherwise the sound waits for the hold and
    // the hide.
    if (seconds > 0) {
        co_yield RuxoWaitForSeconds(seconds);
        co_yield StartCoroutine(hideLineOnly());
    }
    if (playSound)
        playCascadeSound(totalLines);
}

Routine PaylineScript::hideLineOnly()
{
    for (float elapsed = 0; elapsed < FADE_DURATION;) {
        co_yield nextFrame;
        elapsed += Time::delta();
        // The minimum keeps a stroke that is hidden during its fade-in from brightening: one at
        // 0.4 stays there until 0.15 s, where 1 - 0.15 / 0.25 comes down to 0.4.
        setLineOnlyAlpha(std::min(_lineOnlyAlpha, 1 - elapsed / FADE_DURATION));
    }
    // The last step can overshoot, as 0.26 s gives -0.04, so the alpha is set to exactly 0.
    setLineOnlyAlpha(0);
}

Vec2 PaylineScript::getBoxedScale(int reelIndex) const
{
    const int box = _boxedReels.indexOf(reelIndex);
    if (box < 0)
        return Vec2::one();

    // The height counts the winning cell, the extra cells and a share of the gap: 2 extra cells, a
    // gap of 0.3 and 3 visible rows give 2 + 1 + 2 * 0.3 / 3 = 3.2.
    const auto extraCells = static_cast<float>(_boxedReelOverCells[box] + _boxedReelUnderCells[box]);
    const float gap = _gameInstance->symbolVerticalSpacingWorld - _gameInstance->payBoxSize.y;
    const auto rows = static_cast<float>(_gameInstance->engine->getReelArray()[reelIndex]->visibleSymbols.count());
    return {1, extraCells + 1 + extraCells * gap / rows};
}

Vec2 PaylineScript::getBoxedCenterOffset(int reelIndex) const
{
    const int box = _boxedReels.indexOf(reelIndex);
    if (box < 0)
        return Vec2::zero();
    // Positive is up, and "over" cells lie below: with 2 over, 0 under and a spacing of 1.5 the
    // centre moves by -1.5, onto the middle cell of the three.
    const auto cellsUp = static_cast<float>(_boxedReelUnderCells[box] - _boxedReelOverCells[box]);
    return {0, cellsUp * _gameInstance->symbolVerticalSpacingWorld / 2};
}

Vec3 PaylineScript::getReelCenterPosition(const Reels& reelArray, int reelIndex) const
{
    return getReelCenterPosition(
        reelArray, reelIndex + _gameInstance->spotlightReelStartIndex, _positions[reelIndex], layer);
}

Vec3 PaylineScript::getReelLinePosition(const Reels& reelArray, int reelIndex, bool leftRight) const
{
    const Vec3 center = getReelCenterPosition(reelArray, reelIndex);
    const int step = leftRight == RIGHT ? 1 : -1;
    // An outer reel has no neighbour on one side, so the line is aimed level and leaves through
    // the middle of the cell's side.
    const Vec3 towards = _positions.hasIndex(reelIndex + step)
        ? getReelCenterPosition(reelArray, reelIndex + step)
        : center + Vec3::right() * (BEYOND_THE_REELS * static_cast<float>(step));

    const int box = _boxedReels.indexOf(reelIndex);
    const int over = box < 0 ? 1 : _boxedReelOverCells[box];
    const int under = box < 0 ? 1 : _boxedReelUnderCells[box];
    // The frame on a reel that has grown is drawn as much smaller as its cells.
    const Vec2 edge = rectIntersectPoint(center.x, center.y, towards.x, towards.y, over, under);
    const float cellScale =
        getReelCellScale(reelArray, reelIndex + _gameInstance->spotlightReelStartIndex, _positions[reelIndex], layer);
    return Vec3::from(center.xy() + (edge - center.xy()) * cellScale, center.z);
}

Vec2 PaylineScript::rectIntersectPoint(
    float rectX, float rectY, float endX, float endY, int cellsAbove, int cellsBelow) const
{
    const Vec2 center{rectX, rectY};
    const float dx = endX - rectX;
    const float dy = endY - rectY;
    if (dy == 0)
        return center + Vec2{dx < 0 ? -_halfWidth : _halfWidth, 0};

    // Here cellsAbove is the "over" count, whose cells lie below the winning one, so a line
    // heading down reads it.
    const int extraCells = dy < 0 ? cellsAbove : cellsBelow;
    // This is dx over dy towards the frame's corner; a flatter line leaves through the side. Half
    // sizes 1 and 0.5 with no extra cells give 2, so dx 3 and dy 1 exit at (1, 0.33) from the
    // centre.
    const float cornerRatio = std::abs(_halfWidth / (static_cast<float>(2 * extraCells + 1) * _halfHeight));
    if (std::abs(dx / dy) > cornerRatio)
        return center + Vec2{dx, dy} * (_halfWidth / std::abs(dx));
    return center + Vec2{dx, dy} * (_halfHeight / std::abs(dy));
}

void PaylineScript::combineMeshes()
{
    lineOnlyMeshFilter->mesh()->combine(PaylineLineDrawer(_gameInstance).setPoints(lineOnlyPoints), false, false);
    OutcomeDisplayScript::combineMeshes();
}

void PaylineScript::traceLineOnly(const Reels& reelArray, int reelCount, float overhang)
{
    lineOnlyPoints.clear();
    for (int reel = 0; reel < reelCount; ++reel)
        lineOnlyPoints.push_back(getReelCenterPosition(reelArray, reel).xy());
    // The extra point in front moves the reels' points up by one, which is why centerOf() reads
    // reel + 1: five reels give seven points.
    lineOnlyPoints.insertAt(0, lineOnlyPoints.front() - Vec2{overhang, 0});
    lineOnlyPoints.push_back(lineOnlyPoints.back() + Vec2{overhang, 0});
}

void PaylineScript::addStroke(List<Vec2> points)
{
    prepareCombineParts(PaylineLineDrawer(_gameInstance).setPoints(std::move(points)));
}

void PaylineScript::addFramesAndStrokes(const Reels& reelArray)
{
    // A stroke grows through unboxed reels until a boxed one ends it at its left edge and starts
    // the next at its right. With only the middle of three reels boxed, that gives two strokes of
    // three points.
    List<Vec2> stroke = {lineOnlyPoints.front()};
    for (int reel = 0; reel < _positions.count(); ++reel) {
        if (!isReelBoxed(reel)) {
            stroke.push_back(centerOf(reel));
            continue;
        }
        const float cellScale =
            getReelCellScale(reelArray, reel + _gameInstance->spotlightReelStartIndex, _positions[reel], layer);
        addBox(Vec3::from(centerOf(reel)), Vec2{_halfWidth, _halfHeight} * getBoxedScale(reel) * cellScale,
            getBoxedCenterOffset(reel) * cellScale);
        stroke.push_back(getReelLinePosition(reelArray, reel, LEFT).xy());
        addStroke(stroke);
        stroke = {getReelLinePosition(reelArray, reel, RIGHT).xy()};
    }

    // When the last reel is boxed, the stroke holds just the point at its right edge, so it is
    // dropped and no tail is drawn.
    if (!isReelBoxed(_positions.count() - 1)) {
        stroke.push_back(lineOnlyPoints.back());
        addStroke(stroke);
    }
}

} // namespace casino
