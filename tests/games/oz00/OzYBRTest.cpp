/*
 * Plays the emerald-picking ladder of oz00 and checks its rungs, prompts, road, sounds, payouts
 * and progressive pools. A test first sets the rungs with ladder, then calls deal, which stores an
 * outcome and opens the game on it; the order matters because the rungs' prizes are already on
 * show when deal returns. Emeralds are then picked by piece index while the dealt values come in
 * pick order. Some tests call the game's click handler directly to reach cases that an ordinary
 * tap does not. The pools belong to the player and the machine, so the test that swaps them puts
 * them back.
 */
#include "games/oz00/OzYBR.h"
#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/ThresholdLadderGame.h"
#include "bonus/outcomes/ThresholdLadderOutcome.h"
#include "core/json/JSON.h"
#include "games/oz00/OzYBRPiece.h"
#include "media/audio/Audio.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/ProgressivePools.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <utility>

namespace casino {
namespace {

/// The yellow brick road of oz00 on ladders and deals of the test's own: rungs reached by targets of 200 and 250.
class OzYBRTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("oz00");
        // Read once the machine is open, since the multiplier comes from the running base game.
        // Prizes are given at the lowest bet, so expected payouts multiply by it.
        bet = SlotBaseGame::instance()->multiplier();
    }

    /// Replaces the machine's ladder with rungs of these targets and prizes at the lowest bet.
    static void ladder(const List<std::pair<int, int64_t>>& rungs)
    {
        // Each pair becomes one round of three picks: {200, 300} gives a target_score of 200 and a
        // base_payout of 300.
        std::string rounds;
        for (const auto& [target, prize] : rungs)
            rounds += (rounds.empty() ? "" : ",") + std::string(R"({"cards_selected": 3, "target_score": )")
                + std::to_string(target) + R"(, "base_payout": )" + std::to_string(prize) + "}";
        ThresholdLadderGame::resetStaticClassData();
        ThresholdLadderGame::populateAll({JSON::parse(R"({"key_name": "oz_ybr_bonus", "rounds": [)" + rounds + "]}")});
    }

    // The picked and revealed texts hold one bracketed list per round, with three values for the
    // picks and six for the emeralds left, nine pieces in all. The win round counts from 1, and 0
    // means that no rung was reached. It must agree with the values: picks of 100, 50 and 50
    // against a target of 200 go with win round 1.
    void deal(int winRound, const std::string& picked, const std::string& revealed, const std::string& pool = "")
    {
        // The outcome is stored before the screen opens, because the game plays what it finds
        // there.
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<ThresholdLadderOutcome>(makeShared<SlotOutcome>(JSON::parse(
                R"({"bonus_game_pay_table": "oz00_oz_ybr", "outcomes": [{"outcome_type": "threshold_ladder", )"
                R"("win_round": )"
                + std::to_string(winRound) + R"(, "cards_picked": [)" + picked + R"(], "cards_revealed": [)" + revealed
                + R"(], "progressive_pool": ")" + pool + R"("}]})")));
        open<OzYBR>(instantiate(Templates::load("machines/oz00/credit_bonus")));
        game = screen->componentInChildren<OzYBR>();
    }

    Ref<SceneObject> icon(int piece) const
    {
        return screen->find("Screen/Stage/Emeralds/Piece" + std::to_string(piece) + "/Icon");
    }
    // Waits until the round takes picks and the icon can be tapped, as a tap before that would be
    // lost. The click itself waits a frame before it takes effect, so two frames pass before the
    // caller looks at the result.
    void pick(int piece)
    {
        waitFor("the round to take a pick", [&] { return game->_isWaitingForTouch && canTap(icon(piece)); });
        tap(icon(piece));
        frames(2);
    }
    std::string text(const std::string& path) const { return screen->find(path)->component<Label>()->text(); }
    std::string message() const { return text("Screen/Stage/Prompt"); }
    float roadFill() const { return screen->find("Screen/Stage/Ladder/Road")->component<Sprite>()->fillAmount(); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<OzYBR> game;
    int64_t bet = 1;
};

TEST_F(OzYBRTest, AReachedTargetLaysTheRoadAndAShortRoundLaysNoneThenTheWonRungIsPaidAtTheBetUnmultiplied)
{
    // The first round adds up to 100 + 50 + 50 = 200, exactly its target. The second reaches 50 +
    // 60 + 70 = 180 of 250 and falls 70 short, so the third rung is never played.
    ladder({{200, 300}, {250, 600}, {300, 1200}});
    deal(1, "[100, 50, 50], [50, 60, 70]", "[10, 20, 30, 40, 50, 60], [11, 12, 13, 14, 15, 16]");
    // With the presenter's multiplier off, the bet is applied once, in the prize itself: 300 times
    // the bet at the end.
    EXPECT_FALSE(presenter->useMultiplier);
    EXPECT_EQ(text("Screen/Stage/Ladder/Rung1/Prize"), CreditsEconomy::convertCredits(600 * bet));
    EXPECT_EQ(message(), "SELECT 3 EMERALDS");
    EXPECT_EQ(text("Screen/Stage/Emeralds/Score/Target"), "200");

    pick(4);
    EXPECT_EQ(message(), "SELECT 2 EMERALDS");
    // Calls the handler directly, so the game's own check for a piece already picked is what has
    // to refuse it.
    game->pieceClicked(icon(4));
    frames(2);
    EXPECT_EQ(game->_picksRemaining, 2) << "a piece already picked this round takes nothing";
    pick(0);
    EXPECT_EQ(message(), "SELECT ONE MORE");
    pick(8);
    waitFor("the first value to count", [&] { return message() == "100 to go"; });
    waitFor("the target", [&] { return message() == "GOAL ACHIEVED!"; });
    EXPECT_EQ(text("Screen/Stage/Emeralds/Score/Achieved"), "200") << "exactly the target reaches it";
    // The wait ends at 0.2 or beyond and the check after it demands 0.2 itself, so a road that
    // runs past the first rung fails.
    waitFor("the road", [&] { return roadFill() >= 0.2f; });
    EXPECT_FLOAT_EQ(roadFill(), 0.2f);
    EXPECT_EQ(timesHeard("brickshuffle0"), 2) << "at once and again 0.7 s later";
    // Pieces 4, 0 and 8 were picked, so the six reveals go to 1, 2, 3, 5, 6 and 7 in that order,
    // and piece 7 gets the last, 60.
    waitFor("the unpicked emeralds",
        [&] { return screen->find("Screen/Stage/Emeralds/Piece7/Value")->component<Label>()->text() == "60"; });
    EXPECT_EQ(icon(7)->component<Sprite>()->spriteName(), OzYBR::GRAYSCALE_EMERALD);

    waitFor("the second round", [&] { return game->_roundNo == 1 && game->_isWaitingForTouch; });
    // These three were picked in the first round. Piece 1 was not, so its scale is the measure for
    // theirs.
    for (int piece : {0, 4, 8}) {
        const Ref<Sprite> emerald = icon(piece)->component<Sprite>();
        EXPECT_EQ(emerald->spriteName(), OzYBR::REGULAR_EMERALD);
        EXPECT_TRUE(icon(piece)->isActive()) << "a picked emerald shows again for the next round";
        EXPECT_FLOAT_EQ(emerald->alpha(), 1);
        EXPECT_EQ(icon(piece)->transform()->localScale(), icon(1)->transform()->localScale());
    }
    for (int piece : {1, 2, 3})
        pick(piece);
    // The round may already be gone when the wait looks, so a null round counts as finished too.
    waitFor("the short round's reveals", [&] { return !game->_round || game->_round->revealCount() == 0; });
    EXPECT_EQ(message(), "70 to go") << "a round that falls short says so to its end";
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_FLOAT_EQ(roadFill(), 0.2f);
    EXPECT_EQ(timesHeard("brickshuffle0"), 2) << "a short round lays no bricks";
    EXPECT_EQ(presenter->currentPayout, 300 * bet);
}

TEST_F(OzYBRTest, ALadderWithNoRungReachedPaysNothingAndStillEnds)
{
    ladder({{200, 300}, {250, 600}});
    // The picks make 60 of 200. The ladder ends with the first round that falls short, so one
    // round is dealt although there are two rungs.
    deal(0, "[10, 20, 30]", "[1, 2, 3, 4, 5, 6]");
    for (int piece : {0, 1, 2})
        pick(piece);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, 0);
}

TEST_F(OzYBRTest, APrizeAboveAHundredThousandShrinksToItsRungAndOneOfExactlyThatKeepsItsHeight)
{
    // The bet must divide the limit evenly, or the first prize would round down and miss it. With
    // a limit of 100000 and a bet of 50 the rungs come to 2000 x 50 = 100000, exactly the limit,
    // and 2001 x 50 = 100050, just above it.
    ASSERT_EQ(OzYBR::SCALE_TO_FIT_AMOUNT_LIMIT % bet, 0);
    ladder({{200, OzYBR::SCALE_TO_FIT_AMOUNT_LIMIT / bet}, {250, OzYBR::SCALE_TO_FIT_AMOUNT_LIMIT / bet + 1}});
    deal(1, "[100, 100, 100]", "[1, 2, 3, 4, 5, 6]");
    const auto height = [&](int rung) {
        return screen->find("Screen/Stage/Ladder/Rung" + std::to_string(rung) + "/Prize")
            ->component<Label>()
            ->lineHeight;
    };
    EXPECT_NE(height(0), OzYBR::SCALE_TO_FIT_HEIGHT);
    EXPECT_EQ(height(1), OzYBR::SCALE_TO_FIT_HEIGHT);
}

TEST_F(OzYBRTest, TwoClicksWithinTheFramesWaitTakeOnlyThePicksThatAreLeft)
{
    ladder({{200, 300}});
    deal(1, "[100, 100, 100]", "[1, 2, 3, 4, 5, 6]");
    waitFor("the round", [&] { return game->_isWaitingForTouch; });
    pick(0);
    pick(1);
    // Both clicks pass the first check before either has waited its frame.
    game->pieceClicked(icon(2));
    // One pick is left and both clicks have seen it. The first to finish its wait takes it, and
    // the second must look again and find none; otherwise the picks would go to -1 with four
    // pieces taken.
    game->pieceClicked(icon(3));
    frames(2);
    EXPECT_EQ(game->_picksRemaining, 0);
    EXPECT_EQ(game->_pickedPieces.count(), 3);
    EXPECT_FALSE(screen->find("Screen/Stage/Emeralds/Piece3")->component<OzYBRPiece>()->EnableGlow());
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, 300 * bet);
}

TEST_F(OzYBRTest, WithPoolsEachRungReadsItsOwnAndOnlyTheOutcomesPoolIsConsumed)
{
    ladder({{200, 300}, {250, 600}, {300, 1200}});
    // Three personal pools, one for each rung in order, all with the same figures so that any
    // difference afterwards comes from being consumed.
    List<Shared<JSON>> pools;
    for (const char* key : {"ybr_low", "ybr_mid", "ybr_top"})
        pools.push_back(JSON::parse(std::string(R"({"key_name": ")") + key
            + R"(", "pool_credits": 5000, "reset_value": 40, "is_personal": true})"));
    // A reference to the player's own pointer, so the exchange swaps the pools the game will read,
    // and the old ones are kept for the end of the test.
    Shared<ProgressivePools>& playerPools = SlotsPlayer::instance()->progressivePools;
    const Shared<ProgressivePools> keptPools = std::exchange(playerPools, makeShared<ProgressivePools>(pools));
    playerPools->bindStaticData(pools);
    List<Shared<JSON>>& listed = SlotBaseGame::instance()->slotGameData->progressivePools;
    const List<Shared<JSON>> keptListed = std::exchange(listed, pools);

    // Win round 1 is paired with the second pool on purpose: the key in the outcome and not the
    // rung decides which pool is consumed. That happens on opening, before any pick.
    deal(1, "[100, 100, 100]", "[1, 2, 3, 4, 5, 6]", "ybr_mid");
    // At a bet of 10 and a base multiplier of 1 a full pool is 5000 + 40 x 10 = 5400, and a
    // consumed one falls back to 400.
    const int64_t full = (5000 + 40 * bet) * GameState::baseWagerMultiplier();
    EXPECT_EQ(text("Screen/Stage/Ladder/Rung0/Prize"), CreditsEconomy::convertCredits(full));
    EXPECT_EQ(text("Screen/Stage/Ladder/Rung1/Prize"), CreditsEconomy::convertCredits(full))
        << "the pool, whatever the rung's base payout";
    EXPECT_EQ(playerPools->getPoolCredits("ybr_low", bet, false), full);
    EXPECT_EQ(playerPools->getPoolCredits("ybr_mid", bet, false), 40 * bet * GameState::baseWagerMultiplier());
    EXPECT_EQ(playerPools->getPoolCredits("ybr_top", bet, false), full);
    // Both swaps are undone, or later tests would open the machine on these pools.
    playerPools = keptPools;
    listed = keptListed;
}

TEST_F(OzYBRTest, ATapDuringTheRoundsEndRevealOpensTheRestAtOnceAndSilently)
{
    ladder({{200, 300}});
    deal(1, "[100, 100, 100]", "[1, 2, 3, 4, 5, 6]");
    for (int piece : {0, 1, 2})
        pick(piece);
    const std::string revealSound = Audio::soundMap("reel_stop5");
    waitFor("the first unpicked emerald", [&] { return timesHeard(revealSound) == 1; }, 30);
    // Aimed at the prompt, away from the emeralds, since a tap anywhere on the screen should skip
    // the reveals.
    tapAt(screenPointOf(screen->find("Screen/Stage/Prompt")));
    // Not waited for, the five emeralds left would take 0.6 s.
    seconds(0.3f);
    EXPECT_EQ(screen->find("Screen/Stage/Emeralds/Piece8/Value")->component<Label>()->text(), "6")
        << "the rest opened at once";
    EXPECT_EQ(timesHeard(revealSound), 1) << "and silently";
    waitFor("the end", [&] { return hasEnded(); });
}

} // namespace
} // namespace casino
