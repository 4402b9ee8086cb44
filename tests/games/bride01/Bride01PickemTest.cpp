/*
 * Plays the bridal pick'em of bride01 on dealt outcomes and checks its brides, stars, trays,
 * voices and jackpot. SetUp opens the machine; a test then calls deal, which builds the pay
 * tables, opens the bonus and keeps its component in game for the helpers to poll. Play goes from
 * openStall to pick, and a save leads through lift and back to the gowns. Both pick and lift wait
 * until the game takes input at their own stage, because a tap sent earlier would not count as the
 * next dealt pick.
 */
#include "games/bride01/Bride01Pickem.h"
#include "app/GameState.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The bridal shop on a deal of the test's own: the wheel names the bride's rack of gowns.
class Bride01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("bride01");
    }

    // Picks are written as comma-separated JSON objects without the enclosing list, in the order
    // in which the gowns will be tapped. Which gown is tapped does not matter: the first tap gets
    // the first object.
    void deal(const std::string& bride, const std::string& picks, const std::string& reveals = "")
    {
        // A table of its own for each deal, since the first of a name is the one found.
        const std::string wheel = "stalls_" + bride;
        // The wheel has a single win, whose bonus_game is the bride's own key, so it can lead
        // nowhere else. Its credits are 0, which leaves the payout checks with the gowns, the
        // trays and the jackpot.
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": ")" + wheel
                 + R"(", "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": ")" + bride + R"("}]}]}]})"),
                JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "gowns",
                "groups": [{"group_code": "JACKPOT"}, {"group_code": "SAVE"}]}]})")});
        dealWheelWithPickemInto<Bride01Pickem>("machines/bride01/challenge", wheel, 1, bride, "gowns", picks, reveals);
        game = screen->component<Bride01Pickem>();
    }

    Ref<SceneObject> stall(int index) const
    {
        return screen->find("Screen/Stage/Stalls/Stall" + std::to_string(index));
    }
    Ref<SceneObject> dress(int index) const
    {
        return screen->find("Screen/Stage/Dresses/Rack/Dress" + std::to_string(index));
    }
    Ref<SceneObject> tray(int index) const { return screen->find("Screen/Stage/Trays/Tray" + std::to_string(index)); }
    bool heads(const std::string& stage) const { return screen->find("Screen/Stage/" + stage + "/Hint")->isActive(); }
    static bool shows(const Ref<SceneObject>& object, const std::string& part)
    {
        return object->find(part)->isActiveSelf();
    }
    // Gives the number of stars, not the index of the set: Set1 showing returns 2. 0 means that no
    // set shows.
    static int starsShown(const Ref<SceneObject>& stall)
    {
        for (int set = 0; set < 5; ++set) {
            if (shows(stall, "Stars/Set" + std::to_string(set)))
                return set + 1;
        }
        return 0;
    }
    // Gives the index of the first face that shows, the same index that CHARACTER_STAR_NUMBERS
    // takes. Since 0 is a bride, no face at all is -1.
    static int brideShown(const Ref<SceneObject>& stall)
    {
        for (int bride = 0; bride < 5; ++bride) {
            if (shows(stall, "Face" + std::to_string(bride)))
                return bride;
        }
        return -1;
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    // Taps without waiting first, so it belongs right after deal; it returns once a gown can be
    // picked.
    void openStall(int index)
    {
        tap(stall(index));
        waitFor("the gowns", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::ITEM_STAGE; });
    }
    void pick(int index)
    {
        waitFor("the next gown", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::ITEM_STAGE; });
        tap(dress(index));
    }
    void lift(int index)
    {
        waitFor("the trays", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::TRAY_STAGE; });
        tap(tray(index));
    }

    Ref<Bride01Pickem> game;
};

// gameCharacter is an index and not a number of stars: index 1 has three stars and index 2 has
// two.
TEST_F(Bride01PickemTest, TheBridesAreFoundByTheirWordsAndShowOneThreeTwoFourAndFiveStars)
{
    const struct {
        const char* name;
        int bride;
    } cases[] = {{"bride01_becca_pickem", 0}, {"bride01_megan_pickem", 2}, {"bride01_lilian_pickem", 3},
        {"bride01_helen_and_annie_pickem", 1}};
    for (const auto& [name, bride] : cases) {
        deal(name, R"({"id": "c1", "credits": 100})");
        EXPECT_EQ(game->gameCharacter, bride) << name;
        // The old screen goes, and a frame passes, before the next deal puts up another.
        destroy(screen);
        frames(1);
    }
    deal("bride01_megan_pickem", R"({"id": "c1", "credits": 100})");
    openStall(0);
    EXPECT_EQ(brideShown(stall(0)), 2);
    EXPECT_EQ(starsShown(stall(0)), 2) << "the third bride shows two stars";
    // The test does not fix which bride stands in which other stall, so each is judged by the face
    // it shows: face 1 must come with three stars.
    for (int i = 1; i < 5; ++i) {
        const int other = brideShown(stall(i));
        EXPECT_EQ(starsShown(stall(i)), game->CHARACTER_STAR_NUMBERS[other]) << i;
    }
    EXPECT_EQ(game->CHARACTER_STAR_NUMBERS, (List<int>{1, 3, 2, 4, 5}));
    EXPECT_TRUE(shows(screen->find("Screen/Stage/Dresses/Brides"), "Bride2"));
}

TEST_F(Bride01PickemTest, AnRsvpPaysTheSaveAndRaisesTheJackpotThatAGownThenPaysWithTheVoiceOnEverySecondPick)
{
    deal("bride01_annie_pickem",
        R"({"id": "c1", "credits": 100},
           {"group_code": "SAVE", "credits": 400, "jackpot_increase": 1500,
            "reveals": [{"group_code": "SAVE", "game_over": true}, {"group_code": "SAVE", "game_over": true}]},
           {"group_code": "JACKPOT", "credits": 1000})");
    openStall(3);
    const int64_t starting = game->currentJackpotAmount;
    EXPECT_GT(starting, 0);
    // Taken before the first gown, so that the check below measures only what the two picks add.
    const int voices = timesHeard(Bride01Pickem::EVERY_OTHER_DRESS_PICK_VO);
    const Ref<SceneObject> jackpot = screen->find("Screen/Stage/Dresses/Jackpot/Amount");
    // The size before the raise is the yardstick for the pulse checked at the end.
    const Vec3 jackpotSize = jackpot->transform()->localScale();
    pick(0);
    pick(1);
    waitFor("the trays", [&] { return game->gameStage == TrayPickemGame::TRAY_STAGE; });
    EXPECT_EQ(timesHeard(Bride01Pickem::EVERY_OTHER_DRESS_PICK_VO), voices + 1) << "on the second gown";
    EXPECT_EQ(presenter->currentPayout, scaled(100)) << "the save pays nothing until its tray";
    EXPECT_TRUE(heads("Trays"));
    EXPECT_FALSE(heads("Dresses")) << "the trays' heading alone stands over the gowns";
    lift(2);
    EXPECT_TRUE(shows(tray(2), "RSVP"));
    waitFor("the gowns again", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::ITEM_STAGE; });
    EXPECT_TRUE(shows(tray(0), "Flowers")) << "the trays not lifted show the save's reveals";
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 400));
    EXPECT_TRUE(heads("Dresses"));
    EXPECT_EQ(game->currentJackpotAmount, starting + scaled(1500));
    seconds(1.6);
    EXPECT_NEAR(jackpot->transform()->localScale().x, 0.8f * jackpotSize.x, 0.01f * jackpotSize.x)
        << "the raised jackpot pulses about the size that it had";
    pick(2);
    waitFor("the end", [&] { return hasEnded(); });
    // The jackpot gown pays the starting amount plus the raise of 1500; the 1000 credits on its
    // own card are no part of the sum.
    EXPECT_EQ(presenter->currentPayout, scaled(100 + 400) + starting + scaled(1500));
    EXPECT_EQ(timesHeard(Bride01Pickem::BONUS_SUMMARY_VO), 1);
}

} // namespace
} // namespace casino
