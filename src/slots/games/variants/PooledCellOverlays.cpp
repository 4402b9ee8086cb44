/*
 * Borrows symbols from the game's pool, lays them over cells and later gives them back with their
 * look restored. lay() stores each overlay and its original look at the same index of two lists,
 * and releaseAll() walks the two together before it empties them. Code that changes the public
 * list directly would break that pairing.
 */
#include "slots/games/variants/PooledCellOverlays.h"

#include "core/scene/CommonSceneObject.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

namespace casino {

Vec3 PooledCellOverlays::cellPoint(ReelGame& game, int key, int row)
{
    // Row 1 sits on the root itself; with a spacing of 2, row 3 lies at a height of (3 - 1) * 2 =
    // 4.
    return {0, static_cast<float>(row - 1) * game.getSymbolVerticalSpacingAt(key - 1, 0), 0};
}

Ref<SymbolAnimator> PooledCellOverlays::lay(
    ReelGame& game, const std::string& name, int key, int row, const Prepare& prepare)
{
    // Without an engine the reel count is 0, so no key passes the range test and no root is asked
    // for.
    const int reels = game.engine ? game.getReelRootsLength() : 0;
    const Ref<SceneObject> root = key >= 1 && key <= reels ? game.getReelRootsAt(key - 1, -1, -1) : nullptr;
    if (!root) {
        logError(formatText("No reel {0} to lay {1} over (row {2})", key, name, row));
        return nullptr;
    }
    const Ref<SymbolAnimator> overlay = game.getSymbolInstance(name, -1, false);
    if (!overlay) {
        logError("No symbol " + name + " to lay over the cells");
        return nullptr;
    }

    // Recorded before the overlay is attached, renamed or prepared, since those steps overwrite
    // what has to be restored. An overlay without a material leaves the shader null, which tells
    // releaseAll() to skip the material.
    Lent look{.name = overlay->sceneObject()->name(), .layer = overlay->sceneObject()->layer()};
    if (const Shared<Material>& material = overlay->material) {
        look.shader = material->shader();
        look.color = material->color();
        look.renderQueue = material->renderQueue();
    }
    overlay->attachTo(root);
    overlay->setScaling(Vec3::one());
    overlay->setPositioning(cellPoint(game, key, row));
    overlay->sceneObject()->setName(formatText("{0}test_{1}_{2}", look.name, key, row));
    if (prepare)
        prepare(*overlay);
    symbols.push_back(overlay);
    lent.push_back(std::move(look));
    return overlay;
}

void PooledCellOverlays::releaseAll(ReelGame& game)
{
    for (int i = 0; i < symbols.count(); ++i) {
        const Ref<SymbolAnimator>& overlay = symbols[i];
        if (!overlay)
            continue;
        const Lent& look = lent[i];
        game.releaseSymbolInstance(overlay);
        // The pool takes it back under its own name and, lent again, it must look like any other of its kind. The
        // queue goes back last, since a shader brings its own.
        if (!overlay)
            continue;
        overlay->sceneObject()->setName(look.name);
        CommonSceneObject::setLayerRecursively(overlay->sceneObject(), look.layer);
        if (const Shared<Material>& material = overlay->material; material && look.shader) {
            material->setShader(look.shader);
            material->setColor(look.color);
            material->setRenderQueue(look.renderQueue);
        }
    }
    symbols.clear();
    lent.clear();
}

} // namespace casino
