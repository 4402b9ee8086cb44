/*
 * Builds one mesh out of a box for each winning symbol of a cluster and leaves it at alpha 0, to
 * be faded in by the base's show. init files the outline under the active paylines only if build
 * succeeds.
 */
#include "slots/display/outlines/ClusterScript.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ClusterScript, OutcomeDisplayScript);

void ClusterScript::init(const Positions& positions, Color color, const Ref<ReelGame>& gameInstance, int clusterIndex)
{
    if (build(positions, color, gameInstance, clusterIndex))
        joinActivePaylines(formatText("Cluster {0}", clusterIndex));
}

bool ClusterScript::build(const Positions& positions, Color color, const Ref<ReelGame>& gameInstance, int clusterIndex)
{
    if (!attachTo(gameInstance))
        return false;

    // Must come before setColor, which picks the cached materials by this index.
    paylineIndex = clusterIndex;
    const Reels reelArray = gameInstance->engine->getReelArray();
    const int reelCount = gameInstance->getReelRootsLength();
    for (const auto& [reel, heights] : positions) {
        // A reel beyond the game's last is logged and skipped, and the other reels still get their
        // boxes.
        if (reel >= reelCount) {
            logError(formatText("Reel index {0} is out of range in ClusterScript. Max Reel: {1}", reel, reelCount - 1));
            continue;
        }
        // Heights of {0, 0, 3} give a single box, which starts at row 2 and reaches down over rows
        // 1 and 0.
        for (int row = 0; row < heights.count(); ++row) {
            if (heights[row] > 0)
                addTallBox(getReelCenterPosition(reelArray, reel, row, -1),
                    gameInstance->payBoxSize * getReelCellScale(reelArray, reel, row, -1), heights[row]);
        }
    }
    combineMeshes();
    setColor(color);
    setAlpha(0);
    return true;
}

} // namespace casino
