/*
 * Shows a machine's jackpots one at a time by turning two boxes half round on a timer. Two indexes
 * step together: cycleIndex picks the jackpot and its word, labelIndex the side that carries them.
 * Each step fills the coming side, starts the turn, has a routine swap the visible side midway and
 * renews the timer that update watches.
 */
#include "lobby/options/LobbyOptionButtonMultiProgressiveJXT.h"

#include "core/time/GameTimer.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "slots/display/ProgressiveJackpot.h"

namespace casino {

REGISTER_COMPONENT(LobbyOptionButtonMultiProgressiveJXT, LobbyOptionButtonMultiProgressive);

namespace {

constexpr float HALF_TURN = 180;
// Indexed by cycleIndex, so it needs JACKPOT_COUNT words in the order of progressiveJackpots.
constexpr const char* headerWords[] = {"MEDIUM", "LARGE", "GRAND"};

} // namespace

void LobbyOptionButtonMultiProgressiveJXT::describe(Description<LobbyOptionButtonMultiProgressiveJXT>& type)
{
    type.field("headerLabels", &LobbyOptionButtonMultiProgressiveJXT::headerLabels)
        .field("headerBox", &LobbyOptionButtonMultiProgressiveJXT::headerBox)
        .field("valueBox", &LobbyOptionButtonMultiProgressiveJXT::valueBox);
}

void LobbyOptionButtonMultiProgressiveJXT::setup(Shared<LobbyOption> newOption, int newPage, float width, float height)
{
    LobbyOptionButtonMultiProgressive::setup(newOption, newPage, width, height);
    cycleIndex = 0;
    labelIndex = 0;
    // A reused tile may have been left on its far side, or halfway there.
    Tween::stop(headerBox);
    turnBoxes(0);
    showCurrentSide();
    setLabelCycle(false);
}

void LobbyOptionButtonMultiProgressiveJXT::update()
{
    LobbyOptionButtonMultiProgressive::update();
    // The timer is null until setLabelCycle first finds a jackpot to show.
    if (!cycleTimer || !cycleTimer->isExpired())
        return;
    // With two sides, jackpots 0, 1, 2, 0 land on sides 0, 1, 0, 1. An empty headerLabels would
    // divide by zero here.
    cycleIndex = (cycleIndex + 1) % JACKPOT_COUNT;
    labelIndex = (labelIndex + 1) % headerLabels.count();
    setLabelCycle(true);
}

void LobbyOptionButtonMultiProgressiveJXT::setLabelCycle(bool doAnimation)
{
    if (!game() || cycleIndex >= game()->progressiveJackpots.count())
        return;
    headerLabels[labelIndex]->setText(headerWords[cycleIndex]);
    game()->progressiveJackpots[cycleIndex]->registerLabel(jackpotLabels[labelIndex]);
    if (doAnimation) {
        // Side 1 turns from 0 to 180 and side 0 from -180 to 0; as -180 and 180 are the same pose,
        // the boxes turn on without a jump.
        const float angle = HALF_TURN * labelIndex;
        Tween::value(headerBox, angle - HALF_TURN, angle, {this, &LobbyOptionButtonMultiProgressiveJXT::turnBoxes},
            {.time = ROTATE_TIME, .ease = Ease::Linear});
        startRoutine(setActiveAfterHalfRotate());
    }
    // Counts from the start of the turn, so a side rests for about 2 - 0.35 = 1.65 seconds.
    cycleTimer = makeShared<GameTimer>(CYCLE_TIME);
}

Routine LobbyOptionButtonMultiProgressiveJXT::setActiveAfterHalfRotate()
{
    // After 0.175 seconds the linear turn has reached 90 degrees; another ease would move that
    // moment.
    co_yield WaitSeconds(ROTATE_TIME / 2);
    showCurrentSide();
}

// Loops over headerLabels, so jackpotLabels must be at least as long.
void LobbyOptionButtonMultiProgressiveJXT::showCurrentSide()
{
    for (int side = 0; side < headerLabels.count(); ++side) {
        headerLabels[side]->sceneObject()->setActive(side == labelIndex);
        jackpotLabels[side]->sceneObject()->setActive(side == labelIndex);
    }
}

void LobbyOptionButtonMultiProgressiveJXT::turnBoxes(float angle)
{
    headerBox->transform()->setLocalEulerAngles({angle, 0, 0});
    valueBox->transform()->setLocalEulerAngles({angle, 0, 0});
}

} // namespace casino
