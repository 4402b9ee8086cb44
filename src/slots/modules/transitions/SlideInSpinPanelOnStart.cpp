/*
 * Parks the spin panel below the screen when the game starts, then slides it up between two
 * pauses. The hook without a coroutine has to run first, or the panel would be seen in place
 * before it slides in.
 */
#include "slots/modules/transitions/SlideInSpinPanelOnStart.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(SlideInSpinPanelOnStart, SlotModule);

namespace {

// Both hooks ask here, so the panel that slides in is the one that was parked.
SpinPanel::Type panelOf(const ReelGame& game)
{
    return game.isFreeSpinGame() ? SpinPanel::Type::FREE_SPINS : SpinPanel::Type::NORMAL;
}

} // namespace

void SlideInSpinPanelOnStart::describe(Description<SlideInSpinPanelOnStart>& type)
{
    using Module = SlideInSpinPanelOnStart;
    type.field("TIME_BEFORE_SLIDE", &Module::TIME_BEFORE_SLIDE)
        .field("TIME_SLIDE_SPIN_PANEL", &Module::TIME_SLIDE_SPIN_PANEL)
        .field("TIME_AFTER_SLIDE", &Module::TIME_AFTER_SLIDE);
}

void SlideInSpinPanelOnStart::executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson)
{
    if (const auto panel = SpinPanel::instance())
        panel->setSpinPanelPosition(panelOf(*reelGame), SpinPanel::SpinPanelSlideOutDirEnum::Down, false);
}

Routine SlideInSpinPanelOnStart::executeOnSlotGameStarted(Shared<JSON> reelSetDataJson)
{
    co_yield RuxoWaitForSeconds(TIME_BEFORE_SLIDE);
    if (const auto panel = SpinPanel::instance())
        co_yield StartCoroutine(panel->slideSpinPanelInFrom(
            panelOf(*reelGame), SpinPanel::SpinPanelSlideOutDirEnum::Down, TIME_SLIDE_SPIN_PANEL, false));
    // This pause is kept even when there is no panel to slide.
    co_yield RuxoWaitForSeconds(TIME_AFTER_SLIDE);
}

} // namespace casino
