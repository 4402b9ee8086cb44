/*
 * Switches between the free-spin and normal spin panels around the free spins. Both hooks pass
 * through one helper, which waits for the slide or swaps the panels at once, and does nothing when
 * there is no panel instance. The way in slides left and the way back slides right.
 */
#include "slots/modules/transitions/SpinPanelFreeSpinsSlideModule.h"

#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"

namespace casino {

REGISTER_COMPONENT(SpinPanelFreeSpinsSlideModule, SlotModule);

Routine SpinPanelFreeSpinsSlideModule::swapOrShow(
    SpinPanel::Type type, bool isSliding, SpinPanel::SpinPanelSlideOutDirEnum direction)
{
    const auto panel = SpinPanel::instance();
    if (!panel)
        co_return;
    // The slide is yielded on, so the calling hook ends only when the swap does. Without a slide
    // the position is restored before the panel is shown.
    if (isSliding) {
        co_yield StartCoroutine(panel->swapSpinPanels(type, direction, SWAP_SECONDS, false));
        co_return;
    }
    panel->restoreSpinPanelPosition(type);
    panel->showPanel(type);
}

void SpinPanelFreeSpinsSlideModule::describe(Description<SpinPanelFreeSpinsSlideModule>& type)
{
    type.field("slideToFreespins", &SpinPanelFreeSpinsSlideModule::slideToFreespins)
        .field("slideToBase", &SpinPanelFreeSpinsSlideModule::slideToBase);
}

Routine SpinPanelFreeSpinsSlideModule::executeBeforeFreeSpinsIsShown()
{
    co_yield StartCoroutine(
        swapOrShow(SpinPanel::Type::FREE_SPINS, slideToFreespins, SpinPanel::SpinPanelSlideOutDirEnum::Left));
}

Routine SpinPanelFreeSpinsSlideModule::executeOnBonusGameEndedSync()
{
    co_yield StartCoroutine(
        swapOrShow(SpinPanel::Type::NORMAL, slideToBase, SpinPanel::SpinPanelSlideOutDirEnum::Right));
}

} // namespace casino
