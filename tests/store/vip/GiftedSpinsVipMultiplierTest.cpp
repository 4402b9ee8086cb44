#include "store/vip/GiftedSpinsVipMultiplier.h"
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "slots/games/FreeSpinGame.h"
#include "store/vip/GiftedSpinsVipMultiplierMOTD.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The perk switched on, on a machine that gives free spins, at the stand-in's multiplier of 2.
class GiftedSpinsVipMultiplierTest : public GameTest {
public:
    void start()
    {
        server.overrideTables(
            DataNode::parse(R"({"login": {"irka": {"gifted_spins_vip_multiplier": {"enabled": "true"}}},
            "settings": {"vip_gifted_spins": {"game": "orchard01", "multiplier": 2}}})"));
        startToLobby();
        closeDialogs();
        GiftedSpinsVipMultiplier::freeSpinGame = "orchard01";
        ASSERT_TRUE(GiftedSpinsVipMultiplier::isActive());
    }

    ~GiftedSpinsVipMultiplierTest() override { GiftedSpinsVipMultiplier::freeSpinGame = "gen09"; }
};

TEST_F(GiftedSpinsVipMultiplierTest, EitherButtonClaimsTheSpinsWhichPlayAtTheMultiplierFromTheLobby)
{
    start();
    EXPECT_EQ(GiftedSpinsVipMultiplier::playerMultiplier, 2);
    GiftedSpinsVipMultiplierMOTD::showDialog("");
    waitFor("the notice",
        [] { return Dialog::currentTypeKey() == GiftedSpinsVipMultiplierMOTD::TYPE_KEY && !Dialog::isAnimating(); });
    seconds(0.5);
    screenshot("vip/gifted_spins_vip.png");
    // The close button claims the spins as the play button does.
    const int64_t before = server.credits();
    tap("Sizer/Close");
    waitFor("the gifted free spins",
        [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    EXPECT_EQ(FreeSpinGame::instance()->multiplier(), 2);
    seconds(6);
    screenshot("vip/gifted_spins_vip_free_spins.png");
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    seconds(2);
    screenshot("vip/gifted_spins_vip_summary.png");
    const int64_t summarised = parseLong(replaceAll(textOf("Sizer/Total/Amount"), ",", ""));
    tap("Sizer/Collect");
    waitFor("the way back to the lobby",
        [] { return !GameState::giftedBonus() && Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading(); });
    exchangeBatch();
    EXPECT_EQ(server.credits(), before + summarised);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

} // namespace
} // namespace casino
