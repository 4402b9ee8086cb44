/*
 * Outlines the cells of one layer while the game is not running, using the positions that
 * ReelSetup describes. The boxes are merged into one mesh and shown at full alpha at once, without
 * a fade.
 */
#include "slots/display/outlines/EditorPayBoxScript.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(EditorPayBoxScript, OutcomeDisplayScript);

void EditorPayBoxScript::init(Color color, const Ref<ReelGame>& gameInstance, const ReelSetup::LayerInformation& layer)
{
    targetLayer = layer;
    // Drops the parts of an earlier init, which would otherwise be drawn again with the new ones.
    for (auto& parts : combineInstances)
        parts.clear();

    if (!gameInstance) {
        logError("EditorPayBoxScript.init() - ReelGame gameInstance is null");
        destroy(sceneObject());
        return;
    }
    reelSetup = gameInstance->sceneObject()->component<ReelSetup>();
    if (!reelSetup) {
        logError("EditorPayBoxScript.init() - Couldn't find ReelSetup script attached to gameInstance!");
        destroy(sceneObject());
        return;
    }
    paylineIndex = 0;
    // The base reads the game from here for positions and boxes, so it is set before the loop.
    _gameInstance = gameInstance;
    if (reelSetup->layerInformation.empty()) {
        logError("EditorPayBoxScript.init() - layerInformation isn't setup on ReelSetup script!");
        return;
    }

    const List<int>& reelSizes = targetLayer.payBoxInfo.reelSizes;
    for (int reel = 0; reel < reelSizes.count(); ++reel) {
        // Reel sizes of {3, 4} give seven boxes: 2, 1, 0 on the first reel, then 3 to 0 on the
        // second.
        for (int box = reelSizes[reel] - 1; box >= 0; --box)
            addBox(
                getReelCenterPositionWhileApplicationNotRunning(reel, box, targetLayer), gameInstance->payBoxSize / 2);
    }
    combineMeshes();
    setColor(color);
    setAlpha(1);
    joinActivePaylines("EditorPayBoxScript");
    // Comes after the change of parent, since the local position is measured from the new one.
    transform()->setLocalPosition(transform()->localPosition().withZ(0));
}

} // namespace casino
