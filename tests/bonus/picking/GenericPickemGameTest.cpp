/*
 * Plays configurable pick'em boards by tapping them and checks what is revealed, what is paid, and
 * when a game moves on or ends. A board test fills the pay table, stores an outcome that names it,
 * spawns a board from JSON, then initializes the presenter and the game, in that order. The
 * outcome settles the wins beforehand, so a tap takes the next selected entry whichever item is
 * touched, and the leftovers go to the untouched items in turn. The remaining tests drive the
 * sound rules, the sound keys and the jackpot ladder directly, without a board to tap.
 */
#include "bonus/picking/configurable/GenericPickemGame.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/configurable/JackpotLabel.h"
#include "core/json/JSON.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

using Game = GenericNewBaseBonusGameOutcomePickemGame;

/// Two rounds of four items: safes whose jackpot (id 2) leads to a vault, where a blank ends nothing.
constexpr const char* PAY_TABLE = R"({"key_name": "base_bonus", "pay_tables": [{"key_name": "heist", "rounds": [
    {"round_number": 1, "wins": [{"id": 1, "credits": 100}, {"id": 2, "credits": 500, "end_round": true},
        {"id": 3, "credits": 0, "game_over": true}, {"id": 4, "credits": 200}]},
    {"round_number": 2, "wins": [{"id": 5, "credits": 300}, {"id": 6, "credits": 0}, {"id": 7, "credits": 50},
        {"id": 8, "credits": 0}, {"id": 9, "credits": 40, "end_round": true}]}]}]})";

// Round one names no PICKEM_STAGE_TYPE and so runs with the game's default, while round two names
// its type and the LastStage rule. The animation names are the states that isIn asks an item's
// Animator for, so a state renamed here must be renamed in the waits as well.
constexpr const char* BOARD = R"({"extends": "kit/slots/pick_rounds",
    "with": {"rounds": [{"items": 4}, {"items": 4}], "jackpot": true},
    "components": {"GenericNewBaseBonusGameOutcomePickemGame": {
        "GAME_OVER_LOCALIZATION_KEY": "pick_board_win",
        "pickingRounds": [
            {"stageObject": "Screen/Stage0", "pickemGos": "Screen/Stage0/Picks/Pick*",
             "revealDelays": {"WAIT_TO_ADVANCE_DUR": 0.5},
             "animationNames": {"REVEAL_PICKED_CREDITS_ANIM_NAME": "reveal", "REVEAL_UNPICKED_CREDITS_ANIM_NAME": "reveal_gray",
                "REVEAL_PICKED_SPECIAL1_ANIM_NAME": "reveal_special", "REVEAL_UNPICKED_SPECIAL1_ANIM_NAME": "reveal_special_gray",
                "REVEAL_PICKED_END_ANIM_NAME": "reveal_end", "REVEAL_UNPICKED_END_ANIM_NAME": "reveal_end_gray"}},
            {"PICKEM_STAGE_TYPE": "CreditsWithAdvanceAndBadEnd", "nextStageRule": "LastStage",
             "stageObject": "Screen/Stage1", "pickemGos": "Screen/Stage1/Picks/Pick*",
             "animationNames": {"REVEAL_PICKED_CREDITS_ANIM_NAME": "reveal", "REVEAL_UNPICKED_CREDITS_ANIM_NAME": "reveal_gray",
                "REVEAL_PICKED_END_ANIM_NAME": "reveal_end", "REVEAL_UNPICKED_END_ANIM_NAME": "reveal_end_gray"}}]}}})";

// The helpers find items by their path below "Screen/" in the board member, so a test must fill
// that member, through play or by spawning its own board, before it calls pick, isIn or shows.
class GenericPickemGameTest : public GameTest {
protected:
    /// Each round lists the ids picked, then those left over.
    Ref<Game> play(const std::string& rounds)
    {
        startToLobby();
        openMachine("orchard01");
        // The outcome stored next refers to this table by its key, "heist", so the two names must
        // agree.
        BonusGamePaytable::populateAll({JSON::parse(PAY_TABLE)});
        // The game is not handed its outcome. It is left under CHALLENGE for the game to pick up,
        // and so has to be in place before the presenter and the game are initialized.
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<NewBaseBonusGameOutcome>(
            makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": "heist", "rounds": )" + rounds + "}")));
        board = spawnJson(BOARD);
        BonusGamePresenter::instance()->init();
        const Ref<Game> game = board->component<Game>();
        game->init();
        return game;
    }

    void pick(const std::string& item) { tap(board->find("Screen/" + item)); }
    bool isIn(const std::string& item, const std::string& state)
    {
        return board->find("Screen/" + item)->component<Animator>()->isInState(state);
    }
    bool shows(const std::string& item, const std::string& part)
    {
        return board->find("Screen/" + item + "/" + part)->isActive();
    }
    // Pay tables hold plain credits while currentPayout is in wagered credits, so expected payouts
    // go through this scaling and never compare with the raw number.
    static int64_t atBet(int64_t credits) { return CorePickData::scaledToWager(credits); }

    Ref<SceneObject> board;
};

// Round one deals win 1 to Pick0 and win 2 to Pick3, which leaves wins 3 and 4 for Pick1 and
// Pick2. Round two deals wins 5, 6 and 7 in the order of the taps and leaves win 8. None of the
// three taken there has an end flag, so it is the lack of further entries that ends the game.
TEST_F(GenericPickemGameTest, TheJackpotAdvancesAndTheLastRoundEndsWhenItsPicksRunOut)
{
    const Ref<Game> game = play(R"([{"selected": [{"win_id": 1}, {"win_id": 2}], "unselected": [{"win_id": 3},
        {"win_id": 4}]}, {"selected": [{"win_id": 5}, {"win_id": 6}, {"win_id": 7}], "unselected": [{"win_id": 8}]}])");
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "500");
    screenshot("configurable_pickem_board.png");

    // A second tap while the first is being revealed takes nothing.
    pick("Stage0/Picks/Pick0");
    pick("Stage0/Picks/Pick1");
    // Round one has two selected entries. One is left after the first tap, and it would be none if
    // the second tap had counted.
    EXPECT_EQ(game->getNumEntries(), 1);
    waitFor("the credits", [] { return BonusGamePresenter::instance()->currentPayout == atBet(100); });
    screenshot("configurable_pickem_reveal.png");
    waitFor("the input", [&] { return game->inputEnabled; });

    // Pick3 receives win 2, the second selected entry, although it is the fourth item on the
    // board.
    pick("Stage0/Picks/Pick3");
    seconds(1);
    EXPECT_TRUE(isIn("Stage0/Picks/Pick3", "reveal_special"));
    waitFor("the leftovers", [&] { return isIn("Stage0/Picks/Pick2", "reveal_gray"); });
    screenshot("configurable_pickem_advance.png");
    EXPECT_TRUE(shows("Stage0/Picks/Pick1", "Ender"));
    EXPECT_EQ(textOf("Stage0/Picks/Pick2/Amount/Label"), "200");
    // The stage number alone is not enough to go on: a tap made before the input is enabled again
    // would be lost, and the loop below would then wait for an end that never comes.
    waitFor("the vault", [&] { return game->currentStage == 1 && game->inputEnabled; });
    EXPECT_FALSE(board->find("Screen/Stage0")->isActive());

    // The items are tapped out of order on purpose: Pick2 takes win 5, Pick0 the blank win 6 and
    // Pick3 win 7. That the third tap still pays shows that a blank without game_over does not end
    // this round.
    for (const char* item : {"Stage1/Picks/Pick2", "Stage1/Picks/Pick0", "Stage1/Picks/Pick3"}) {
        waitFor("the input", [&] { return game->inputEnabled; });
        pick(item);
    }
    waitFor("the summary", [] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    EXPECT_TRUE(shows("Stage1/Picks/Pick0", "Ender"));
    EXPECT_TRUE(shows("Stage1/Picks/Pick1", "Ender"));
    EXPECT_EQ(textOf("Stage1/Picks/Pick2/Amount/Label"), "300");
    // 100 + 500 from the first round and 300 + 0 + 50 from the second make 950.
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, atBet(950));
    screenshot("configurable_pickem_summary.png");
}

// Pick2 takes win 4 for 200 and Pick0 takes win 3, whose game_over flag ends the game in round
// one. The untouched items are then dealt the leftovers in order: Pick1 shows the jackpot of win 2
// and Pick3 the 100 of win 1, neither of which is paid.
TEST_F(GenericPickemGameTest, ABlankEndsTheGameAndShowsWhatTheOthersHeld)
{
    const Ref<Game> game =
        play(R"([{"selected": [{"win_id": 4}, {"win_id": 3}], "unselected": [{"win_id": 2}, {"win_id": 1}]}])");
    pick("Stage0/Picks/Pick2");
    waitFor("the input", [&] { return game->inputEnabled; });
    pick("Stage0/Picks/Pick0");
    waitFor("the leftovers", [&] { return isIn("Stage0/Picks/Pick3", "reveal_gray"); });
    screenshot("configurable_pickem_bad_end.png");
    EXPECT_TRUE(shows("Stage0/Picks/Pick0", "Ender"));
    EXPECT_TRUE(shows("Stage0/Picks/Pick1", "Special"));
    waitFor("the summary", [] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    frames(2);
    EXPECT_EQ(textOf("Screen/Message/Label"), "BONUS WIN");
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, atBet(200));
    EXPECT_EQ(game->currentStage, 0);
}

// Win 2 ends round one at once with 500. In round two win 5 pays 300 and win 9 pays 40 and asks
// for an advance, which the last round cannot give, so the game logs an error and ends with 840
// paid.
TEST_F(GenericPickemGameTest, AnAdvanceFromTheLastRoundEndsTheGameAndPaysIt)
{
    const Ref<Game> game = play(R"([{"selected": [{"win_id": 2}], "unselected": [{"win_id": 1}, {"win_id": 3},
        {"win_id": 4}]}, {"selected": [{"win_id": 5}, {"win_id": 9}], "unselected": [{"win_id": 6}, {"win_id": 7}]}])");
    pick("Stage0/Picks/Pick0");
    waitFor("the vault", [&] { return game->currentStage == 1 && game->inputEnabled; });
    pick("Stage1/Picks/Pick0");
    waitFor("the input", [&] { return game->inputEnabled; });
    // The error has to be announced before the tap that causes it. Rounds are counted from zero
    // here, so "round 2" would be a third one.
    expectError("The pick'em game has no round 2 to move on to.");
    pick("Stage1/Picks/Pick1");
    waitFor("the summary", [] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, atBet(840));
    EXPECT_EQ(textOf("Stage1/Picks/Pick3/Amount/Label"), "50");
    // The wait leaves time for a late advance to happen, so that the stage number checked next is
    // a settled one.
    seconds(2);
    EXPECT_EQ(game->currentStage, 1);
}

// The setup is written out because play builds a NewBaseBonusGameOutcome and looks for another
// game class. Here picks "a" and "b" go to Pick1 and Pick2 in the order of the taps, and the
// reveal "c" goes to the untouched Pick0. Only the 100 of "a" is paid.
TEST_F(GenericPickemGameTest, APickemOutcomeIsPlayedByTheSameRoundsAndEndsOnABlank)
{
    startToLobby();
    openMachine("orchard01");
    BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "p",
        "cards": [{"id": "a", "credits": 100}, {"id": "b", "credits": 0, "game_over": true}, {"id": "c", "credits": 50}]}]})")});
    BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
        makeShared<PickemOutcome>(makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": "p",
            "outcomes": [{"outcome_type": "pickem", "picks": ["a", "b"], "reveals": ["c"]}]})")));
    board = spawnJson(R"({"extends": "kit/slots/pick_rounds", "with": {"class": "GenericPickemOutcomePickemGame",
        "rounds": [{"items": 3}]}, "components": {"GenericPickemOutcomePickemGame": {"pickingRounds": [
            {"stageObject": "Screen/Stage0", "pickemGos": "Screen/Stage0/Picks/Pick*", "nextStageRule": "LastStage",
             "animationNames": {"REVEAL_PICKED_END_ANIM_NAME": "reveal_end", "REVEAL_UNPICKED_CREDITS_ANIM_NAME": "reveal_gray"}}]}}})");
    BonusGamePresenter::instance()->init();
    const auto game = board->component<GenericPickemOutcomePickemGame>();
    game->init();
    EXPECT_EQ(game->outcomeType, BonusOutcomeTypeEnum::PickemOutcomeType);

    pick("Stage0/Picks/Pick1");
    waitFor("the input", [&] { return game->inputEnabled; });
    pick("Stage0/Picks/Pick2");
    waitFor("the summary", [] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, atBet(100));
    EXPECT_TRUE(shows("Stage0/Picks/Pick2", "Ender"));
    EXPECT_EQ(textOf("Stage0/Picks/Pick0/Amount/Label"), "50");
}

// The count starts at 2 and each tap takes one. Win 1 gives one back through add_wins, so it runs
// 2, 1, 2, 1, 0 over the three picks. Win 3 has no game_over flag: it is the last selected entry
// as well as a blank. The payout is 100 + 30 = 130.
TEST_F(GenericPickemGameTest, APickThatAddsPicksSendsATrailToTheCountAndTheLastBlankEndsTheGame)
{
    startToLobby();
    openMachine("orchard01");
    BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "base_bonus", "pay_tables": [{"key_name": "more",
        "rounds": [{"round_number": 1, "wins": [{"id": 1, "credits": 100, "add_wins": 1}, {"id": 2, "credits": 30},
            {"id": 3, "credits": 0}, {"id": 4, "credits": 70}]}]}]})")});
    BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
        makeShared<NewBaseBonusGameOutcome>(makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": "more",
            "rounds": [{"selected": [{"win_id": 1}, {"win_id": 2}, {"win_id": 3}], "unselected": [{"win_id": 4}]}]})")));
    board = spawnJson(R"({"extends": "kit/slots/pick_rounds", "with": {"rounds": [{"items": 4}], "jackpot": true},
        "components": {"GenericNewBaseBonusGameOutcomePickemGame": {
            "currentNumPicks": 2, "currentNumPicksText": "Screen/Jackpot/Amount", "pickingRounds": [
            {"PICKEM_STAGE_TYPE": "CreditsWithAdvanceAndBadEnd", "nextStageRule": "LastStage",
             "stageObject": "Screen/Stage0", "pickemGos": "Screen/Stage0/Picks/Pick*",
             "sparkleTrailDefinition": {"instancedSparkleTrailByRound": "Screen/Trail", "endPos": "Screen/Jackpot",
                "SPARKLE_TRAIL_DUR": 0.5},
             "animationNames": {"REVEAL_PICKED_SPECIAL2_ANIM_NAME": "reveal_special", "REVEAL_PICKED_CREDITS_ANIM_NAME": "reveal",
                "REVEAL_PICKED_END_ANIM_NAME": "reveal_end", "REVEAL_UNPICKED_CREDITS_ANIM_NAME": "reveal_gray"}}]}}})");
    BonusGamePresenter::instance()->init();
    const Ref<Game> game = board->component<Game>();
    game->init();
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "2");

    pick("Stage0/Picks/Pick0");
    // The count drops with the tap itself, before any reveal, so it is read without waiting. The
    // added pick shows only once the trail has run and the input is back.
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "1");
    waitFor("the trail", [&] { return board->find("Screen/Trail")->isActive(); });
    waitFor("the input", [&] { return game->inputEnabled; });
    EXPECT_EQ(textOf("Screen/Jackpot/Amount"), "2");
    EXPECT_FALSE(board->find("Screen/Trail")->isActive());
    EXPECT_TRUE(shows("Stage0/Picks/Pick0", "Special"));

    pick("Stage0/Picks/Pick1");
    waitFor("the input", [&] { return game->inputEnabled; });
    pick("Stage0/Picks/Pick2");
    waitFor("the summary", [] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, atBet(130));
    EXPECT_EQ(textOf("Stage0/Picks/Pick3/Amount/Label"), "70");
}

struct SoundRuleCase {
    const char* rule;
    /// For each of eight events, whether the rule played.
    const char* plays;
};

class SoundRuleTest : public GameTest, public testing::WithParamInterface<SoundRuleCase> {};

// Each of the eight events raises numPicksSoFar and then offers the rule one Pick and one Bad
// sound. Comparing numPlays before and after gives a 1 or a 0 for the event, and the eight digits
// together form the string expected.
TEST_P(SoundRuleTest, FiresOnTheEventsItsCountersAndFiltersAllow)
{
    const Ref<SceneObject> object = spawnJson(std::string(R"({"components": {"GenericNewBaseBonusGameOutcomePickemGame":
        {"soundDefinitionsByRound": [{"sounds": [)")
        + GetParam().rule + "]}]}}}");
    const Ref<Game> game = object->component<Game>();
    game->initStage();
    std::string plays;
    for (int event = 0; event < 8; ++event) {
        ++game->numPicksSoFar;
        const int before = game->soundDefinitionsByRound[0].sounds[0].numPlays;
        game->playSceneSounds(PickemPlayType::Pick);
        game->playSceneSounds(PickemPlayType::Bad);
        plays += game->soundDefinitionsByRound[0].sounds[0].numPlays > before ? '1' : '0';
    }
    EXPECT_EQ(plays, GetParam().plays) << GetParam().rule;
}

// With counter 3 and frequency 2 the rule first plays on the third event and then on every second
// one, the fifth and the seventh, hence "00101010". With keepPlayingUntilNthTry 3 it plays on the
// first three events and then stays silent.
INSTANTIATE_TEST_SUITE_P(Rules, SoundRuleTest,
    testing::Values(SoundRuleCase{R"({"playType": "Pick", "soundName": "tick"})", "11111111"},
        SoundRuleCase{R"({"playType": "Pick", "soundName": "tick", "counter": 3, "frequency": 2})", "00101010"},
        SoundRuleCase{R"({"playType": "Pick", "soundName": "tick", "onlyOnNthPick": 2})", "00000000"},
        SoundRuleCase{R"({"playType": "Pick", "soundName": "tick", "onlyOnNthPick": 1})", "10000000"},
        SoundRuleCase{R"({"playType": "Pick", "soundName": "tick", "keepPlayingUntilNthTry": 3})", "11100000"},
        SoundRuleCase{R"({"playType": "Pick", "soundName": "tick", "percent": 0, "isLooping": true})", "11111111"},
        SoundRuleCase{R"({"playType": "Pick", "soundName": "tick", "startPlayingOnNthTry": 6})", "00000000"}));

// The two helpers count differently. The first takes a round index from zero, leaves the key alone
// for 0 and appends index + 1 otherwise, so 3 gives "4". The second appends the number as it is,
// after an underscore.
TEST(PickemSoundKeyTest, ARoundAfterTheFirstIsCountedFromOneWithoutASeparator)
{
    EXPECT_EQ(GenericPickemGameCore::addNumberAsSoundKeyPostfix("pickem_pickme", 0), "pickem_pickme");
    EXPECT_EQ(GenericPickemGameCore::addNumberAsSoundKeyPostfix("pickem_pickme", 3), "pickem_pickme4");
    EXPECT_EQ(
        GenericPickemGameCore::addNumberAsSecondarySoundKeyPostfix("pickem_reveal_bad2", 1), "pickem_reveal_bad2_1");
}

using JackpotLadderTest = GameTest;

TEST_F(JackpotLadderTest, TheCurrentRungIsTheFirstAvailableOrNoneAtAll)
{
    const Ref<SceneObject> ladder = spawnJson(R"({"children": {"Rung": {"components": {"JackpotLabel": {}},
        "repeat": {"count": 3}}}})");
    JackpotLadderAnimationData data;
    for (int i = 0; i < 3; ++i)
        data.jackpotLaderRanks.push_back(ladder->find("Rung" + std::to_string(i))->component<JackpotLabel>());
    // With the first rung taken the search moves on to index 1.
    data.jackpotLaderRanks[0]->isAvailable = false;
    EXPECT_EQ(data.getCurrentRankIndex(), 1);
    for (const Ref<JackpotLabel>& rung : data.jackpotLaderRanks)
        rung->isAvailable = false;
    // With no rung available the index equals the number of rungs, one past the last, so it must
    // not be used to index the list unchecked. The label getters answer with an empty reference
    // for it and for -1.
    EXPECT_EQ(data.getCurrentRankIndex(), 3);
    EXPECT_FALSE(data.getCurrentRankLabel());
    EXPECT_FALSE(data.getRankLabel(-1));
}

} // namespace

} // namespace casino
