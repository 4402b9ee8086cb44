/*
 * Moves the win-box animation once, at game start, to the winnings display of the free-spin or the
 * normal panel, as the game's type decides. With no panel instance it leaves the animation where
 * it was.
 */
#include "slots/modules/animation/WinBoxAnimPlacementModule.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(WinBoxAnimPlacementModule, SlotModule);

void WinBoxAnimPlacementModule::describe(Description<WinBoxAnimPlacementModule>& type)
{
    type.field("winBoxAnim", &WinBoxAnimPlacementModule::winBoxAnim);
}

Routine WinBoxAnimPlacementModule::executeOnSlotGameStarted(Shared<JSON>)
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (!panel)
        co_return;
    const Ref<Transform> winnings = panel->getWinningsObjectTransform(
        reelGame->isFreeSpinGame() ? SpinPanel::Type::FREE_SPINS : SpinPanel::Type::NORMAL);
    const Vec3 at = winnings->position();
    // Only x and y are taken over. Winnings at (3, -4, 10) and an animation at z = -2 give (3, -4,
    // -2), so the animation keeps its own depth.
    winBoxAnim->transform()->setPosition({at.x, at.y, winBoxAnim->transform()->position().z});
}

} // namespace casino
