#include "app/Glb.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/summary/BonusSummary.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePlayTest.h"

#include <algorithm>

namespace casino {

namespace {

struct Family {
    const char* name;
    const char* machine;
    const char* bonus;
};

/// A bonus of each family, played by the harness up to its summary, which each suite leaves in its own way.
class SummaryPlayTest : public MachinePlayTest, public testing::WithParamInterface<Family> {
protected:
    virtual void leaveSummary(const Ref<DialogBase>& summary) = 0;

    static bool isSummary() { return Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE; }
    bool showsOwnBonus() override { return isSummary() || MachinePlayTest::showsOwnBonus(); }
    void playOwnBonus() override
    {
        if (!isSummary())
            return MachinePlayTest::playOwnBonus();
        leaveSummary(Dialog::current());
    }
};

/// The summary left by the back key.
class SummaryEscapePlayTest : public SummaryPlayTest {
public:
    int summariesLeft = 0;

protected:
    void leaveSummary(const Ref<DialogBase>& summary) override
    {
        // As a player would, once it shows what was won and its collect.
        waitFor("the collect", [] { return isShown("Sizer/Collect") && !Dialog::isAnimating(); });
        pressKey(KeyCode::Escape);
        frames(2);
        // A second press while the summary goes does nothing more.
        pressKey(KeyCode::Escape);
        EXPECT_TRUE(runUntil([&] { return !summary; }, 10)) << "Escape leaves the summary open";
        ++summariesLeft;
    }
};

TEST_P(SummaryEscapePlayTest, EscapeLeavesTheSummaryOnceAsItsCollectDoes)
{
    const Family& family = GetParam();
    enter(family.machine);
    server.force(family.machine, family.bonus);
    tap("Go/Spin");
    waitUntilIdle();
    EXPECT_EQ(summariesLeft, 1);
    EXPECT_TRUE(SlotBaseGame::instance()) << "The second Escape left the machine";
    expectCreditsAgree();
}

const auto families = testing::Values(Family{"free_spins", "orchard01", "orchard01_free_spins"},
    Family{"wheel", "wow01", "wow01_wheel"}, Family{"pick", "t101", "t101_challenge"});
const auto familyName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Families, SummaryEscapePlayTest, families, familyName);

/// A bonus won in a run of autospins, whose summary the player leaves alone.
class SummaryUnderAutospinsPlayTest : public SummaryPlayTest {
public:
    int summariesClosedByThemselves = 0;
    double longestStood = 0;
    /// How long the summary stood once it showed its win and its buttons, the shortest of all.
    double shortestShown = 1e9;

protected:
    void leaveSummary(const Ref<DialogBase>& summary) override
    {
        const double opened = clock.elapsedSeconds();
        double shown = -1;
        const bool closed = runUntil(
            [&] {
                if (!summary)
                    return true;
                if (shown < 0 && isShown("Sizer/Total/Amount") && isShown("Sizer/Collect"))
                    shown = clock.elapsedSeconds();
                return false;
            },
            30);
        if (closed)
            ++summariesClosedByThemselves;
        else
            closeDialogs();
        longestStood = std::max(longestStood, clock.elapsedSeconds() - opened);
        shortestShown = std::min(shortestShown, shown < 0 ? 0 : clock.elapsedSeconds() - shown);
    }
};

// The summary tells the win, then closes itself after an autospin's idle time, and the run goes on to its end.
TEST_P(SummaryUnderAutospinsPlayTest, TheSummaryClosesItselfAndTheRunGoesOn)
{
    const Family& family = GetParam();
    enter(family.machine);
    server.force(family.machine, family.bonus);
    startTenAutospins();
    waitUntilIdle();
    EXPECT_EQ(summariesClosedByThemselves, 1) << "The summary waited for the player.";
    EXPECT_LT(longestStood, 12) << "seconds";
    EXPECT_GE(shortestShown, Glb::MOBILE_AUTO_CLOSE_DIALOG_SECONDS - 0.1) << "It closed before its win could be read.";
    EXPECT_EQ(actionsOfType("slots_spin15").count(), 10) << "The run stopped at its bonus.";
    expectCreditsAgree();
}

INSTANTIATE_TEST_SUITE_P(Families, SummaryUnderAutospinsPlayTest, families, familyName);
INSTANTIATE_TEST_SUITE_P(OwnFeatures, SummaryUnderAutospinsPlayTest,
    testing::Values(Family{"candy_free_spins", "gen08", "gen08_free_spins"}), familyName);

/// A bonus won at a raised bet, whose summary is watched frame by frame as it reveals its figures.
class SummaryRevealPlayTest : public SummaryPlayTest {
public:
    struct Line {
        const char* caption;
        const char* amount;
        /// Seconds from the summary's opening to its figure's showing; negative while it has not shown.
        double shownAt = -1;
    };
    List<Line> lines = {{"Sizer/Base/Caption", "Sizer/Base/Amount"},
        {"Sizer/Multiplier/Caption", "Sizer/Multiplier/Amount"}, {"Sizer/Total/Caption", "Sizer/Total/Amount"}};
    /// The first caption seen without its figure, and when.
    std::string captionAlone;
    /// Names the picture taken half way through the reveal.
    std::string picture = "times_the_bet";

protected:
    /// A board's last pick brings its summary on, which is watched from its opening.
    void playOwnBonus() override
    {
        if (!isSummary()) {
            playBoard();
            if (!runUntil(isSummary, 10))
                return;
        }
        leaveSummary(Dialog::current());
    }

    void leaveSummary(const Ref<DialogBase>&) override { watchReveal(); }

public:
    void watchReveal()
    {
        const double opened = clock.elapsedSeconds();
        bool isPictured = false;
        const bool isRevealed = runUntil(
            [&] {
                for (Line& line : lines) {
                    const double at = clock.elapsedSeconds() - opened;
                    if (captionAlone.empty() && isShown(line.caption) != isShown(line.amount))
                        captionAlone = std::string(line.caption) + " at " + std::to_string(at) + " s";
                    if (line.shownAt < 0 && isShown(line.amount))
                        line.shownAt = at;
                }
                if (!isPictured && clock.elapsedSeconds() - opened > 1.5) {
                    screenshot("summary_reveal_" + picture + "_half_way.png");
                    isPictured = true;
                }
                return isShown("Sizer/Collect");
            },
            10);
        EXPECT_TRUE(isRevealed) << "The summary never showed its collect.";
        closeDialogs();
    }
};

// Each caption comes in with its figure, a second after the one before, and none stands over an empty place.
TEST_P(SummaryRevealPlayTest, EachCaptionShowsWithItsFigureASecondApart)
{
    const Family& family = GetParam();
    picture = family.name;
    enter(family.machine);
    tap("Bet Up");
    tap("Bet Up");
    server.force(family.machine, family.bonus);
    tap("Go/Spin");
    waitUntilIdle();
    EXPECT_EQ(captionAlone, "") << "A caption stood without its figure.";
    double last = 0;
    for (const Line& line : lines) {
        if (line.shownAt < 0)
            continue;
        EXPECT_NEAR(line.shownAt - last, 1, 0.15) << line.amount;
        last = line.shownAt;
    }
    EXPECT_GT(lines.back().shownAt, 0) << "The summary never showed its win.";
    expectCreditsAgree();
}

// A win told as a base times the bet reveals its base, its multiplier and its total, each caption with its figure.
TEST_F(SummaryRevealPlayTest, ABaseTimesTheBetRevealsEachLineWhole)
{
    enter("orchard01");
    waitUntilIdle();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    ASSERT_TRUE(manager);
    const Ref<BonusGamePresenter> presenter =
        SceneObject::create("Summarised Bonus", SlotBaseGame::instance()->sceneObject()->transform())
            ->addComponent<BonusGamePresenter>();
    ASSERT_EQ(BonusGamePresenter::instance(), presenter);
    manager->currentMultiplier = 5;
    presenter->currentPayout = 1'000;
    manager->finalPayout = 5'000;
    ASSERT_TRUE(BonusSummary::showsMultiplier());
    BonusSummary::showDialog(Dict::create());
    ASSERT_TRUE(runUntil([] { return Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE; }, 5));
    watchReveal();
    manager->finalPayout = 0;
    manager->currentMultiplier = 1;
    EXPECT_EQ(captionAlone, "") << "A caption stood without its figure.";
    for (int line = 0; line < lines.count(); ++line)
        EXPECT_NEAR(lines[line].shownAt, line + 1, 0.15) << lines[line].amount;
}

INSTANTIATE_TEST_SUITE_P(Families, SummaryRevealPlayTest,
    testing::Values(Family{"free_spins", "orchard01", "orchard01_free_spins"}, Family{"wheel", "wow01", "wow01_wheel"}),
    familyName);

} // namespace

} // namespace casino
