/*
 * Spins the compass wheel by its button and checks that it rests on the dealt slice and pays that
 * slice's credits. Each deal fills the pay table, stores the outcome under PORTAL and only then
 * opens the scene, so the game starts with both in place. Slices are counted from 0 and win ids
 * from 1, which is why deal adds one to both.
 */
#include "games/wow02/WoW02_BonusWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/ChallengeTest.h"

#include <cmath>

namespace casino {
namespace {

/// The compass wheel on a deal of the test's own: ten slices with ids 1 to 10, of which slice 4 pays nothing.
class WoW02_BonusWheelTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("wow02");
    }

    // Takes the slice's index and not its id: slice 9, with id 10, pays 1,000, and slice 4, with
    // id 5, pays nothing.
    static int64_t creditsOf(int slice) { return slice == 4 ? 0 : (slice + 1) * 100; }

    void deal(int stopSlice)
    {
        std::string wins;
        for (int slice = 0; slice < 10; ++slice)
            wins += (slice ? ", " : "") + std::string(R"({"id": )") + std::to_string(slice + 1) + R"(, "credits": )"
                + std::to_string(creditsOf(slice)) + "}";
        BonusGamePaytable::populateAll({JSON::parse(
            R"({"key_name": "wheel", "pay_tables": [{"key_name": "cw", "rounds": [{"wins": [)" + wins + "]}]}]}")});
        BonusGameManager::instance()->outcomes.clear();
        BonusGameManager::instance()->outcomes[BonusGameType::PORTAL] = makeShared<WheelOutcome>(
            makeShared<SlotOutcome>(JSON::parse(
                R"({"outcome_type": "bonus_game", "bonus_game": "wow02_wheel", "bonus_game_pay_table": "cw", "outcomes": [{"outcome_type": "wheel", "win_id": )"
                + std::to_string(stopSlice + 1) + "}]}")),
            false, 0, false);
        const Ref<SceneObject> scene = instantiate(Templates::load("machines/wow02/wheel"));
        // Read before open starts the game, so it holds the scene's own text to compare with
        // later.
        blankLabelBefore = blankLabel(scene)->text();
        open<WoW02_BonusWheel>(scene);
        game = screen->componentInChildren<WoW02_BonusWheel>();
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    static Ref<Label> blankLabel(const Ref<SceneObject>& scene)
    {
        return scene->find("Screen/Camera/Stage/Wheel/Slice4/Prize")->component<Label>();
    }
    float wheelAngle() const
    {
        // Adding two turns before the remainder brings a negative angle into 0 to 360: -36 becomes
        // 684 and then 324.
        return std::fmod(stage()->find("Wheel")->transform()->localEulerAngles().z + 720, 360.0f);
    }

    Ref<WoW02_BonusWheel> game;
    std::string blankLabelBefore;
};

TEST_F(WoW02_BonusWheelTest, AButtonSpinRestsOnTheServersSliceAndThePlainEndPaysIt)
{
    // Ten slices stand 36 degrees apart, so slice 9 rests at 9 * 36 = 324.
    for (const auto& [slice, degrees] : {std::pair{0, 0.0f}, {9, 324.0f}}) {
        SCOPED_TRACE(slice);
        deal(slice);
        EXPECT_FLOAT_EQ(game->restingAngle, degrees);
        EXPECT_EQ(blankLabel(screen)->text(), blankLabelBefore) << "a slice without credits keeps its own label";
        game->clickSpinButton();
        waitFor("the end", [&] { return !presenter->isGameActive; }, 60);
        // std::remainder measures the shorter way round, so 359.995 against 0 is off by 0.005 and
        // not by nearly a full turn.
        EXPECT_NEAR(std::remainder(wheelAngle() - degrees, 360.0f), 0, 0.01f);
        EXPECT_EQ(presenter->currentPayout, creditsOf(slice));
        // The next pass builds a screen of its own, so this one is removed first and given a frame
        // to go.
        destroy(screen);
        frames(1);
    }
}

} // namespace
} // namespace casino
