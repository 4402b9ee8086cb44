/*
 * Builds the mesh of a single win line from the reel centres of one layer: boxes around the
 * winning cells, and strokes that join them from one end of the line to the other. init() does all
 * the work once, and getReelCenterPosition() supplies centres for the layer that init() has
 * stored.
 */
#include "slots/display/outlines/TopSlotPaylineScript.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/engine/MultiSlotEngine.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/games/ReelGame.h"
#include "slots/games/layered/DeprecatedMultiSlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(TopSlotPaylineScript, PaylineScript);

namespace {
constexpr float LINE_OVERHANG = 1.2f;
constexpr float DEPTH = -0.2f;
} // namespace

void TopSlotPaylineScript::init(const OrderedMap<int, List<int>>& positions, Color color,
    const Ref<ReelGame>& gameInstance, int clusterIndex, Vec2 payBoxSize, int topLayer)
{
    if (!attachTo(gameInstance))
        return;
    paylineIndex = clusterIndex;
    // Stored before any tracing, because getReelCenterPosition() reads it to choose the layer.
    layerIndex = topLayer;

    const Reels reelArray = gameInstance->engine.as<MultiSlotEngine>()->reelLayers[layerIndex]->getReelArray();
    const int lastReel = reelArray.count() - 1;
    // Has to come before the strokes, which take the line's two ends from lineOnlyPoints.
    traceLineOnly(reelArray, reelArray.count(), LINE_OVERHANG);

    const Vec2 toEdge{payBoxSize.x / 2, 0};
    for (const auto& [reel, heights] : positions) {
        if (reel > lastReel) {
            logError(
                formatText("Reel index {0} is out of range in TopSlotPaylineScript. Max Reel: {1}", reel, lastReel));
            continue;
        }
        for (const int height : heights) {
            // A height of 0 or less marks no box, and the reel gets no stroke for it either.
            if (height <= 0)
                continue;
            addTallBox(Vec3::from(centerOf(reel)), payBoxSize, height);
            // The stroke runs from the previous reel's right box edge to this one's left edge;
            // reel 0 has no neighbour and starts at the line's front point.
            addStroke({reel > 0 ? centerOf(reel - 1) + toEdge : lineOnlyPoints.front(), centerOf(reel) - toEdge});
        }
    }
    addStroke({centerOf(lastReel) + toEdge, lineOnlyPoints.back()});

    combineMeshes();
    transform()->setPosition({0, 0, DEPTH});
    setColor(color);
    // Built fully transparent, so nothing shows until the alpha is raised.
    setAlpha(0);
}

Vec3 TopSlotPaylineScript::getReelCenterPosition(const Reels&, int reelIndex) const
{
    return _gameInstance.as<DeprecatedMultiSlotBaseGame>()
        ->getReelRootAtLayer(reelIndex, layerIndex)
        ->transform()
        ->position();
}

} // namespace casino
