/*
 * Plays the hunt on pay tables and outcomes built here, and checks its labels, ammo, sounds and
 * pay. The set-up registers one table for each kind; a test then deals pairs of kind and slice,
 * taps animals and waits on the state of the game or presenter before it reads the screen. The
 * deal has to come before the helpers that look up animals, ammo or win, since it sets up the hunt
 * they read. Expected amounts are scaled to the wager rather than written as fixed text.
 */
#include "games/bbh01/bbh01BuckBonus.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The big buck hunt on a deal of the test's own: each round a spin of one of four animal tables, told one level
/// deeper under that table's own pay table, as the server sends it.
class bbh01BuckBonusTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("bbh01");
        // Each table pays 100 to 500 at the lowest bet; the second slice also gives two more rounds.
        std::string tables;
        // The comma goes in front of each table but the first, because the string is still empty
        // then. The four objects so join into a valid JSON list, named hunt_buck, hunt_lion,
        // hunt_wolf and hunt_fox.
        for (const char* kind : {"buck", "lion", "wolf", "fox"}) {
            tables +=
                std::string(tables.empty() ? "" : ",") + R"({"key_name": "hunt_)" + kind + R"(", "rounds": [{"wins": [
                {"id": 1, "credits": 100}, {"id": 2, "credits": 200, "extra_rounds": 2}, {"id": 3, "credits": 300},
                {"id": 4, "credits": 400}, {"id": 5, "credits": 500}]}]})";
        }
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [)" + tables + "]}")});
    }

    /// One round for each pair of a table's kind and the id of the slice won there.
    void deal(const List<std::pair<std::string, int>>& rounds)
    {
        // The number is the slice's id, not its credits: {"lion", 2} becomes a spin of hunt_lion
        // that wins 200 and two extra rounds. The kind has to be one of the four registered in the
        // set-up, and the id 1 to 5.
        List<std::pair<std::string, int>> spins;
        for (const auto& [kind, id] : rounds)
            spins.push_back({"hunt_" + kind, id});
        game = dealTablesInto<bbh01BuckBonus>("machines/bbh01/credit_bonus", "bbh01_big_buck_bonus", spins);
    }

    // Here the kind is the name of the scene's node, not of the pay table: a round dealt as "lion"
    // is shot at under "Cougar". The index runs from 0 to 4.
    Ref<SceneObject> animal(const std::string& kind, int index) const
    {
        return screen->find("Screen/Stage/Animals/" + kind + "/Slot" + std::to_string(index) + "/Animal");
    }
    std::string amountOn(const std::string& kind, int index) const
    {
        return animal(kind, index)->find("Amount")->component<Label>()->text();
    }
    std::string ammo() const { return screen->find("Screen/Stage/Ammo/Amount")->component<Label>()->text(); }
    std::string win() const { return screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(); }

    // The wait comes before the tap, so calls in a row carry a test from one round to the next.
    // Nothing is awaited after the tap; a test that reads the result has to wait for it.
    void shoot(const std::string& kind, int index)
    {
        waitFor("the animals to stop", [&] { return game->inputEnabled; });
        tap(animal(kind, index));
    }

    // Takes credits at the lowest bet. The bonus multiplier is left to the caller, which passes 4
    // * 300 for a slice of 300 at a multiplier of 4.
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits), true);
    }
    // Counts over the whole list of played sounds, so a test that means one span of play compares
    // two counts.
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<bbh01BuckBonus> game;
};

TEST_F(bbh01BuckBonusTest, TheKindIsTheWordOfThePayTablesNameAndTheCougarIsTheLions)
{
    // The first name holds "buck" as well as "lion" and must still give 1, so finding a kind's
    // word just anywhere in the name is not enough. An unknown word and an empty name both fall
    // back to 0, the buck's number.
    const List<std::pair<std::string, int>> cases = {{"bbh01_big_buck_bonus_lion", 1}, {"hunt_wolf", 2},
        {"hunt_fox", 3}, {"bbh01_big_buck_bonus_buck", 0}, {"hunt_bear", 0}, {"", 0}};
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(bbh01BuckBonus::kindOf(name), kind) << name;
}

TEST_F(bbh01BuckBonusTest, ARoundOfTwoExtraRoundsRaisesTheAmmoByTwoButTheHuntPlaysOnlyItsEntries)
{
    // The ammo goes from 3 to 2 with the first shot, to 4 with the extra rounds and to 3 with the
    // second shot. The hunt then ends with 3 still showing, because the deal has only two entries.
    deal({{"lion", 2}, {"fox", 5}});
    shoot("Cougar", 3);
    waitFor("the extra ammo", [&] { return ammo() == "4"; });
    EXPECT_EQ(amountOn("Cougar", 3), shown(200) + "\n" + Localize::text("plus_extra_ammo"));
    shoot("Fox", 0);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(ammo(), "3") << "3 - 1 + 2 - 1";
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(700));
}

TEST_F(bbh01BuckBonusTest, AtAHigherBetTheRunningWinCountsWhatTheAnimalsShowAndTheBonusPays)
{
    // Set before the deal, so that the bonus starts with it. The slices of 300 and 500 make 800 at
    // the lowest bet, and so 3,200 in the win label.
    BonusGameManager::instance()->currentMultiplier = 4;
    deal({{"wolf", 3}, {"fox", 5}});
    shoot("Wolf", 1);
    waitFor("the first round's win", [&] { return presenter->currentPayout > 0; });
    EXPECT_EQ(amountOn("Wolf", 1), shown(4 * 300));
    EXPECT_EQ(win(), shown(4 * 300)) << "not the credits of the smallest bet";
    shoot("Fox", 2);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(win(), shown(4 * 800));
    EXPECT_EQ(BonusGamePresenter::paidFor(presenter->currentPayout), CorePickData::scaledToWager(4 * 800));
}

TEST_F(bbh01BuckBonusTest, TheOtherAnimalsShowTheRoundsOtherWinsInOrderWithoutTheOneWon)
{
    struct Case {
        int won;
        int shot;
        List<int64_t> others;
    };
    // The slice won and the animal shot are independent. With slice 5 won on animal 0, animals 1
    // to 4 show 100, 200, 300 and 400. The cases take the lowest, highest and middle slice, on a
    // middle, the first and the last animal.
    const List<Case> cases{{1, 2, {200, 300, 400, 500}}, {5, 0, {100, 200, 300, 400}}, {3, 4, {100, 200, 400, 500}}};
    deal({{"wolf", 1}, {"wolf", 5}, {"wolf", 3}});
    int64_t paid = 0;
    for (const Case& each : cases) {
        shoot("Wolf", each.shot);
        // The labels keep what they show until the next round's run-on, which starts once the win is paid.
        paid += CorePickData::scaledToWager(100 * each.won);
        // Slice n pays 100 times n, so the running total to wait for is 100, then 600, then 900,
        // each scaled to the wager.
        waitFor("the round's win", [&] { return presenter->currentPayout == paid; });
        int next = 0;
        for (int i = 0; i < 5; ++i) {
            if (i == each.shot)
                continue;
            // The counter moves on only for animals that were not shot: with animal 2 shot, animal
            // 3 takes the third of the other wins, not the fourth.
            const int64_t other = each.others[next++];
            const std::string expected = shown(other) + (other == 200 ? "\n" + Localize::text("plus_extra_ammo") : "");
            EXPECT_EQ(amountOn("Wolf", i), expected) << "won " << each.won << ", animal " << i;
        }
    }
    waitFor("the end", [&] { return hasEnded(); });
}

TEST_F(bbh01BuckBonusTest, ATapDuringTheOtherAnimalsSilencesTheirRevealForThatRoundOnly)
{
    deal({{"buck", 1}, {"buck", 3}});
    const std::string notChosen = Audio::soundMap("reveal_not_chosen");
    shoot("Buck", 0);
    // Animal 0 was shot, so text on animal 1 shows that the others have begun to open and the tap
    // below falls within their reveal.
    waitFor("the first other animal", [&] { return !amountOn("Buck", 1).empty(); });
    const int heard = timesHeard(notChosen);
    tap(animal("Buck", 4));
    waitFor("the next round", [&] { return game->inputEnabled; });
    // One more sound is allowed, as another animal may open between the count and the moment the
    // tap takes effect.
    EXPECT_LE(timesHeard(notChosen), heard + 1) << "the rest open silently";
    const int before = timesHeard(notChosen);
    shoot("Buck", 0);
    waitFor("the end", [&] { return hasEnded(); });
    // Four animals are left in a round of five, so exactly four more sounds show that the silence
    // did not carry over.
    EXPECT_EQ(timesHeard(notChosen), before + 4) << "the next round is heard again";
}

} // namespace
} // namespace casino
