/*
 * Plays a card shuffle that chooses a booth for each round, followed by one pick among that
 * booth's four prizes. A round arrives as a spin of a wheel table, and a word in the table's name
 * decides which booth and which card it belongs to: ring is 0, duck 1 and dart 2. The fixture
 * registers the tables, deals the spins and waits for input to open before each pick, since the
 * shuffle runs first. Animator states, sound counts and the picks-left label then show how the
 * round went.
 */
#include "games/ruru03/Ruru03Pickem.h"
#include "bonus/outcomes/CorePickData.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

constexpr const char* SCENE = "machines/ruru03/challenge";

/// The midway's card shuffle on a deal of the test's own: each round a spin of one booth's table, told one level
/// deeper under that table's own pay table, as the server sends it.
class Ruru03PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("ruru03");
        // Every booth pays 100 to 300 at the lowest bet, and its fourth slice 400 with one more pick.
        for (const char* booth : {"ring", "duck", "dart", "bear"}) {
            // The "bear" table exists so that a spin of it can be dealt, though its name holds
            // none of the three booth words.
            addWheelPayTable(std::string("midway_") + booth, R"({"wins": [{"id": 1, "credits": 100},
                {"id": 2, "credits": 200}, {"id": 3, "credits": 300}, {"id": 4, "credits": 400, "extra_rounds": 1}]})",
                1);
        }
    }

    /// One round for each pair of a booth and the id of the slice won there.
    void deal(const List<std::pair<std::string, int>>& rounds)
    {
        List<std::pair<std::string, int>> spins;
        // The prefix has to match the one that SetUp gave to the tables.
        for (const auto& [booth, id] : rounds)
            spins.push_back({"midway_" + booth, id});
        game = dealTablesInto<Ruru03Pickem>(SCENE, "ruru03_portal", spins);
    }

    Ref<SceneObject> prize(int round, int index) const
    {
        return screen->find("Screen/Stage" + std::to_string(round) + "/Picks/Pick" + std::to_string(index));
    }
    std::string textOn(int round, int index, const std::string& label) const
    {
        return prize(round, index)->find(label)->component<Label>()->text();
    }
    std::string picksLeft() const { return screen->find("Screen/Picks/Amount")->component<Label>()->text(); }
    Ref<Animator> card(int round) const
    {
        return screen->find("Screen/Cards/Card" + std::to_string(round))->component<Animator>();
    }

    void pick(int round, int index)
    {
        // Input stays closed during the shuffle and the reveals, so this also carries a test from
        // one round to the next.
        waitFor("the booth's prizes", [&] { return game->inputEnabled; });
        tap(prize(round, index));
    }

    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits), true);
    }
    static int timesHeard(const std::string& key)
    {
        // The list of played sounds holds mapped names, so the key is mapped before it is counted.
        return std::ranges::count(Sounds::instance().played(), Audio::soundMap(key));
    }

    // Set by deal(), and read by pick() and by the tests' wait conditions, so deal() has to come
    // first.
    Ref<Ruru03Pickem> game;
};

TEST_F(Ruru03PickemTest, TheRoundIsTheFirstWhoseWordThePayTablesNameHolds)
{
    List<Ruru03PickRound> rounds(3);
    rounds[0].discriminator = "ring";
    rounds[1].discriminator = "duck";
    rounds[2].discriminator = "dart";
    // The word may stand anywhere in the name. "ring_duck" holds two of them and goes to round 0,
    // the first in the list, while a name with none gives -1.
    const List<std::pair<std::string, int>> cases = {
        {"ruru03_portal_duck", 1}, {"midway_dart", 2}, {"ring", 0}, {"ring_duck", 0}, {"midway_bear", -1}, {"", -1}};
    for (const auto& [name, round] : cases)
        EXPECT_EQ(Ruru03Pickem::roundIndexOf(rounds, name), round) << name;
}

TEST_F(Ruru03PickemTest, FifteenShuffleStepsNeverLightACardTwiceRunningAndTheRoundsCardStaysActive)
{
    // Only the difference is compared, so the same sound heard before the deal does not count.
    const int selectedBefore = timesHeard("pickem_pick_selected");
    deal({{"duck", 2}});
    // The cards lit in turn; one drawn twice running would stay lit and count once.
    List<int> lit;
    // The condition also records: at each check it notes a card that has newly come up. A card
    // drawn twice running equals lit.back() and is not added, which would leave the count below
    // 15.
    waitFor("the booth's prizes", [&] {
        for (int round = 0; round < 3; ++round) {
            if (card(round)->isInState("card_up") && (lit.empty() || lit.back() != round))
                lit.push_back(round);
        }
        return game->inputEnabled;
    });
    EXPECT_EQ(timesHeard("pickem_pick_selected") - selectedBefore, 15);
    EXPECT_EQ(lit.count(), 15);
    // Duck is round 1, so card 1 stays active, the other cards are put out and only that booth's
    // prizes are shown.
    EXPECT_TRUE(card(1)->isInState("card_active"));
    EXPECT_TRUE(card(0)->isInState("card_deactive"));
    EXPECT_TRUE(prize(1, 0)->isActive());
    EXPECT_FALSE(prize(0, 0)->isActive());
    EXPECT_FALSE(screen->find("Screen/Welcome")->isActive()) << "hidden as the round opens";
}

TEST_F(Ruru03PickemTest, WithTheWonSliceFirstTheOthersShowSlicesTwoToFourInButtonOrder)
{
    // Slice 1 goes to the picked button 2, and slices 2, 3 and 4 fill buttons 0, 1 and 3.
    deal({{"ring", 1}});
    pick(0, 2);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(textOn(0, 2, "Amount/Label"), shown(100));
    EXPECT_EQ(textOn(0, 0, "Amount/Label"), shown(200));
    EXPECT_EQ(textOn(0, 1, "Amount/Label"), shown(300));
    EXPECT_EQ(textOn(0, 3, "Ticket/Amount/Label"), shown(400)) << "an extra pick shows on the ticket";
    EXPECT_TRUE(prize(0, 3)->component<Animator>()->isInState("revealMrBig+1Gray"));
    EXPECT_TRUE(prize(0, 0)->component<Animator>()->isInState("revealCreditGray"));
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100));
}

TEST_F(Ruru03PickemTest, AnUnpickedTicketOpensUnderItsCoverAsACoinDoes)
{
    deal({{"ring", 1}});
    pick(0, 2);
    waitFor(
        "the ticket left behind", [&] { return prize(0, 3)->component<Animator>()->isInState("revealMrBig+1Gray"); });
    // The cover shrinks away over what it hid, so a face drawn above it shows the booth's prize through the ticket.
    const auto depthOf = [&](const std::string& path) {
        // The parts may be switched off at this moment, so the search takes in inactive sprites as
        // well.
        return prize(0, 3)->find(path)->componentInChildren<Sprite>(Include::Inactive)->depth;
    };
    // A lower depth is drawn further back, which keeps both faces beneath the cover.
    EXPECT_LT(depthOf("Ticket/Icon"), depthOf("Cover"));
    EXPECT_LT(depthOf("Coins"), depthOf("Cover"));
    frames(5);
    screenshot("ruru03_ticket_left_behind.png");
}

TEST_F(Ruru03PickemTest, AnExtraPickRaisesThePickCountAfterItsFlightAndItsCreditsArePaid)
{
    // The rounds pay 400, 300 and 200, so 900 in all. The label goes from 2 to 3 when the extra
    // pick lands, and the two later picks bring it down to 1.
    deal({{"dart", 4}, {"ring", 3}, {"dart", 2}});
    pick(2, 1);
    EXPECT_EQ(picksLeft(), "2");
    waitFor("the ticket", [&] { return prize(2, 1)->component<Animator>()->isInState("revealMrBig+1"); });
    EXPECT_EQ(textOn(2, 1, "Ticket/Amount/Label"), shown(400));
    EXPECT_EQ(picksLeft(), "2") << "not before the sparkle lands";
    waitFor("the sparkle to land", [&] { return picksLeft() == "3"; });
    pick(0, 0);
    // Open input alone could still belong to the ring booth, so the darts' own prize has to be
    // active too.
    waitFor("the darts again", [&] { return game->inputEnabled && prize(2, 1)->isActive(); });
    // The first visit left a ticket on button 1 and credits on the others, and both must be
    // cleared before the booth is used again.
    EXPECT_FALSE(prize(2, 1)->find("Ticket")->isActive()) << "a booth that comes up again shows none of its prizes";
    EXPECT_FALSE(prize(2, 0)->find("Amount")->isActive());
    pick(2, 3);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(picksLeft(), "1");
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(900));
    EXPECT_TRUE(prize(2, 3)->component<Animator>()->isInState("revealCredit")) << "the booth came up again";
}

TEST_F(Ruru03PickemTest, ATapDuringTheOtherPrizesSilencesThemForThatRoundOnly)
{
    // The same booth twice, so that a silence carried over from the first round would show up in
    // the second.
    deal({{"duck", 1}, {"duck", 2}});
    pick(1, 0);
    waitFor("the first other prize", [&] { return !textOn(1, 1, "Amount/Label").empty(); });
    const int heard = timesHeard("reveal_not_chosen");
    tap(prize(1, 3));
    pick(1, 0);
    // One more is allowed, for a prize that was already opening when the tap came.
    EXPECT_LE(timesHeard("reveal_not_chosen"), heard + 1) << "the rest open silently";
    const int before = timesHeard("reveal_not_chosen");
    waitFor("the end", [&] { return hasEnded(); });
    // Each of the three unpicked prizes sounds once.
    EXPECT_EQ(timesHeard("reveal_not_chosen"), before + 3) << "the next round is heard again";
}

TEST_F(Ruru03PickemTest, ASpinOfNoBoothIsPlayedOnTheFirstBoothAndTheBonusEnds)
{
    // Declared before the deal, since the error comes while the round is being set up or played.
    // It has to name the table that matched no booth.
    expectError("midway_bear");
    deal({{"bear", 3}});
    pick(0, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(textOn(0, 1, "Amount/Label"), shown(300));
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(300));
}

} // namespace
} // namespace casino
