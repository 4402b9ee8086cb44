#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/data/Data.h"
#include "games/wow04/Wow04BonusWheel.h"
#include "games/wow04/Wow04FreeSpins.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "slots/engine/SlotEngine.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// The double wheel machine: a pick that lights pins on two wheels, and free spins under progressive jackpots.
class DoubleWheelPlayTest : public MachineVisitTest {
public:
    static Held<Wow04BonusWheel> wheel() { return ChallengeGame::instance().as<Wow04BonusWheel>(); }
    static int timesPlayed(const std::string& key)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), key));
    }

    /// Forces the wheel and picks a ticket.
    void pickATicket(int ticket = 2)
    {
        enter("wow04");
        server.force("wow04", "wow04_wheel");
        tap("Go/Spin");
        waitFor("the double wheel", [] { return wheel() && wheel()->state() == Wow04BonusWheel::bonusStates::GAME_BEGIN; });
        seconds(0.5);
        tap("Choice" + std::to_string(ticket));
    }
};

TEST_F(DoubleWheelPlayTest, AButtonSpinStopsEachLitWheelOnItsSliceAndPaysWhatTheServerPaid)
{
    pickATicket();
    waitFor("the spin", [] { return wheel()->state() == Wow04BonusWheel::bonusStates::PICK_MADE_READY_TO_SPIN; });
    screenshotBothShapes("wow04_double_wheel_ready");
    tap("Spin Frame/Spin");
    waitFor("the end", [] { return !wheel() || wheel()->state() == Wow04BonusWheel::bonusStates::WHEEL_FINISHED_SPINNING; });
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
