#include "games/gen11/Gen11Portal.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePortalTest.h"

namespace casino {
namespace {

/// The temple's pick portal, reached from a spin that wins it.
class Gen11PortalTest : public MachinePortalTest {
public:
    void enterPortal(const std::string& bonus)
    {
        openToPlay("gen11");
        server.force("gen11", bonus);
        tap("Go/Spin");
        waitFor("the portal", [] { return static_cast<bool>(ChallengeGame::instance().as<Gen11Portal>()); }, 30);
        seconds(3);
    }

    static std::string amountOn(int button)
    {
        const Ref<SceneObject> amount = find("Buttons/Button" + std::to_string(button) + "/Faces/Credits/Amount");
        return amount ? amount->component<Label>()->text() : "";
    }
};

/// The prize is written one digit a line, without grouping, on the key picked and on any key that shows credits
/// that were not picked.
TEST_F(Gen11PortalTest, ACreditPrizeStandsOneDigitALineOnThePickedKey)
{
    enterPortal("gen11_credit_bonus");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tap("Buttons/Button1");
    waitFor("the prize", [] { return !amountOn(1).empty(); }, 5);
    const std::string shown = amountOn(1);
    std::string digits;
    for (const char c : shown) {
        if (c != '\n')
            digits += c;
    }
    EXPECT_EQ(shown.size(), 2 * digits.size() - 1) << shown;
    EXPECT_EQ(digits, std::to_string(SlotBaseGame::instance()->getCreditBonusValue()));
    seconds(2);
    screenshot("gen11_portal_credits.png");
    finish();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount - before, std::stoll(digits));
}

} // namespace
} // namespace casino
