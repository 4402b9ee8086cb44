/*
 * Fades a cluster outline in and out on its caller's timing, while init() passes straight on to
 * build().
 */
#include "slots/display/outlines/PlopClusterScript.h"

#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(PlopClusterScript, ClusterScript);

void PlopClusterScript::init(
    const Positions& positions, Color color, const Ref<ReelGame>& gameInstance, int clusterIndex)
{
    build(positions, color, gameInstance, clusterIndex);
}

Routine PlopClusterScript::specialShow(float seconds, float delay, float zOffset)
{
    transform()->setLocalPosition(transform()->localPosition().withZ(zOffset));
    if (delay > 0)
        co_yield RuxoWaitForSeconds(delay);

    // With seconds at 0 the loop is skipped, so the alpha stays as it was.
    for (float elapsed = 0; elapsed < seconds;) {
        co_yield nextFrame;
        elapsed += Time::delta();
        setAlpha(elapsed / seconds);
    }
}

Routine PlopClusterScript::specialHide(float seconds)
{
    const Ref<SceneObject> outline = sceneObject();
    for (float elapsed = 0; elapsed < seconds;) {
        co_yield nextFrame;
        elapsed += Time::delta();
        // The minimum keeps an outline that is hidden halfway through its fade-in from brightening
        // first.
        setAlpha(std::min(alpha(), 1 - elapsed / seconds));
    }
    // Reached at once when seconds is 0.
    destroy(outline);
}

} // namespace casino
