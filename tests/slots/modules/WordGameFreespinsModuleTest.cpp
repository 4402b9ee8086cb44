/*
 * Drives the word bar module through reel stops and checks the letter values, labels, jackpot and
 * winnings it leaves behind. A test attaches the module to a small machine, lands an outcome whose
 * mutation is written as JSON, and runs the module's coroutines. The pre-stop coroutine takes in
 * the letter scores and lays out the first word; the reels-stopped one applies multipliers, or
 * pays play symbols and lays out the next word. The order matters, because the later step works on
 * the scores and slot values that the first one stored.
 */
#include "slots/modules/wordgame/WordGameFreespinsModule.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "store/CreditsEconomy.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

// Widens the access of three inherited members so that the tests can compare them directly. It
// overrides nothing, so what runs is the module's own behaviour.
class WordProbe : public WordGameFreespinsModule {
public:
    using WordGameFreespinsModule::currentLetterValues;
    using WordGameFreespinsModule::currentWord;
    using WordGameFreespinsModule::letterScores;
};

/// A word bar of five slots over reels that each show one symbol three times, at a bonus bet multiplier of 5.
class WordGameTest : public MutationModuleTest {
public:
    using WordJustification = WordGameFreespinsModule::WordJustificationEnum;

    // Builds one reel for each name in reelSymbols and a bar of the given number of slots. The
    // machine, the manager and the presenter are made before the module is added, and the bet
    // multiplier is already set by then.
    Ref<WordProbe> attach(
        const Names& reelSymbols, int slots = 5, WordJustification justification = WordJustification::LEFT_JUSTIFIED)
    {
        addSymbolTemplates({"WD2", "WD3", "W3", "SC"});
        Names strips;
        // Eight copies of one symbol make up the strip, so a reel shows the same symbol in every
        // row wherever it stops.
        for (const std::string& symbol : reelSymbols)
            strips.push_back(addStrip(Names(8, symbol)));
        buildPlainMachine(strips);
        manager = spawn<BonusGameManager>();
        // Scores and awards are both scaled by this: a letter of 10 is worth 50 on the bar, and an
        // award of 400 pays 2,000.
        manager->betMultiplierOverride = 5;
        presenter = spawn<BonusGamePresenter>();
        allowError("Failed to find GlobalSkuData for key jxt");
        return addModule<WordProbe>([&](WordProbe& module) {
            module.wordJustification = justification;
            module.PLAY_BUTTON_PLAY_ANIM_NAME.clear();
            // The delay test counts on this value: two letters take 0.2 s, so at 0.15 s the layout
            // is still under way.
            module.DELAY_BETWEEN_NEW_LETTERS = 0.1f;
            module.jackpotLabelText = labelOn("Jackpot");
            // The lists run in parallel and are indexed by slot, so each pass must add exactly one
            // entry to every one of them. Both animators of a slot sit on the same tile, as two
            // separate components.
            for (int slot = 0; slot < slots; ++slot) {
                const Ref<SceneObject> tile = SceneObject::create("Tile", game->transform());
                module.letterAnimators.push_back(tile->addComponent<Animator>());
                module.letterTileCenters.push_back(tile->transform());
                module.letterLabelTexts.push_back(labelOn("Letter"));
                module.letterValueTexts.push_back(labelOn("Value"));
                module.letterEffectsAnimators.push_back(tile->addComponent<Animator>());
            }
        });
    }

    // Gives each label an object of its own and ties the wrapper to a real Label, so that a test
    // can read back through text() what the module wrote.
    Ref<LabelWrapperComponent> labelOn(const std::string& name)
    {
        const Ref<SceneObject> holder = SceneObject::create(name, game->transform());
        const Ref<LabelWrapperComponent> label = holder->addComponent<LabelWrapperComponent>();
        label->setWidgetLabel(holder->addComponent<Label>());
        return label;
    }

    /// A word mutation of these fields, with the letters A to F scoring 10, 20 and so on.
    static std::string word(const std::string& fields)
    {
        // The fields are pasted in as raw JSON, so they must be comma-separated pairs without
        // outer braces. The result is an array that holds a single mutation.
        return R"([{"type": "word_freespin", "letter_scores": {"A": 10, "B": 20, "C": 30, "D": 40, "E": 50, "F": 60}, )"
            + fields + "}]";
    }

    // Works once per module: when the scores have been taken in,
    // needsToExecutePreReelsStopSpinning() turns false and the assertion fails. A failed assertion
    // leaves this helper only, and the calling test goes on.
    void layOut(const Ref<WordProbe>& module, const std::string& fields)
    {
        land(word(fields));
        ASSERT_TRUE(module->needsToExecutePreReelsStopSpinning());
        run(module->executePreReelsStopSpinning());
    }

    static List<std::string> texts(const List<Ref<LabelWrapperComponent>>& labels)
    {
        List<std::string> shown;
        for (const auto& label : labels)
            shown.push_back(label->text());
        return shown;
    }

    // Expected amounts go through a converter instead of being spelled out, so the label checks
    // depend on the amount and not on how credits are written.
    static std::string credits(int64_t amount) { return CreditsEconomy::convertCredits(amount, true); }

    // Keeps the manager that holds the bet multiplier within reach of the fixture.
    Ref<BonusGameManager> manager;
    // Its currentPayout is both the starting winnings that a test sets and the place where the
    // awards are added.
    Ref<BonusGamePresenter> presenter;
};

// Right-justified, a word starts at slots minus letters, so ABC on five slots starts at 5 - 3 = 2.
// Left-justified, a word that is too long is cut at the last slot: ABCDEF shows A to E, and F adds
// nothing to the 750.
TEST_F(WordGameTest, AWordIsLaidOutFromItsOffsetAndTheJackpotSumsTheSlotsFromThere)
{
    struct Case {
        WordJustification justification;
        std::string word;
        List<int64_t> values;
        int64_t jackpot;
    };
    // Scores are at the bet multiplier of 5; slots past a short word keep what they had, nothing after a clearing.
    const List<Case> cases = {
        {WordJustification::LEFT_JUSTIFIED, "ABC", {50, 100, 150, 0, 0}, 300},
        {WordJustification::RIGHT_JUSTIFIED, "ABC", {0, 0, 50, 100, 150}, 300},
        {WordJustification::LEFT_JUSTIFIED, "ABCDEF", {50, 100, 150, 200, 250}, 750},
        {WordJustification::RIGHT_JUSTIFIED, "FEDCB", {300, 250, 200, 150, 100}, 1000},
    };
    const auto module = attach({"M1", "M2", "F5"});
    layOut(module, R"("first_word": "ABC", "next_word": "FED")");
    EXPECT_FALSE(module->needsToExecutePreReelsStopSpinning()) << "the scores are kept";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.word);
        module->wordJustification = test.justification;
        // Hiding the letters sets the values back to 0. Without it, the right-justified ABC would
        // still have 50 and 100 in slots 0 and 1 from the case before.
        run(module->hideOldLetters());
        run(module->setupWordOnBar(test.word));
        EXPECT_EQ(module->currentLetterValues, test.values);
        EXPECT_EQ(module->jackpotLabelText->text(), credits(test.jackpot));
        // The first letter is looked up at the module's own offset, which is slot 2 for the
        // right-justified ABC and slot 0 in the other cases.
        EXPECT_EQ(module->letterLabelTexts[module->getLetterOffset()]->text(), test.word.substr(0, 1));
    }
}

TEST_F(WordGameTest, EachLetterWaitsItsDelayAndALetterWithoutAScoreKeepsItsSlotsValue)
{
    const auto module = attach({"M1", "M2", "F5"});
    land(word(R"("first_word": "AB")"));
    // Started, not run to its end, so that the test can look at the layout while it is still
    // waiting between letters.
    const auto layout = game->StartCoroutine(module->executePreReelsStopSpinning());
    seconds(0.15);
    EXPECT_FALSE(layout->isFinished()) << "two letters, 0.1 s each";
    ASSERT_TRUE(runUntil([&] { return layout->isFinished(); }));

    // The old letters are not hidden here, so AB's values of 50 and 100 are still in place. Z
    // changes the text of slot 0 but not its value, and A writes 50 over B's 100 in slot 1.
    run(module->setupWordOnBar("ZA"));
    EXPECT_EQ(texts(module->letterLabelTexts)[0], "Z");
    EXPECT_EQ(module->currentLetterValues[0], 50) << "Z has no score: the slot keeps A's value";
    EXPECT_EQ(module->currentLetterValues[1], 50);
}

// Six letters on five slots would start at 5 - 6 = -1 when right-justified, so nothing is laid
// out. The payout and the change of the current word do not depend on the layout and still happen.
TEST_F(WordGameTest, AWordThatDoesNotFitIsLoggedLeavesTheBarAndIsStillPaid)
{
    const auto module = attach({"SC", "M1", "M2"}, 5, WordJustification::RIGHT_JUSTIFIED);
    layOut(module, R"("first_word": "ABC")");

    expectError("Mutation word letter count: 6 was smaller than letter slots: 5");
    // Starting from an amount other than 0 shows that the awards are added to it: 1,000 + 3 *
    // 2,000 = 7,000.
    presenter->currentPayout = 1000;
    land(word(R"("first_word": "ABC", "next_word": "ABCDEF", "credits_awarded": 400)"));
    run(module->executeOnReelsStoppedCallback());
    EXPECT_TRUE(module) << "the module stays";
    EXPECT_EQ(presenter->currentPayout, 1000 + 3 * 400 * 5) << "each play symbol in view pays";
    EXPECT_EQ(module->currentWord, "ABCDEF");
    EXPECT_EQ(module->currentLetterValues, (List<int64_t>{0, 0, 0, 0, 0})) << "cleared, and nothing laid out";
    // ABC was laid out from slot 2, so its A is still there although the values have been cleared.
    EXPECT_EQ(module->letterLabelTexts[2]->text(), "A") << "the bar is left as it was";
}

TEST_F(WordGameTest, CenteredJustificationIsLoggedOnceAndLaysOutFromTheLeft)
{
    const auto module = attach({"M1", "M2", "F5"}, 5, WordJustification::CENTERED);
    expectError("Not yet supported!  Defaulting to LEFT_JUSTIFIED!");
    layOut(module, R"("first_word": "AB")");
    // Asks for the offset once more before the log is counted, so a message repeated by this call
    // would show up in the count.
    EXPECT_EQ(module->getLetterOffset(), 0);
    EXPECT_EQ(timesLogged("Not yet supported!"), 1);
    EXPECT_EQ(module->currentLetterValues, (List<int64_t>{50, 100, 0, 0, 0}));
}

// ABCD is worth 50 + 100 + 150 + 200 = 500, and times 3 it gives the jackpot of 1,500. The two
// slots past the word stay at 0.
TEST_F(WordGameTest, AWordMultiplierMultipliesEveryLetterOfTheWord)
{
    const auto module = attach({"W3", "M1", "M2"}, 6);
    layOut(module, R"("first_word": "ABCD")");
    // This outcome names no word: the multiplier acts on the values that the first layout left on
    // the bar.
    land(word(R"("word_multpliers": [{"multiplier": 3, "reel": 0}])"));
    expectError("Couldn't find matching WordMultiplier mutation data for symbol: W3");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(module->currentLetterValues, (List<int64_t>{150, 300, 450, 600, 0, 0}))
        << "one entry for the reel: the first symbol takes it, the other two find none";
    EXPECT_EQ(module->jackpotLabelText->text(), credits(1500));
    EXPECT_EQ(texts(module->letterValueTexts)[3], credits(600));
}

// From 50, 100 and 150 in slots 2 to 4, the first reel doubles every letter and the second triples
// letter 1 as well. Letter 1 therefore ends at 100 * 2 * 3 = 600, whichever multiplier comes
// first.
TEST_F(WordGameTest, LikeLetterMultipliersOnOneReelEachTakeTheirOwnEntry)
{
    // Three double letters on the first reel, a triple on the second; right-justified, so letter 1 is slot 3.
    const auto module = attach({"WD2", "WD3", "M1"}, 5, WordJustification::RIGHT_JUSTIFIED);
    layOut(module, R"("first_word": "ABC")");
    land(word(R"("letter_multpliers": [{"letter_index": 0, "multiplier": 2, "reel": 0},
        {"letter_index": 1, "multiplier": 3, "reel": 1}, {"letter_index": 1, "multiplier": 2, "reel": 0},
        {"letter_index": 2, "multiplier": 2, "reel": 0}])"));
    expectError("Couldn't find matching LetterMultiplier mutation data for symbol: WD3");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(module->currentLetterValues, (List<int64_t>{0, 0, 100, 600, 300}));
    EXPECT_EQ(module->jackpotLabelText->text(), credits(1000));
    // The second reel has one entry for three symbols, so two of them find nothing. The first reel
    // logs no such error, as its three symbols have three entries.
    EXPECT_EQ(timesLogged("Couldn't find matching LetterMultiplier mutation data for symbol: WD3"), 2);
}

TEST_F(WordGameTest, APlaySymbolRollsTheAwardIntoTheWinningsAndLaysOutTheNextWord)
{
    const auto module = attach({"M1", "M2", "F5", "SC"});
    layOut(module, R"("first_word": "ABC")");
    presenter->currentPayout = 12000;
    land(word(R"("first_word": "ABC", "next_word": "FED", "credits_awarded": 1000)"));
    const auto stopped = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    // Stops at the first change of the payout, while the coroutine is still running. One award of
    // 1,000 * 5 must already be there in full, which gives 17,000.
    ASSERT_TRUE(runUntil([&] { return presenter->currentPayout != 12000; }));
    EXPECT_EQ(presenter->currentPayout, 17000) << "paid before its rollup";
    EXPECT_EQ(game->runningPayoutRollupValue, 17000);
    ASSERT_TRUE(runUntil([&] { return stopped->isFinished(); }));
    EXPECT_EQ(presenter->currentPayout, 12000 + 3 * 5000);
    EXPECT_EQ(module->currentWord, "FED");
    EXPECT_EQ(module->currentLetterValues, (List<int64_t>{300, 250, 200, 0, 0}));
    EXPECT_EQ(game->engine->getReelArray()[3]->visibleSymbols[0]->serverName(), "WD") << "the symbol left its reel";

    // Without credits_awarded the award comes to 0, which the module reports as a missing payout,
    // and the winnings stay at 27,000.
    land(word(R"("first_word": "ABC")"));
    expectError("Couldn't find payout mutation for symbol: SC");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(presenter->currentPayout, 27000) << "an award of 0 pays nothing";
}

// These lookups go by the symbol's server name alone, so no outcome has to land first. A name
// without an effect gives an empty result and a log message.
TEST_F(WordGameTest, TheSymbolTableAnswersEachSpecialAndWarnsOfOthers)
{
    const auto module = attach({"M1", "M2", "F5"});
    EXPECT_EQ(module->getMultiplierValueForSymbol("WD2"), 2);
    EXPECT_EQ(module->getMultiplierValueForSymbol("W3"), 3);
    EXPECT_EQ(module->getMultiplierValueForSymbol("SC"), 0);
    EXPECT_EQ(module->getLetterEffectAnimNameForSymbol("W2"), "DW");
    EXPECT_EQ(module->getBarEffectAnimNameForSymbol("WD3"), "bar effect TL");
    module->TRIPLE_LETTER_APPLIED_SOUND = "triple";
    EXPECT_EQ(module->getWordMultiplierSound("W3"), "triple") << "the word multipliers share the letters' sounds";
    EXPECT_FALSE(module->getCacherForFlyingSymbol("M1"));
    EXPECT_EQ(timesLogged("getCacherForFlyingSymbol() - serverName = M1 doesn't have an effect defined!"), 1);
    EXPECT_EQ(module->getLetterEffectAnimNameForSymbol("SC"), "");
    EXPECT_EQ(timesLogged("getLetterEffectAnimNameForSymbol() - serverName = SC doesn't have an effect defined!"), 1);
}

} // namespace
} // namespace casino
