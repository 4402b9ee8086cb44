/*
 * Plays the bells, the gifts and the trays in turn, and checks who is shown, what is paid and
 * which heading is up. ring() goes from the bells to the gifts, open() takes the next dealt gift,
 * and a gift of the SAVE group leads to the trays, where lift() settles it. From there the play
 * returns to the gifts or ends. These helpers read the game field, which deal() fills, so a deal
 * comes first in each test. The index given to them says where to tap, not what is won.
 */
#include "games/downton01/Downton01Pickem.h"
#include "app/GameState.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The bells on a deal of the test's own: the wheel names the character's board of gifts.
class Downton01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("downton01");
    }

    // The character is the full name of the gift game, such as downton01_mary_pickem. It is
    // spliced into the wheel's single win as its bonus_game and passed on again with the pickem,
    // so the two agree. Picks and reveals are JSON objects parted by commas, without the brackets
    // of an array.
    void deal(const std::string& character, const std::string& picks, const std::string& reveals = "")
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "bells",
            "rounds": [{"wins": [{"id": 1, "credits": 0, "bonus_game": ")"
                                            + character + R"("}]}]}]})"),
            JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "gifts",
                "groups": [{"group_code": "JACKPOT"}, {"group_code": "SAVE"}]}]})")});
        dealWheelWithPickemInto<Downton01Pickem>(
            "machines/downton01/challenge", "bells", 1, character, "gifts", picks, reveals);
        // Kept for the helpers below, which poll its stage and its input flag.
        game = screen->component<Downton01Pickem>();
    }

    Ref<SceneObject> bell(int index) const { return screen->find("Screen/Stage/Bells/Bell" + std::to_string(index)); }
    Ref<SceneObject> item(int index) const
    {
        return screen->find("Screen/Stage/Items/Board/Item" + std::to_string(index));
    }
    Ref<SceneObject> tray(int index) const { return screen->find("Screen/Stage/Trays/Tray" + std::to_string(index)); }
    // Reads the part's own switch and not those of its parents, so it also answers for a stage
    // that is hidden.
    static bool shows(const Ref<SceneObject>& object, const std::string& part)
    {
        return object->find(part)->isActiveSelf();
    }
    // Tries faces 0 to 4 and returns the first one showing, or -1 for a bell that shows nobody
    // yet; the tests count the bells with a face by >= 0.
    static int characterShown(const Ref<SceneObject>& bell)
    {
        for (int character = 0; character < 5; ++character) {
            if (shows(bell, "Face" + std::to_string(character)))
                return character;
        }
        return -1;
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    /// A character's starting jackpot, from the machine's own pay table of that character's gifts.
    static int64_t startingJackpot(const std::string& character)
    {
        // Takes the short name, so "mary" finds downton01_mary_pickem and not the deal's own
        // "gifts" table. The two multipliers bring the table's figure to the wager, so that it can
        // be added to scaled() amounts.
        const Shared<JSON> paytable = BonusGamePaytable::findPaytable("pickem", "downton01_" + character + "_pickem");
        return paytable->getLong("jackpot_credits") * GameState::baseWagerMultiplier()
            * GameState::bonusGameMultiplierForLockedWagers();
    }
    /// The stage headings that the player sees, top to bottom as the stages are laid.
    List<std::string> headingsShown() const
    {
        // isActive() also weighs the parents, so the heading of a hidden stage is left out. Two
        // headings up at once give a list of two, which does not match the single entry of
        // heading().
        List<std::string> shown;
        for (const char* stage : {"Bells", "Items", "Trays"}) {
            const Ref<SceneObject> hint = screen->find(std::string("Screen/Stage/") + stage + "/Hint");
            if (hint->isActive())
                shown.push_back(hint->component<RichText>()->text());
        }
        return shown;
    }
    static List<std::string> heading(const std::string& key) { return {Localize::text(key)}; }
    std::string jackpotText() const
    {
        return screen->find("Screen/Stage/Items/Jackpot/Amount")->component<Label>()->text();
    }

    // Taps with no wait ahead, so it belongs right after a deal. It returns once the gifts can be
    // tapped; the stage alone would not tell that, so the input flag is asked as well.
    void ring(int index)
    {
        tap(bell(index));
        waitFor("the gifts", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::ITEM_STAGE; });
    }
    // Waits first and returns right after the tap, the other way round from ring(), so a caller
    // that checks the outcome has to wait for it. lift() does the same for the trays.
    void open(int index)
    {
        waitFor("the next gift", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::ITEM_STAGE; });
        tap(item(index));
    }
    void lift(int index)
    {
        waitFor("the trays", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::TRAY_STAGE; });
        tap(tray(index));
    }

    Ref<Downton01Pickem> game;
};

TEST_F(Downton01PickemTest, TheRungBellShowsWhoRangAndTheOthersTheOtherFourHalfASecondApart)
{
    deal("downton01_mary_pickem", R"({"id": "c1", "credits": 100})");
    // Bell 4 is rung and face 2 expected, so a bell that took its face from its own place would be
    // caught.
    tap(bell(4));
    seconds(1.2);
    EXPECT_EQ(characterShown(bell(4)), 2) << "whichever bell it is";
    // Gives the next check its worth: were the two jackpots equal, showing the wrong character's
    // would go unseen.
    EXPECT_GT(startingJackpot("mary"), startingJackpot("tom"));
    EXPECT_EQ(jackpotText(), CreditsEconomy::convertCredits(startingJackpot("mary"))) << "the character's own jackpot";
    int shown = 0;
    // Bells 0 to 3 are those not rung. Each comparison adds 1 for a bell with a face, so the count
    // is 1 at 1.2 seconds and 2 at 1.7.
    for (int i = 0; i < 4; ++i)
        shown += characterShown(bell(i)) >= 0;
    EXPECT_EQ(shown, 1) << "the first of the others";
    seconds(0.5);
    shown = 0;
    for (int i = 0; i < 4; ++i)
        shown += characterShown(bell(i)) >= 0;
    EXPECT_EQ(shown, 2) << "and the next half a second later";
    waitFor("the gifts", [&] { return game->gameStage == TrayPickemGame::ITEM_STAGE; });
    List<int> others;
    for (int i = 0; i < 4; ++i)
        others.push_back(characterShown(bell(i)));
    // Which bell gets which of the others is left open, so the faces are sorted before comparing.
    // Face 2 is missing because the rung bell has it, and no other may come twice.
    std::ranges::sort(others);
    EXPECT_EQ(others, (List<int>{0, 1, 3, 4}));
}

TEST_F(Downton01PickemTest, ASavePaysOnlyAtItsRsvpAndAJackpotPaysTheJackpotItHasGrownTo)
{
    // The SAVE has no game_over of its own, while its two reveals do, so the tray lifted is the
    // RSVP: it pays the 500 and lets the play go on.
    deal("downton01_tom_pickem",
        R"({"group_code": "SAVE", "credits": 500, "jackpot_increase": 2000,
            "reveals": [{"group_code": "SAVE", "credits": 0, "game_over": true},
                        {"group_code": "SAVE", "credits": 0, "game_over": true}]},
           {"group_code": "JACKPOT", "credits": 1000})",
        R"({"id": "c2", "credits": 70})");
    ring(0);
    open(3);
    // The stage is enough to wait for here, as lift() waits for the input itself.
    waitFor("the trays", [&] { return game->gameStage == TrayPickemGame::TRAY_STAGE; });
    EXPECT_EQ(presenter->currentPayout, 0) << "a save pays nothing by itself";
    lift(1);
    waitFor("the gifts again", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::ITEM_STAGE; });
    EXPECT_EQ(presenter->currentPayout, scaled(500));
    // With J for the starting jackpot at the wager, and the rest scaled to it, the payout is 500
    // after the tray, the jackpot label reads J + 2000, and the end pays 500 + J + 2000. The gift
    // still shows its own 1000.
    const int64_t grown = startingJackpot("tom") + scaled(2000);
    EXPECT_EQ(jackpotText(), CreditsEconomy::convertCredits(grown));
    open(5);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(500) + grown) << "the jackpot as grown, not the 1,000 on the gift";
    EXPECT_EQ(item(5)->find("Amount")->component<Label>()->text(), CreditsEconomy::convertCredits(scaled(1000)));
}

TEST_F(Downton01PickemTest, TheHeadingIsThatOfTheStageInPlayAndTheTraysTakeItOverTheGifts)
{
    // The SAVE leads to the trays and its RSVP back to the gifts, so each heading is met and the
    // gifts' one twice. The second gift stays unopened.
    deal("downton01_edith_pickem",
        R"({"group_code": "SAVE", "credits": 200, "jackpot_increase": 100,
            "reveals": [{"group_code": "SAVE", "game_over": true}, {"group_code": "SAVE", "game_over": true}]},
           {"id": "c1", "credits": 100})");
    EXPECT_EQ(headingsShown(), heading("downton01_bell_hint"));
    ring(3);
    EXPECT_EQ(headingsShown(), heading("downton01_item_hint"));
    open(2);
    waitFor("the trays", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::TRAY_STAGE; });
    screenshot("downton01_trays.png");
    EXPECT_EQ(headingsShown(), heading("downton01_tray_hint")) << "not the gifts' line over the cloches";
    lift(0);
    waitFor("the gifts again", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::ITEM_STAGE; });
    EXPECT_EQ(headingsShown(), heading("downton01_item_hint"));
}

TEST_F(Downton01PickemTest, ASecondTrayRoundStartsWithEveryTrayIdleWhiteAndSelectable)
{
    // The first SAVE is won and pays 300. The second carries game_over, so the tray lifted for it
    // ends the bonus and adds 0, which leaves 300 as the whole payout.
    deal("downton01_cora_pickem",
        R"({"group_code": "SAVE", "credits": 300, "jackpot_increase": 100,
            "reveals": [{"group_code": "SAVE", "game_over": true}, {"group_code": "SAVE", "game_over": true}]},
           {"group_code": "SAVE", "credits": 0, "game_over": true,
            "reveals": [{"group_code": "SAVE", "credits": 300}, {"group_code": "SAVE", "credits": 300}]})");
    ring(2);
    open(0);
    lift(2);
    open(1);
    waitFor("the second trays", [&] { return game->inputEnabled && game->gameStage == TrayPickemGame::TRAY_STAGE; });
    // The first round lifted tray 2 and had two reveals for trays 0 and 1, so all three have to be
    // put back before the second round.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(game->isButtonAvailableToSelect(tray(i))) << i;
        EXPECT_TRUE(shows(tray(i), "Cloche")) << "idle again";
        EXPECT_EQ(tray(i)->find("Cloche")->transform()->localPosition().y, 0) << "back down on its plate: " << i;
        EXPECT_EQ(tray(i)->find("Plate")->component<Sprite>()->color(), Color::white()) << i;
    }
    lift(0);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(300));
    EXPECT_TRUE(shows(tray(0), "Goodbye"));
}

TEST_F(Downton01PickemTest, ANameWithNoCharacterIsLoggedAndPlayedAsTheFirstCharacter)
{
    // The name is looked up during the deal, so the error has to be expected before it. The play
    // goes on with face 0 and still pays the gift's 100.
    expectError("don't know what character to reveal for downton01_butler_pickem");
    deal("downton01_butler_pickem", R"({"id": "c1", "credits": 100})");
    EXPECT_EQ(game->gameCharacter, 0);
    ring(1);
    EXPECT_EQ(characterShown(bell(1)), 0);
    open(0);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(100));
}

TEST_F(Downton01PickemTest, AStageThatIsNoneIsLoggedAndChangesNothing)
{
    deal("downton01_edith_pickem", R"({"id": "c1", "credits": 100})");
    // Here the error comes from the direct call below and not from the deal. The bells must still
    // be up afterwards, as a refused change may not hide the stage in play.
    expectError("Trying to call changeStage() with unexpected GameStageEnum: NONE");
    game->changeStage(-1);
    EXPECT_EQ(game->gameStage, TrayPickemGame::FIRST_STAGE);
    EXPECT_TRUE(screen->find("Screen/Stage/Bells")->isActiveSelf());
}

} // namespace
} // namespace casino
