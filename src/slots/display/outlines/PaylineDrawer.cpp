/*
 * Gives both drawers their scaler and gathers their three layer meshes into parts.
 */
#include "slots/display/outlines/PaylineDrawer.h"

#include "slots/display/outlines/DrawerCache.h"
#include "slots/games/ReelGame.h"

namespace casino {

PaylineDrawer::PaylineDrawer(Ref<ReelGame> game)
{
    if (!game)
        game = ReelGame::activeGame();
    // With no game at all the scaler stays at 1.
    if (game)
        paylineScaler = game->paylineScaler;
}

List<MeshPart> PaylineDrawer::layerParts() const
{
    return {{.mesh = outlineMesh->mesh}, {.mesh = inlineMesh->mesh}, {.mesh = highlightMesh->mesh}};
}

} // namespace casino
