/*
 * Checks the gifted spins perk from the notice to the credited win, and separately the badge that
 * advertises it. The fixture overrides the login data before the start, then points the perk at a
 * machine that gives free spins. The first test follows one claim through the free spin game, the
 * summary and the return to the lobby, comparing the summary's total with the server's and the
 * client's credits. The second loads the badge bundle and checks where it is attached.
 */
#include "store/vip/GiftedSpinsVipMultiplier.h"
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/summary/BonusSummary.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/friends/MFSDialog.h"
#include "media/bundles/AssetBundleManager.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "slots/games/FreeSpinGame.h"
#include "store/vip/GiftedSpinsVipMultiplierMOTD.h"
#include "tests/support/GameTest.h"
#include "ui/WidgetExt.h"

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
        // Set after the login, and before isActive() is asked, so that the perk's machine agrees
        // with the one in the served settings.
        GiftedSpinsVipMultiplier::freeSpinGame = "orchard01";
        ASSERT_TRUE(GiftedSpinsVipMultiplier::isActive());
    }

    // The machine's key is static and outlives the fixture, so it is put back for the tests that
    // follow.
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
    // The whole round of free spins has to play out first, hence the long limit of 300.
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    seconds(2);
    screenshot("vip/gifted_spins_vip_summary.png");
    // The spins were played at the multiplier, so the summary names it, though the win already holds it.
    const List<Ref<BonusSummary>> summaries = Scenes::findComponents<BonusSummary>();
    ASSERT_EQ(summaries.count(), 1);
    EXPECT_EQ(summaries.front()->multiplierAmount->text(), "2X");
    // The amount is shown with thousands separators, so a text such as "12,500" has to become
    // 12500 before it can be added.
    const int64_t summarised = parseLong(replaceAll(textOf("Sizer/Total/Amount"), ",", ""));
    tap("Sizer/Collect");
    // The gifted bonus must be over, the lobby scene current and the loading finished; any one of
    // these alone may hold while the change of scene is still under way.
    waitFor("the way back to the lobby",
        [] { return !GameState::giftedBonus() && Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading(); });
    // Lets the client and the server exchange what is outstanding before their credits are
    // compared.
    exchangeBatch();
    // The total is added as it stands. Multiplying it by 2 again would count the multiplier twice,
    // since the win already holds it.
    EXPECT_EQ(server.credits(), before + summarised);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(GiftedSpinsVipMultiplierTest, TheBadgeOfTheMultiplierLoadsUnderItsAnchorAndShows)
{
    start();
    // The anchor starts inactive, so finding it active later shows that the load callback switched
    // it on.
    const Ref<SceneObject> anchor = spawnJson(R"({"name": "Badge Anchor", "active": false})");
    WidgetExt::attachToAnchor(anchor, WidgetExt::SceneAnchor::CENTER);
    AssetBundleManager::load(
        GiftedSpinsVipMultiplier::BADGE_TEMPLATE_PATH, MFSDialog::badgeLoadCallbackSuccess,
        [](std::string path, Shared<Dict>) { ADD_FAILURE() << "The badge did not load from " << path; },
        Dict::create(D::DATA, anchor));
    // Exactly one child means that the badge was attached once.
    waitFor("the badge", [&] { return anchor->isActiveSelf() && anchor->transform()->childCount() == 1; });
    const Ref<SceneObject> badge = anchor->transform()->child(0)->sceneObject();
    EXPECT_TRUE(badge->isActive());
    EXPECT_EQ(badge->transform()->localScale(), Vec3::one());
    EXPECT_TRUE(showsText("VIP BONUS"));
    seconds(0.5);
    screenshot("vip/gifted_spins_vip_badge.png");
}

} // namespace
} // namespace casino
