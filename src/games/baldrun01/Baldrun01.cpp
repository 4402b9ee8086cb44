/*
 * Plays the way into the bonus as one sequence. The spin panel and the wings move over the same
 * slide time while the reels' animation plays, the base class then enters the bonus, and a frame
 * later the panel and wings are put back.
 */
#include "games/baldrun01/Baldrun01.h"

#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/SpinPanel.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(Baldrun01, TumbleSlotBaseGame);

void Baldrun01::describe(Description<Baldrun01>& type)
{
    type.field("reelsOutAnimation", &Baldrun01::reelsOutAnimation);
}

void Baldrun01::goIntoBonus()
{
    RoutineRunner::instance()->StartCoroutine(goIntoBonusRoutine());
}

float Baldrun01::spinPanelSlideTime() const
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    const Ref<Transform> wings = panel ? panel->wingsBackground() : nullptr;
    if (!wings)
        return SPIN_PANEL_SLIDE_TIME;
    // Wings 1200 high on a screen of 1600 give 0.5 * 1200 / 1600, or 0.375 seconds.
    return SPIN_PANEL_SLIDE_TIME * wings->localScale().y / WidgetExt::effectiveScreenHeight();
}

Routine Baldrun01::goIntoBonusRoutine()
{
    using Wings = ReelGameBackground::WingTypeOverrideEnum;
    if (const Held<SpinPanel> panel = SpinPanel::instance()) {
        const float slideTime = spinPanelSlideTime();
        StartCoroutine(panel->slideSpinPanelOut(
            SpinPanel::Type::NORMAL, SpinPanel::SpinPanelSlideOutDirEnum::Down, slideTime, false));
        if (reelGameBackground)
            StartCoroutine(reelGameBackground->tweenWingsTo(Wings::Fullscreen, slideTime, Ease::Linear));
    }
    // Only this animation is waited for. The slides above run beside it, and the bonus is not
    // entered until it ends.
    co_yield StartCoroutine(AnimationListController::playAnimationInformation(reelsOutAnimation, true));

    SlotBaseGame::goIntoBonus();
    co_yield nextFrame;

    // The panel is looked up afresh, because it may have gone during the waits.
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->restoreSpinPanelPosition(SpinPanel::Type::NORMAL);
    if (reelGameBackground)
        StartCoroutine(reelGameBackground->tweenWingsTo(Wings::Basegame, 0, Ease::Linear));
}

} // namespace casino
