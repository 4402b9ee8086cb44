#include "games/calvenne01/Calvenne01Pickem.h"
#include "core/json/JSON.h"
#include "core/scene/CommonTransform.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The photo shoot played on a deal of the test's own: the wall's sixteen photos hide the picks, then the reveals.
class Calvenne01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("calvenne01");
    }

    void deal(const std::string& picks, const std::string& reveals)
    {
        std::string cards;
        std::string groups;
        for (int i = 1; i <= 5; ++i) {
            const std::string code = "group_M" + std::to_string(i);
            const std::string card = R"({"id": ")" + code + R"(", "group_code": ")" + code + R"(", "credits": )"
                + std::to_string(100 * (6 - i)) + "}";
            cards += (i > 1 ? ", " : "") + card;
            groups += std::string(i > 1 ? ", " : "") + R"({"group_code": ")" + code + R"(", "credits": )"
                + std::to_string(100 * (6 - i)) + R"(, "cards": [)" + card + "]}";
        }
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "cv", "cards": [)" + cards
                + R"(], "groups": [)" + groups + "]}]})")});
        dealInto<Calvenne01Pickem>("machines/calvenne01/photos", "cv", picks, reveals);
    }

    Ref<SceneObject> photo(int index) const { return screen->find("Screen/Stage/Wall/Photo" + std::to_string(index)); }
    std::string prizeOf(int row) const
    {
        return screen->find("Screen/Stage/Prizes/M" + std::to_string(row) + "/Prize")->component<Label>()->text();
    }
};

TEST_F(Calvenne01PickemTest, TheFirstFullSetEndsThePicksAndItsPrizeReplacesThePayout)
{
    deal(R"("group_M2", "group_M1", "group_M1", "group_M2")",
        R"("group_M1", "group_M3", "group_M4", "group_M5", "group_M3", "group_M4", "group_M5", "group_M2",
            "group_M3", "group_M4", "group_M5", "group_M1")");
    EXPECT_EQ(prizeOf(1), CreditsEconomy::convertCredits(CorePickData::scaledToWager(500)));
    EXPECT_EQ(prizeOf(5), CreditsEconomy::convertCredits(CorePickData::scaledToWager(100)));
    presenter->currentPayout = 7;
    for (int pick = 0; pick < 4; ++pick) {
        waitFor("the wall to take a pick", [&] { return hasEnded() || canTap(photo(pick)); });
        tap(photo(pick));
        seconds(2.5);
        if (pick == 2)
            EXPECT_EQ(presenter->currentPayout, 7) << "Two engines of three pay nothing yet.";
    }
    // Two anchors fill their row before the engines' third: the anchor's prize alone is paid.
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(400));
    const Ref<Sprite> missed = photo(4)->find("Revealed_M1")->component<Sprite>();
    EXPECT_EQ(missed->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    screenshot("calvenne01_set.png");
}

TEST_F(Calvenne01PickemTest, EveryPrizeEndsInsideThePlatesRimAtAHighBet)
{
    // The engines' row holds three gems, so its figure, the longest, starts furthest right: 27,500,000 at this bet.
    BonusGameManager::instance()->currentMultiplier = 55000;
    deal(R"("group_M2", "group_M1", "group_M1", "group_M2")", R"("group_M1", "group_M3")");
    seconds(1);
    // Where a widget's printed box ends on the right, in the world: both stand on their middles.
    const auto rightEdge = [](Widget& widget) {
        const Ref<Transform> place = widget.transform();
        return place->position().x + widget.relativeSize().x * CommonTransform::getWorldScale(place).x / 2;
    };
    const Ref<Sprite> plate = screen->find("Screen/Stage/Prizes/Plate")->component<Sprite>();
    ASSERT_TRUE(plate);
    const float plateWidth = plate->relativeSize().x * CommonTransform::getWorldScale(plate->transform()).x;
    for (int row = 1; row <= 5; ++row) {
        const Ref<Label> prize =
            screen->find("Screen/Stage/Prizes/M" + std::to_string(row) + "/Prize")->component<Label>();
        // The rim takes the plate's outer few hundredths: a figure reaching into them reads as run over the frame.
        EXPECT_LT(rightEdge(*prize), rightEdge(*plate) - 0.04f * plateWidth) << prize->text() << " on row " << row;
    }
}

} // namespace
} // namespace casino
