/*
 * Checks the VIP ladder: how its rows are read, how progress between two levels is counted, and
 * how levels are tied to games, purchases and the badge. The first tests run on small ladders
 * written in JSON, and the later ones start the game and go through the lobby, a purchase and a
 * restart. The ladder, the list of games and the live data are static, so a test that needs
 * certain rows replaces the whole ladder before it looks anything up.
 */
#include "store/vip/VIPLevel.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "platform/device/StoreBilling.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "server/actions/NetworkAction.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPNewIcon.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using VIPLevelTest = SceneTest;

// Clears the ladder before filling it, so that no row of an earlier one can be found. The rows are
// wrapped in an object because the array is then fetched from it by key.
void fillLadder(std::string_view rows)
{
    VIPLevel::resetStaticClassData();
    VIPLevel::populateAll(JSON::parse(std::string(R"({"rows": )") + std::string(rows) + "}")->getJsonArray("rows"));
}

// The one rule for every bar and percent of the VIP standing: held between empty and full, rounded down, and a span of
// no points counts as full rather than dividing by zero.
TEST_F(VIPLevelTest, ProgressTowardTheNextLevelStaysBetweenNoneAndAll)
{
    fillLadder(R"([{"level_number": 1, "vip_points_required": 150}, {"level_number": 2, "vip_points_required": 1000},
        {"level_number": 3, "vip_points_required": 1000}, {"level_number": 4, "vip_points_required": 1100}])");
    struct Case {
        int from;
        int to;
        int64_t points;
        int percent;
    };
    // From 150 to 1000 the span is 850 points: 396 points are 246 into it, or 28.9 percent, which
    // gives 28, and 999 gives 99 rather than 100. Levels 2 and 3 both need 1000, so even 0 points
    // count as full there. The last case is 29 points of 100, where 0.29 times 100 in floating
    // point falls just below 29 and plain truncation would give 28.
    for (const Case& c :
        {Case{1, 2, 150, 0}, Case{1, 2, 575, 50}, Case{1, 2, 396, 28}, Case{1, 2, 999, 99}, Case{1, 2, 1000, 100},
            Case{1, 2, 5000, 100}, Case{1, 2, 0, 0}, Case{2, 3, 1000, 100}, Case{2, 3, 0, 100}, Case{3, 4, 1029, 29}}) {
        const Shared<VIPLevel> from = VIPLevel::find(c.from);
        const Shared<VIPLevel> to = VIPLevel::find(c.to);
        EXPECT_EQ(VIPLevel::progressPercent(*from, *to, c.points), c.percent) << c.from << " " << c.points;
        const double fraction = VIPLevel::progressFraction(*from, *to, c.points);
        EXPECT_GE(fraction, 0);
        EXPECT_LE(fraction, 1);
    }
}

TEST_F(VIPLevelTest, FindsOnlyTheRowsOfTheLadderWithTheirPerks)
{
    // The same key stands on rows 2 and 3, but its prefix carries the number 2. It is cut down to
    // "gold" on row 2 and stays whole on row 3.
    fillLadder(R"([
        {"key_name": "vip_new_2_gold", "level_number": 2, "name": "Gold", "purchase_bonus_pct": 20},
        {"key_name": "vip_new_2_gold", "level_number": 3},
        {"level_number": 4}, {"level_number": 8}, {"level_number": 9},
        {"key_name": "first_ten", "level_number": 10}, {"key_name": "second_ten", "level_number": 10}])");

    // These numbers lie below the ladder, in its gaps and above it. A missing row gives a null
    // level, not the nearest one.
    for (int missing : {-1, 0, 1, 5, 11})
        EXPECT_FALSE(VIPLevel::find(missing)) << missing;
    EXPECT_EQ(VIPLevel::find(2)->trackingName, "gold");
    EXPECT_EQ(VIPLevel::find(2)->purchaseBonusPct, 20);
    EXPECT_EQ(VIPLevel::find(3)->trackingName, "vip_new_2_gold");
    // Rows 4 and 8 have both perks, while 3 and 9, just outside them, have neither.
    for (const auto [number, perks] : {std::pair{3, false}, {4, true}, {8, true}, {9, false}}) {
        EXPECT_EQ(VIPLevel::find(number)->dedicatedAccountManager, perks) << number;
        EXPECT_EQ(VIPLevel::find(number)->invitationToSpecialEvents, perks) << number;
    }
    // Two rows carry the number 10, and the later one replaces the earlier.
    EXPECT_EQ(VIPLevel::find(10)->keyName, "second_ten");
    EXPECT_EQ(VIPLevel::earlyAccessMinLevel, VIPLevel::find(4));

    // The reset must drop the early-access level together with the rows, or it would still point
    // into the old ladder.
    VIPLevel::resetStaticClassData();
    EXPECT_FALSE(VIPLevel::find(2));
    EXPECT_FALSE(VIPLevel::earlyAccessMinLevel);
}

TEST_F(VIPLevelTest, TheDisplayedMaximumFallsBackToTheHighestRow)
{
    fillLadder(R"([{"level_number": 3}, {"level_number": 7}, {"level_number": 5}])");
    // The live data's 5 wins although the ladder goes up to 7.
    Data::liveData = makeShared<LiveData>(JSON::parse(R"({"VIP_MAX_DISPLAYED_LEVEL": 5})"));
    VIPLevel::setMaxLevel();
    EXPECT_EQ(VIPLevel::maxLevel, VIPLevel::find(5));

    // Without the key the maximum is row 0, which this ladder lacks.
    Data::liveData = makeShared<LiveData>(JSON::parse("{}"));
    // The error is announced before the call that logs it.
    expectError("VIPLevel -- setMaxLevel -- the live data key for max vip level is 0, but that doesn't exist on the "
                "client, finding fallback value from existing data.");
    VIPLevel::setMaxLevel();
    // The fallback goes by level number and not by position: 7 is chosen although 5 is the last
    // row.
    EXPECT_EQ(VIPLevel::maxLevel, VIPLevel::find(7));
    // The live data is global, so it is cleared for whatever runs next.
    Data::liveData = nullptr;
}

using VIPLadderGameTest = GameTest;

TEST_F(VIPLadderGameTest, LevelsUnlockTheirGamesAndListThemAfterTheEarlyAccessEntry)
{
    startToLobby();
    const List<Shared<LobbyGame>> games = LobbyGame::getAll();
    ASSERT_GE(games.count(), 3);
    // The start has already tied games to levels. Those ties are cut, so that the ones checked
    // below can come from this ladder alone.
    for (const Shared<LobbyGame>& game : games)
        game->vipLevel = nullptr;
    // Split at the commas this gives four entries: a game with spaces around its key, an unknown
    // key, an empty one and another game. The spaces are trimmed and the two useless entries
    // skipped, which leaves 2 games.
    const std::string keys = " " + games[0]->keyName + " , nothing_like_it,, " + games[2]->keyName + " ";
    fillLadder(R"([{"level_number": 1, "unlock_game_keys": ")" + keys + R"("}, {"level_number": 2,
        "unlock_game_keys": ")"
        + games[2]->keyName + R"("}])");

    const Shared<VIPLevel> first = VIPLevel::find(1);
    ASSERT_EQ(first->games.count(), 2);
    EXPECT_EQ(first->games[0], games[0]);
    EXPECT_EQ(first->games[1], games[2]);
    EXPECT_EQ(games[0]->vipLevel, first);
    // A game that two levels list belongs to the later one.
    EXPECT_EQ(games[2]->vipLevel, VIPLevel::find(2));

    LobbyGame::vipEarlyAccessGame = nullptr;
    LoLa::earlyAccessGameKey.clear();
    VIPLevel::defineAvailableGames();
    // The four entries are the early-access place, two games of level 1 and one of level 2. The
    // place stays at the front, empty, when there is no such game, and the game that both levels
    // list appears twice.
    ASSERT_EQ(VIPLevel::allGames.count(), 4);
    EXPECT_FALSE(VIPLevel::allGames[0]);
    EXPECT_EQ(VIPLevel::allGames[3], games[2]);
}

TEST_F(VIPLadderGameTest, APurchasesPointsRaiseTheLevelThatTheBadgeAndTheStatusShow)
{
    startToLobby();
    closeDialogs();
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The icon is looked up anew at each call, since the restart below builds the lobby again and
    // an icon kept from before would be the old one.
    const auto badge = [] { return find("Bottom/Bar/VIP/Icon")->component<VIPNewIcon>(); };
    EXPECT_EQ(player->vipNewLevel, 0);
    EXPECT_EQ(badge()->levelIcon->spriteName(), "VIP Icon 0");
    EXPECT_FALSE(LinkedVipProgram::shouldSurfaceBranding());
    EXPECT_FALSE(LinkedVipProgram::isEligible());

    // A package of 5 dollars brings 500 points, which passes the 150 of the second level.
    platform::StoreBilling::current().asksPlayer = false;
    PurchasablePackage::find("coins_5")->makePurchase();
    waitForDialog("buy_credits_confirm");
    waitFor("the level-up", [player] { return player->vipNewLevel == 1; });

    // The purchase has raised the level already. Asking for the status as well shows that the
    // server's answer carries the same 500 points and leaves the level at 1.
    NetworkAction::getVipStatus();
    waitFor("the VIP status", [] { return LinkedVipProgram::accountPoints == 500; });
    EXPECT_EQ(LinkedVipProgram::accountLevel, 1);
    EXPECT_EQ(player->vipPoints, 500);
    EXPECT_EQ(player->vipNewLevel, 1);
    EXPECT_EQ(LinkedVipProgram::networkLevel, 0);

    // After a restart the level has to come from what the server kept, not from the client's
    // memory.
    restart();
    EXPECT_EQ(SlotsPlayer::instance()->vipNewLevel, 1);
    EXPECT_EQ(badge()->levelIcon->spriteName(), "VIP Icon 1");
    screenshot("vip_badge_level_1.png");
}

TEST_F(VIPLadderGameTest, TheBadgeNamesItsArtAndTintsItsGlowByLevel)
{
    startToLobby();
    fillLadder(R"([{"level_number": 7, "name": "Ruby", "purchase_bonus_pct": 50}, {"level_number": 12},
        {"level_number": 0, "name": "Bronze"}])");
    const Ref<SceneObject> badge = instantiate(Templates::load("kit/vip_badge"));
    const Ref<VIPNewIcon> icon = badge->component<VIPNewIcon>();

    // The flags and the label's format are set before the level, since it is the call to setLevel
    // that turns them into a sprite name and texts.
    icon->isSmall = true;
    icon->purchasePercentLabelFormat = VIPNewIcon::PurchasePercentLabelFormat::PLUS_MORE_CREDITS;
    icon->setLevel(7);
    EXPECT_EQ(icon->levelIcon->spriteName(), "VIP Card Icon Small 7");
    EXPECT_EQ(icon->gemGlow->color(), Color(1, 1, 0.4f, 1));
    EXPECT_EQ(icon->levelNameSdfText->text(), "RUBY");
    EXPECT_TRUE(icon->purchasePercentLabel->sceneObject()->isActiveSelf());
    EXPECT_EQ(icon->purchasePercentLabel->text(), "+50% MORE COINS");

    icon->isCard = false;
    // Row 12 exists but has no art: the sprite name is set all the same and an error is logged.
    // The glow turns fully transparent, and with no purchase bonus in the row the percent label is
    // hidden.
    expectError("There is no image \"VIP Icon 12\"");
    icon->setLevel(12);
    EXPECT_EQ(icon->levelIcon->spriteName(), "VIP Icon 12");
    EXPECT_EQ(icon->gemGlow->color(), Color(0, 0, 0, 0));
    EXPECT_FALSE(icon->purchasePercentLabel->sceneObject()->isActiveSelf());

    // A number that the ladder lacks leaves the badge as it was.
    icon->setLevel(5);
    EXPECT_EQ(icon->levelIcon->spriteName(), "VIP Icon 12");

    icon->isCard = true;
    icon->isSmall = false;
    // Level 0 is a real row here, so it must be drawn like the others and not be taken for a
    // missing level.
    icon->setLevel(0);
    EXPECT_EQ(icon->levelIcon->spriteName(), "VIP Card Icon 0");
    EXPECT_EQ(icon->gemGlow->color(), Color(0, 0, 1, 1));
}

} // namespace
} // namespace casino
