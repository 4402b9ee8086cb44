#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGame.h"
#include "bonus/ChallengeGame.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "devtools/DevGUIMenuInGameOnly.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/dailybonus/ProgressiveJackpotDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Screen.h"
#include "platform/storage/Resources.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SymbolDisplayInfo.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/BackdropCover.h"
#include "tests/support/CelebrationWatch.h"
#include "tests/support/CongratulationWatch.h"
#include "tests/support/LinesWonWatch.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/MachinePlayTest.h"
#include "tests/support/MachineRecords.h"
#include "tests/support/OverTheReelsWatch.h"
#include "tests/support/PaidAsWildWatch.h"
#include "tests/support/ParticleFloodWatch.h"
#include "tests/support/ReelWindowWatch.h"
#include "tests/support/RevealWatch.h"
#include "tests/support/ScreenEdgeWatch.h"
#include "tests/support/SpinsLeftWatch.h"
#include "tests/support/StateNameWatch.h"
#include "tests/support/SymbolOverlapWatch.h"
#include "tests/support/TextFitWatch.h"
#include "tests/support/TextOverlapWatch.h"
#include "tests/support/TournamentStrip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace casino {

namespace {

/// Walks every machine as a player would. A warning in that walk is a fault of the machine's content or code, so
/// the walk fails on one and names the machine, for whoever added it.
class EveryMachineTest : public MachinePlayTest, public testing::WithParamInterface<std::string> {
public:
    void TearDown() override
    {
        log.expectNoWarnings("The machine " + GetParam() + " logged a warning in its walk");
        // A data file whose machine is made for its request waits as long as its features take to be played: a
        // download that stood silent that long ran past the client's limit for a stalled transfer under load.
        for (const DataNode& priced : server.received("priced_on_a_request"))
            EXPECT_NE(priced["machine"].asString(), GetParam()) << "The walk's machine was priced on a request.";
        MachinePlayTest::TearDown();
    }

    /// Forces each of the machine's bonuses in turn at the bet chosen, and plays it to its end as the player reads
    /// it: its figures, counters, cheers and what it pays, and what it leaves on the reels; or, on a window of another
    /// shape than the walk's first, its layout alone, which is what the shape changes.
    void playEachBonusWatched(bool isLayoutAlone = false);

    /// Makes the window another size, as a player drags it: the resize is told of, and is no warning of the machine's.
    void resizeTo(PixelSize size)
    {
        log.expectNoWarnings("The machine " + GetParam() + " logged a warning in its walk");
        Screen::setSize(size);
        frames(2);
        std::istringstream told(log.take());
        for (std::string line; std::getline(told, line);)
            EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;
    }

    LogRecorder log;
};

/// The window's shapes that the walk lays each machine out on: the wide one that it plays on first, and the 4:3 one,
/// on which the pieces beside the reels have the least room.
constexpr PixelSize SIXTEEN_TO_NINE{1280, 720};
constexpr PixelSize FOUR_TO_THREE{1024, 768};

/// The height of the smallest letters shown on the pay table's page in view, in pixels: a text's size as the screen
/// draws it, for every text with something to say that lies on the screen.
float smallestPayTableText()
{
    float smallest = std::numeric_limits<float>::max();
    const Ref<SceneObject> dialog = GameTest::find("Paytables");
    if (!dialog)
        return smallest;
    for (const Ref<RichText>& text : dialog->componentsInChildren<RichText>()) {
        const Ref<SceneObject> object = text->sceneObject();
        // A symbol's own words, as a wild's, are part of its picture, which the entry's title names.
        if (text->text().empty() || text->alpha() <= 0 || object->path().find("/Symbol/") != std::string::npos)
            continue;
        const Vec3 foot = GameTest::drawnAt(object, object->transform()->toWorld({0, 0, 0}));
        const Vec3 head = GameTest::drawnAt(object, object->transform()->toWorld({0, text->fontSize(), 0}));
        if (foot.x < 0 || foot.x > static_cast<float>(Screen::width()) || foot.y < 0
            || foot.y > static_cast<float>(Screen::height()))
            continue;
        smallest = std::min(smallest, std::abs(head.y - foot.y));
    }
    return smallest;
}

TEST_P(EveryMachineTest, PaysWhatTheServerBooks)
{
    const std::string key = GetParam();
    std::string betLineOnEntry;
    // At rest the reels show one symbol to a cell, and nothing of the machine's own lies over them, on the wide window
    // and then on the 4:3 one, to which the player turns it. There the spins are losses, since what the shape changes
    // is where the machine's pieces stand, not what a spin brings.
    for (const auto& [size, spins] : {std::pair{SIXTEEN_TO_NINE, 8}, std::pair{FOUR_TO_THREE, 4}}) {
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(shape);
        SymbolOverlapWatch symbols;
        OverTheReelsWatch overTheReels(OverTheReelsWatch::laidAcrossTheRimOf(key));
        PaidAsWildWatch paidAsWild;
        LinesWonWatch linesWon;
        afterEachFrame = [&] {
            symbols.frame();
            overTheReels.frame();
            paidAsWild.frame();
            linesWon.frame();
        };
        if (betLineOnEntry.empty()) {
            enter(key);
        } else {
            resizeTo(size);
        }
        // The player looks at the machine a moment before the first spin, and after each.
        seconds(1.5);
        screenshot("machine_" + key + (size.width == SIXTEEN_TO_NINE.width ? "" : "_" + shape) + ".png");
        // The win box tells the bet from the machine's entry on, as it does after every spin.
        if (betLineOnEntry.empty())
            betLineOnEntry = SpinPanel::instance()->messageLabel->text();
        for (int i = 0; i < spins; ++i) {
            if (size.width != SIXTEEN_TO_NINE.width)
                server.force(key, "loss");
            spin();
            seconds(1.5);
            expectCreditsAgree();
        }
        afterEachFrame = {};
        EXPECT_EQ(symbols.take(), "") << "The reels of " << key << " show a symbol over another at rest at " << shape;
        EXPECT_EQ(overTheReels.take(), "") << "Something of " << key << " lies over its reels at rest at " << shape;
        EXPECT_EQ(paidAsWild.take(), "") << "A cell of " << key << " paid as a wild is drawn plain at " << shape;
        EXPECT_EQ(linesWon.take(), "") << "A line of " << key << " is drawn that its spin did not win at " << shape;
    }
    // A win goes on telling its lines until the next spin, longer so when a dialog kept the player a while: a spin
    // without a win lets the box settle on the bet.
    server.force(key, "loss");
    spin();
    EXPECT_FALSE(betLineOnEntry.empty());
    EXPECT_EQ(betLineOnEntry, SpinPanel::instance()->messageLabel->text());
}

/// The pick buttons of the bonus on the screen that still show the WAIT of a shrug that is over: one that a reveal
/// cut short, and left standing on the button.
std::string waitsLeftOnTheBoard()
{
    std::string left;
    const Ref<ChallengeGame> game = ChallengeGame::instance();
    if (!game)
        return left;
    for (const Ref<Animator>& animator : game->sceneObject()->componentsInChildren<Animator>()) {
        const Ref<SceneObject> wait = animator->sceneObject()->find("Wait");
        if (wait && wait->isActive() && animator->hasState("refused") && !animator->isInState("refused"))
            left += animator->sceneObject()->path() + " ";
    }
    return left;
}

TEST_P(EveryMachineTest, ItsPickingBonusesArePaidHoweverFastThePlayerTaps)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    bool isBetRaised = false;
    for (const DataNode& recipe : record->get("bonuses").items()) {
        if (const std::string type = recipe["type"].asString(); type != "pickem" && type != "pick_rounds")
            continue;
        if (!SlotBaseGame::instance())
            enter(key);
        // Once: a machine of several boards would reach the highest bet, where the button no longer takes a tap.
        if (!std::exchange(isBetRaised, true))
            tap("Bet Up");
        server.force(key, recipe["name"].asString(key + "_pickem"));
        tap("Go/Spin");
        // Banners over the reels may stand before the board: one of them is picked first.
        waitFor("the board", [this] { return isBoardShown() || bonusButton(); });
        if (!isBoardShown() && !isOwnChallengeShown()) {
            tap(bonusButton());
            waitFor("the board", [] { return isBoardShown() || isOwnChallengeShown(); });
        }
        if (isOwnChallengeShown())
            playOwnChallenge();
        else
            playBoard();
        EXPECT_EQ(waitsLeftOnTheBoard(), "") << "a tap that the board refused left its WAIT standing";
        // The summary brings in its amounts one after another.
        seconds(4);
        screenshot("summary_" + key + ".png");
        tap("Sizer/Collect");
        waitUntilIdle();
        expectCreditsAgree();
        spin();
    }
}

/// What a machine's choreography carries from its reels past their edge on purpose, by the objects' names: the symbols
/// that ani04's sun and gen10's moon gather into their indicators above the reels, the wilds that coffer01 and
/// inkwell01 fly to their meters, duzurudu01's genie that sweeps across the reels and away, the icons that the
/// transitions of gravenna01 and osa04 throw off the screen, lls07's shards of ice that fall away, the lights of
/// marquee01's chorus, meadow01's falling petals, meteor01's launched comets, oz02's flying monkey with its crystal
/// ball, the bonus symbols that lis01 collects above its reels and the trail that carries ted01's symbols to its meter.
const std::map<std::string, List<std::string>> FLOWN_OFF_THE_REELS = {{"ani04", {"Sun Indicator(Clone)"}},
    {"coffer01", {"Flying Symbol Pool"}}, {"duzurudu01", {"Genie Sweep"}}, {"gen10", {"Moon Indicator(Clone)"}},
    {"gravenna01", {"Thrown"}}, {"inkwell01", {"Flying Symbol Pool"}},
    {"lis01", {"Symbol B1", "Symbol B2", "Symbol B3", "Symbol B4"}}, {"lls07", {"Ice Shatter"}},
    {"marquee01", {"Chorus"}}, {"meadow01", {"Petals"}}, {"meteor01", {"Launch"}}, {"osa04", {"Thrown"}},
    {"oz02", {"Flight"}}, {"ted01", {"Trail"}}};

List<std::string> flownOffTheReelsOf(const std::string& key)
{
    return FLOWN_OFF_THE_REELS.contains(key) ? FLOWN_OFF_THE_REELS.at(key) : List<std::string>{};
}

/// Machines that still draw something of a feature outside their reel window, each until it is mended.
const List<std::string> MACHINES_THAT_DRAW_OUTSIDE_THEIR_REELS = {};

/// Machines whose free spins still leave a piece standing over their reels or its frame between their spins, each until
/// it is mended.
const List<std::string> MACHINES_WITH_PIECES_OVER_THEIR_FREE_SPINS = {};

/// Machines whose bonus still congratulates the player on a win of nothing, each until it is mended.
const List<std::string> MACHINES_THAT_CHEER_OVER_NOTHING = {};

/// Machines whose bonus pays what it shows no figure of, as it should, the win rolling up by it: pb01's archer and
/// joker cards, the snake that ends osa03's harvest, the end page of dead01's spell book and the secret door of tomb01
/// pay the credits they hold and show their mark, not a figure.
const List<std::string> MACHINES_THAT_PAY_WHAT_THEY_SHOW_NO_FIGURE_OF = {"dead01", "osa03", "pb01", "tomb01"};

/// Machines whose bonus still shows its picks, meters and wins in credits of the smallest bet and is paid the bet's
/// multiple of them as it ends, so that the player sees a fraction of what is paid until the summary; their figures
/// are read against what the bonus counts, each until it is mended.
const List<std::string> MACHINES_THAT_SHOW_CREDITS_OF_THE_SMALLEST_BET = {};

/// Machines whose wheel shows its slices before the bet and multiplies the win by the bet's multiplier as a step that
/// the player sees: Tycoon's Wheel flies "YOUR BET 5X" in and counts its win up by it, hi01's coin its multiplier.
const List<std::string> MACHINES_THAT_MULTIPLY_BY_THE_BET_ON_SCREEN = {"hi01", "million01"};

/// Machines whose bonuses still show something that the player reads cut by the window's edge, or leave it standing
/// wholly past the edge, at one shape or both, each until it is mended or its piece is tagged to bleed. Every other
/// machine is watched: this list can only shrink.
const List<std::string> MACHINES_CUT_BY_THE_WINDOWS_EDGE = {};

/// Machines whose bonus still shows two figures or words that run into one another, each until it is mended. Every
/// machine is watched: this list can only shrink.
const List<std::string> MACHINES_WITH_TEXTS_RUN_TOGETHER = {};

/// Machines whose bonus lays a label past the card or panel that holds it, each until it is mended.
const List<std::string> MACHINES_WITH_LABELS_PAST_THEIR_CARDS = {};

/// Machines whose free spins show a cell plain where a line pays it as a wild. ee02 and ted01 do so by design: a major
/// that a spin's lights complete turns wild at once, but its visible copies take the wild look only when that spin's
/// count ends on the completed portrait or light, not when a further light of the same spin starts the next one. Every
/// other machine is watched: this list can only shrink.
const List<std::string> MACHINES_THAT_DRAW_CELLS_PAID_AS_WILD_PLAIN = {"ee02", "ted01"};

void EveryMachineTest::playEachBonusWatched(bool isLayoutAlone)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    const List<std::string> names = bonusesToForce(*record);
    // As each bonus plays, its figures are read as the player reads them.
    TextFitWatch texts(!MACHINES_WITH_LABELS_PAST_THEIR_CARDS.contains(key), WRITTEN_ONE_CHARACTER_A_LINE,
        !MACHINES_WITH_UNREAD_WHEEL_PRIZES.contains(key));
    SpinsLeftWatch spinsLeft;
    CongratulationWatch cheers;
    ReelWindowWatch reelWindow(OverTheReelsWatch::laidAcrossTheRimOf(key), flownOffTheReelsOf(key));
    RevealWatch reveals(MACHINES_THAT_PAY_WHAT_THEY_SHOW_NO_FIGURE_OF.contains(key) ? RevealWatch::Payout::Unread
            : MACHINES_THAT_SHOW_CREDITS_OF_THE_SMALLEST_BET.contains(key)          ? RevealWatch::Payout::AsCounted
                                                                                    : RevealWatch::Payout::AsPaid,
        MACHINES_THAT_MULTIPLY_BY_THE_BET_ON_SCREEN.contains(key));
    StateNameWatch states;
    SymbolOverlapWatch symbols;
    PaidAsWildWatch paidAsWild;
    OverTheReelsWatch overTheReels(
        OverTheReelsWatch::laidAcrossTheRimOf(key), !MACHINES_WITH_PIECES_OVER_THEIR_FREE_SPINS.contains(key));
    ScreenEdgeWatch edges;
    ParticleFloodWatch flood;
    TextOverlapWatch runTogether;
    const std::string shape = std::to_string(Screen::width()) + "x" + std::to_string(Screen::height());
    CelebrationWatch celebrations("celebration_" + key + "_bonus" + (isLayoutAlone ? "_" + shape : ""));
    // Each bonus's summary is read to its total, which the watch holds against what was paid.
    readsSummaries = true;
    afterEachFrame = [&] {
        flood.frame();
        runTogether.frame();
        symbols.frame();
        overTheReels.frame();
        texts.frame();
        reelWindow.frame();
        edges.frame();
        // What stands in front of a celebration is a matter of layout, so it is judged at either shape.
        celebrations.frame();
        if (isLayoutAlone)
            return;
        spinsLeft.frame();
        cheers.frame();
        reveals.frame();
        paidAsWild.frame();
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name + " at " + shape);
        server.force(key, name);
        tap("Go/Spin");
        stepPicture = "bonus_" + key + "_" + name + (isLayoutAlone ? "_" + shape : "");
        stepCount = 0;
        seconds(5);
        showStep("started");
        seconds(5);
        showStep("playing");
        waitUntilIdle();
        showStep("back");
        stepPicture.clear();
        expectCreditsAgree();
        EXPECT_EQ(texts.take(), "") << "A text of " << name
                                    << " splits a figure, shrinks too small to read or runs outside its box.";
        if (!MACHINES_WITH_TEXTS_RUN_TOGETHER.contains(key))
            EXPECT_EQ(runTogether.take(), "") << "Two texts of " << name << " run into one another at " << shape << ".";
        EXPECT_EQ(symbols.take(), "") << name << " shows a symbol over another at rest.";
        EXPECT_EQ(flood.take(), "") << "An effect of " << name << " floods the window with its particles.";
        EXPECT_EQ(overTheReels.take(), "")
            << "Something lies over the reels of " << key << " at rest after " << name << ".";
        if (!MACHINES_THAT_DRAW_OUTSIDE_THEIR_REELS.contains(key))
            EXPECT_EQ(reelWindow.take(), "") << "Something of " << name << " is drawn outside the reel window.";
        if (!MACHINES_CUT_BY_THE_WINDOWS_EDGE.contains(key))
            EXPECT_EQ(edges.take(), "") << "A piece that " << name << " shows is cut by the window's edge at " << shape
                                        << ".";
        EXPECT_EQ(celebrations.take(), "")
            << "A piece of " << key << " stands in front of a celebration of " << name << " at " << shape << ".";
        if (isLayoutAlone)
            continue;
        EXPECT_EQ(spinsLeft.take(), "") << "The free spins' counter of " << name << " counts wrong.";
        if (!MACHINES_THAT_DRAW_CELLS_PAID_AS_WILD_PLAIN.contains(key))
            EXPECT_EQ(paidAsWild.take(), "") << "A cell that " << name << " paid as a wild is drawn plain.";
        if (!MACHINES_THAT_CHEER_OVER_NOTHING.contains(key))
            EXPECT_EQ(cheers.take(), "") << name << " congratulates the player on a win of nothing.";
        EXPECT_EQ(reveals.take(), "") << "A figure that " << name
                                      << " reveals is not what its outcome holds, or it pays what no figure shows.";
        EXPECT_EQ(states.take(), "") << name << " enters a state that its animation names otherwise.";
    }
    afterEachFrame = {};
    RecordProperty("celebrations_watched", celebrations.celebrationsSeen());
    spin();
}

TEST_P(EveryMachineTest, EachOfItsBonusesIsPlayedToItsEndAndPaid)
{
    enter(GetParam());
    tap("Bet Up");
    playEachBonusWatched();
}

// On a 4:3 window the pieces beside the reels and over a bonus's boards have the least room: each bonus played there
// lays nothing over the reels or their frame, draws nothing outside the reel window, cuts nothing that the player reads
// by the window's edge, keeps its texts inside their boxes and leaves its summary in front of the machine, as on the
// wide window.
TEST_P(EveryMachineTest, EachOfItsBonusesKeepsItsLayoutOnA4To3Window)
{
    resizeTo(FOUR_TO_THREE);
    enter(GetParam());
    tap("Bet Up");
    playEachBonusWatched(true);
}

// A hurried player taps all through a bonus: its counts, its celebrations and the base game's count of what it won,
// each cut short as soon as it starts. Whatever a tap ends, the machine comes back to a spin and the top bar shows
// the balance that the server holds.
TEST_P(EveryMachineTest, EachOfItsBonusesEndsOnTheBalanceHoweverOftenThePlayerTapsThroughItsCounts)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    enter(key);
    const Vec2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
    for (const std::string& name : bonusesToForce(*record)) {
        SCOPED_TRACE(name);
        server.force(key, name);
        tap("Go/Spin");
        const double deadline = clock.elapsedSeconds() + 600;
        // Back means back for good: what a tap cut short may still bring on a celebration a moment later.
        const auto isBack = [this] {
            if (!isMachineIdle() || Dialog::isShowing())
                return false;
            seconds(2);
            return isMachineIdle() && !Dialog::isShowing();
        };
        while (!isBack()) {
            if (clock.elapsedSeconds() > deadline)
                throw Fault("The machine does not come back to a spin after " + name + " was tapped through");
            if (isBoardShown()) {
                playBoard();
            } else if (Dialog::isShowing()) {
                playDialog();
            } else {
                // A tap four times a second, and whatever the bonus offers as well.
                tapAt(centre);
                seconds(0.12);
                if (const Ref<SceneObject> button = bonusButton(); button && !isMachineIdle())
                    tap(button);
                seconds(0.12);
            }
        }
        // The bar counts up to the balance once the machine is back, and a tap no longer cuts it short.
        const Ref<OverlayTop> bar = Overlay::instance()->top;
        EXPECT_TRUE(runUntil([&] { return bar->creditsDisplayAmount == SlotsPlayer::instance()->credits->amount; }))
            << "The top bar's count stops short of the balance after " << name << " was tapped through.";
        expectCreditsAgree();
        EXPECT_EQ(bar->creditsSdfText->text(), CreditsEconomy::convertCredits(server.credits(), true))
            << "The top bar does not show the balance after " << name << " was tapped through.";
    }
    spin();
    expectCreditsAgree();
}

TEST_P(EveryMachineTest, EachOfItsFeaturesPlaysToItsEndAndPays)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    if (record->get("features").items().empty())
        return;
    // A level reached on the way would add its bonus to the balance beside what the feature paid, which the panel
    // rightly leaves out.
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"first_threshold": 1000000000}}})"));
    enter(key);
    // What a feature lays over the reels stays within them.
    ReelWindowWatch reelWindow(OverTheReelsWatch::laidAcrossTheRimOf(key), flownOffTheReelsOf(key));
    StateNameWatch states;
    ParticleFloodWatch flood;
    // A feature that turns cells wild draws them so where a line pays them.
    PaidAsWildWatch paidAsWild;
    afterEachFrame = [&] {
        reelWindow.frame();
        flood.frame();
        paidAsWild.frame();
    };
    for (const DataNode& recipe : record->get("features").items()) {
        const std::string type = recipe["type"].asString();
        // A jackpot is not told in the win box but in a dialog of its own, which the walk below checks.
        if (type == "jackpot")
            continue;
        const int64_t before = SlotsPlayer::instance()->credits->amount - SpinPanel::betAmount();
        server.force(key, recipe["name"].asString(type));
        tap("Go/Spin");
        seconds(3);
        screenshot("feature_" + key + "_" + type + ".png");
        waitUntilIdle();
        screenshot("feature_" + key + "_" + type + "_paid.png");
        if (const int64_t won = SlotsPlayer::instance()->credits->amount - before; won > 0) {
            EXPECT_EQ(SpinPanel::instance()->winningsAmountLabel->text(), CreditsEconomy::convertCredits(won))
                << "The panel shows all that the " << type << " paid.";
        }
        expectCreditsAgree();
        if (!MACHINES_THAT_DRAW_OUTSIDE_THEIR_REELS.contains(key))
            EXPECT_EQ(reelWindow.take(), "") << "Something of the " << type << " is drawn outside the reel window.";
        EXPECT_EQ(states.take(), "") << "The " << type << " enters a state that its animation names otherwise.";
        EXPECT_EQ(flood.take(), "") << "An effect of the " << type << " floods the window with its particles.";
        EXPECT_EQ(paidAsWild.take(), "") << "A cell that the " << type << " paid as a wild is drawn plain.";
    }
    afterEachFrame = {};
    spin();
    expectCreditsAgree();
}

// Each jackpot that the machine carries, forced, is won as the reels stop and announced in its dialog with its own
// name, its tier among the machine's jackpots and all that the server paid for it, which then reaches the balance.
TEST_P(EveryMachineTest, EachOfItsJackpotsIsAnnouncedByNameWithWhatTheServerPaid)
{
    const std::string key = GetParam();
    const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
    List<DataNode> jackpots;
    for (const DataNode& recipe : record->get("features").items()) {
        if (recipe["type"].asString() == "jackpot")
            jackpots.push_back(recipe);
    }
    if (jackpots.empty())
        return;
    enter(key);
    for (const DataNode& recipe : jackpots) {
        const std::string jackpotKey = recipe["jackpot"].asString();
        SCOPED_TRACE("the jackpot " + jackpotKey + " of " + key);
        const Shared<ProgressiveJackpot> jackpot = ProgressiveJackpot::find(jackpotKey);
        ASSERT_TRUE(jackpot && jackpot->game) << "The client knows no such jackpot of a machine.";
        const int64_t before = server.credits();
        // A spin that wins nothing else, so that all that the server adds beside the bet is the jackpot.
        server.force(key, "loss");
        server.force(key, recipe["name"].asString());
        tap("Go/Spin");
        waitFor("the jackpot's dialog", [] {
            return Dialog::currentTypeKey() == ProgressiveJackpotDialog::DIALOG_TYPE
                && isShown("Sizer/Celebration/Amount/Label");
        });
        for (const auto& reel : SlotBaseGame::instance()->engine->getReelArray())
            EXPECT_TRUE(reel->isStopped()) << "The dialog came up over spinning reels.";
        seconds(2.5);
        screenshot("jackpot_" + key + "_" + jackpotKey + ".png");
        const int64_t paid = server.credits() - before + SpinPanel::betAmount();
        EXPECT_GT(paid, 0);
        const Ref<SceneObject> celebration = Dialog::current()->sceneObject()->find("Sizer/Celebration");
        const auto textAt = [&](const char* path) { return celebration->find(path)->component<RichText>()->text(); };
        EXPECT_EQ(textAt("Amount/Label"), CreditsEconomy::convertCredits(paid, true));
        EXPECT_EQ(textAt("Name"), jackpot->name);
        EXPECT_TRUE(showsText("YOU WON THE JACKPOT!"));
        if (jackpot->game->isMultiProgressive) {
            const int tier = jackpot->game->progressiveJackpots.indexOf(jackpot);
            const char* sizes[] = {"Medium", "Large", "Grand"};
            for (int size = 0; size < 3; ++size) {
                EXPECT_EQ(celebration->find(std::string("Sizes/") + sizes[size])->isActive(), size == tier)
                    << "The dialog names the tier " << sizes[size] << " where the jackpot is at " << tier;
            }
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
}

// On a window as tall as a phone's held upright, and on one far wider than 16:9, the whole reel window shows between
// the top bar and the spin panel, which stand on the screen's top and foot, before a backdrop that covers the whole
// window: the machine keeps the share of the width
// that it takes at 4:3 where the window is narrower, and the share of the height where it is wider, as the interface
// does. The machine is entered on the tall window and follows the window as it changes its shape.
TEST_P(EveryMachineTest, ItsReelWindowStandsWholeBetweenTheBarsOnATallAndOnAWideScreen)
{
    const std::string key = GetParam();
    const PixelSize tall{900, 1200};
    const PixelSize square{1024, 768};
    const PixelSize wide{1600, 600};
    Screen::setSize(tall);
    enter(key);
    std::map<int, Bounds> shown;
    for (const PixelSize size : {tall, square, wide}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Screen::setSize(size);
        frames(5);
        screenshot("shape_" + key + "_" + std::to_string(size.width) + ".png");
        const std::optional<Bounds> reels = reelWindowOnScreen();
        const std::optional<Bounds> panel =
            ThemedSidebarFit::screenRectOf(SpinPanel::instance()->sceneObject()->find("Normal/Bar/Background"));
        const std::optional<Bounds> topBar =
            ThemedSidebarFit::screenRectOf(Overlay::instance()->top->sceneObject()->find("Background"));
        ASSERT_TRUE(reels && panel && topBar);
        EXPECT_LE(panel->min().y, 1) << "The spin panel stands above the screen's foot.";
        EXPECT_GE(topBar->max().y, size.height - 1) << "The top bar stands below the screen's top.";
        EXPECT_GE(reels->min().x, -1) << "The reels run off the left of the screen.";
        EXPECT_LE(reels->max().x, size.width + 1) << "The reels run off the right of the screen.";
        EXPECT_GE(reels->min().y, panel->max().y - 1) << "The spin panel lies over the reels.";
        EXPECT_LE(reels->max().y, topBar->min().y + 1) << "The top bar lies over the reels.";
        expectNoBandsAtTheEdges();
        expectBackdropsCoverTheWindow();
        shown[size.width] = *reels;
    }
    const auto share = [](float part, int whole) { return part / static_cast<float>(whole); };
    EXPECT_NEAR(share(shown[tall.width].size.x, tall.width), share(shown[square.width].size.x, square.width), 0.01f)
        << "The reels take another share of a tall window's width than of a 4:3 one's.";
    EXPECT_NEAR(share(shown[wide.width].size.y, wide.height), share(shown[square.width].size.y, square.height), 0.01f)
        << "The reels take another share of a wide window's height than of a 4:3 one's.";
    // The resizes are told of, and are not warnings.
    std::istringstream told(log.take());
    for (std::string line; std::getline(told, line);)
        EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;
}

/// Whether the developer panel shows this mystery-gift key of the machine as one that plays a gift.
bool hasMysteryGiftKey(int index)
{
    const Shared<SlotGameData> data = SlotBaseGame::instance()->slotGameData;
    return GameState::game() && GameState::game()->mysteryGiftType != LobbyGame::MysteryGiftType::NONE && data
        && data->mysteryGiftForcedOutcomeData.hasIndex(index)
        && data->mysteryGiftForcedOutcomeData[index]->getInt("id") != 0;
}

/// Every recipe of the record that carries a tier, however deep it lies, by its tier and name.
void addTieredRecipes(const DataNode& node, List<std::pair<int, std::string>>& recipes)
{
    if (node.isObject() && node.has("type") && node.has("tier"))
        recipes.push_back({node["tier"].asInt(), node["name"].asString(node["type"].asString())});
    if (node.isObject()) {
        for (const auto& [name, member] : node.members())
            addTieredRecipes(member, recipes);
    }
    for (const DataNode& item : node.items())
        addTieredRecipes(item, recipes);
}

List<std::pair<int, std::string>> tieredRecipesOf(const DataNode& record)
{
    List<std::pair<int, std::string>> recipes;
    addTieredRecipes(record["features"], recipes);
    addTieredRecipes(record["bonuses"], recipes);
    return recipes;
}

// Every key of the developer panel, and every outcome that a machine or its modules put on one, must be one that the
// server can play: the machine's own tiers, at stops that lie on its strips. A key that the panel shows with an outcome
// must also start a spin, or a tester's press would be lost without a word. And every recipe that carries a tier
// must be reached by some key: a record's own list of keys replaces the ones made from its bonuses, and a key that it
// forgets would otherwise go unnoticed.
TEST_P(EveryMachineTest, EachOfItsForcedKeysIsPlayedToItsEndAndPaid)
{
    const std::string key = GetParam();
    struct Key {
        std::string name;
        KeyCode code;
        std::optional<int> mysteryGift;
    };
    List<Key> keys;
    for (const auto& row : DevGUIMenuInGameOnly::keyRows) {
        for (const auto& button : row) {
            if (button.character)
                keys.push_back({button.character, button.code, std::nullopt});
        }
    }
    for (size_t i = 0; i < DevGUIMenuInGameOnly::mysteryGiftForcedOutcomeKeyCodes.size(); ++i) {
        keys.push_back({DevGUIMenuInGameOnly::mysteryGiftForcedOutcomeKeyStrings[i],
            DevGUIMenuInGameOnly::mysteryGiftForcedOutcomeKeyCodes[i], static_cast<int>(i)});
    }
    enter(key);
    // The features that the keys force change the reels under the lines: every line drawn is one the spin won.
    LinesWonWatch linesWon;
    afterEachFrame = [&] { linesWon.frame(); };
    Data::debugMode = true;
    int forced = 0;
    for (const auto& [name, code, mysteryGift] : keys) {
        SCOPED_TRACE("the key " + name + " of " + key);
        const bool hasOutcome =
            mysteryGift ? hasMysteryGiftKey(*mysteryGift) : SlotBaseGame::instance()->checkForcedOutcomes(name);
        pressKey(code);
        frames(2);
        if (isMachineIdle()) {
            EXPECT_FALSE(hasOutcome) << "The key has an outcome, yet starts no spin.";
            continue;
        }
        ++forced;
        waitUntilIdle();
        expectCreditsAgree();
    }
    Data::debugMode = false;
    afterEachFrame = {};
    EXPECT_EQ(linesWon.take(), "") << "A line of " << key << " is drawn that its spin did not win";
    RecordProperty("forced_keys", forced);

    List<int> sent;
    for (const DataNode& spin : actionsOfType("slots_spin15"))
        sent.push_back(spin["tier_id"].asInt());
    const List<std::pair<int, std::string>> recipes = tieredRecipesOf(*Resources::data("machines/" + key + "/machine"));
    for (const auto& [tier, name] : recipes)
        EXPECT_TRUE(sent.contains(tier)) << "No key of " << key << " forces the tier " << tier << " of " << name;
    // The server forces every recipe of the tier that a key sends, so two recipes on one tier come together and
    // neither can be played alone: the second one never gets a key of its own.
    for (size_t i = 0; i < recipes.size(); ++i) {
        for (size_t j = i + 1; j < recipes.size(); ++j)
            EXPECT_NE(recipes[i].first, recipes[j].first)
                << recipes[i].second << " and " << recipes[j].second << " of " << key << " share a tier";
    }
}

TEST_P(EveryMachineTest, AVisitShowsEachWinItsAmountAndEndsInTheLobby)
{
    const std::string key = GetParam();
    const auto picture = [&](const std::string& step) { screenshot("visit_" + key + "_" + step + ".png"); };
    // Nothing of the machine stands in front of the big win's title, figure or coins.
    CelebrationWatch celebrations("celebration_" + key);
    startToLobby();
    openMachine(key);
    picture("01_arrived");
    waitUntilIdle();
    picture("02_idle");
    tap("Go/Spin");
    seconds(0.5);
    picture("03_spinning");
    waitUntilIdle();

    afterEachFrame = [&] { celebrations.frame(); };
    for (const char* kind : {"win", "big_win"}) {
        const int64_t before = SlotsPlayer::instance()->credits->amount - SpinPanel::betAmount();
        server.force(key, kind);
        tap("Go/Spin");
        waitFor("the reels", [] { return SlotBaseGame::instance()->engine->isStopped(); });
        seconds(1.5);
        picture(std::string("04_") + kind);
        seconds(3);
        picture(std::string("05_") + kind + "_later");
        waitUntilIdle();
        const int64_t won = SlotsPlayer::instance()->credits->amount - before;
        EXPECT_GT(won, 0) << kind;
        EXPECT_EQ(SpinPanel::instance()->winningsAmountLabel->text(), CreditsEconomy::convertCredits(won))
            << "The panel shows what the " << kind << " paid.";
        expectCreditsAgree();
    }
    afterEachFrame = {};
    RecordProperty("celebrations_watched", celebrations.celebrationsSeen());
    EXPECT_EQ(celebrations.take(), "") << "A piece of " << key << " stands in front of its big win.";

    startTenAutospins();
    seconds(1);
    picture("06_autospin");
    waitUntilIdle();
    EXPECT_EQ(SlotBaseGame::instance()->autoSpins(), 0) << "The autospins have all been played.";
    expectCreditsAgree();

    tap("Bar/Paytable");
    seconds(2);
    for (int page = 1; page < 12 && textOf("Paytables/Subhead") != "Legal"; ++page) {
        picture("07_paytable_" + std::to_string(page));
        tap("Paytables/Next");
        seconds(1);
    }
    EXPECT_EQ(textOf("Paytables/Subhead"), "Legal") << "The pay table's pages lead to its last.";
    picture("07_paytable_legal");
    closeDialogs();

    Overlay::instance()->top->clickLobbyButton();
    reachLobby();
    seconds(1);
    picture("08_lobby");
    EXPECT_FALSE(SlotBaseGame::instance());
}

// Each page tells of this machine: every special symbol says what it does here, and every bonus has its own name,
// words and picture, so that no two pages look alike.
TEST_P(EveryMachineTest, ItsPayTableTellsOfEachOfItsSpecialSymbolsAndBonuses)
{
    const std::string key = GetParam();
    enter(key);
    LogRecorder log;
    tap("Bar/Paytable");
    seconds(1.5);
    screenshot("paytable_" + key + "_symbols.png");
    // Every page reads at the smallest window that the game is played in: its letters stand at least this tall.
    constexpr float readableText = 10.5f;
    std::map<std::string, float> smallest;
    // The resizes are told of, and are not warnings; anything else logged meanwhile still is.
    std::string warnings;
    const auto keepAllButResizes = [&warnings](LogRecorder& recorder) {
        std::istringstream told(recorder.take());
        for (std::string line; std::getline(told, line);) {
            if (!line.starts_with("Screen resolution changed"))
                warnings += line + "\n";
        }
    };
    const auto measure = [&] {
        const std::string page = textOf("Paytables/Subhead");
        for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
            Screen::setSize(size);
            frames(2);
            const float letters = smallestPayTableText();
            EXPECT_GE(letters, readableText) << page << " at " << size.width << "x" << size.height;
            const std::string at = std::to_string(size.width);
            smallest[at] = std::min(smallest.contains(at) ? smallest[at] : letters, letters);
        }
        Screen::setSize({1280, 720});
        frames(2);
        keepAllButResizes(log);
        this->log.take();
    };
    measure();
    const Shared<SlotGameData> data = SlotGameData::find(key);
    ASSERT_TRUE(data);
    for (const SymbolDisplayInfo& symbol : data->symbolDisplayInfoList) {
        if (symbol.isPaytableSpecial) {
            EXPECT_TRUE(showsText(symbol.name)) << symbol.keyName;
            EXPECT_TRUE(showsText(symbol.description)) << symbol.keyName;
        }
    }
    // The base game's own features come next, a line each, as the server tells them.
    if (!data->paytableFeatures.empty()) {
        tap("Paytables/Next");
        seconds(1);
        screenshot("paytable_" + key + "_features.png");
        measure();
        EXPECT_EQ(textOf("Paytables/Subhead"), "Features");
        for (const std::string& line : data->paytableFeatures)
            EXPECT_TRUE(showsText(line)) << line;
    }
    List<std::string> seen;
    for (const std::string& bonusKey : data->bonusGames) {
        tap("Paytables/Next");
        seconds(1);
        screenshot("paytable_" + key + "_" + bonusKey + ".png");
        measure();
        const Shared<BonusGame> bonus = BonusGame::find(bonusKey);
        ASSERT_TRUE(bonus);
        EXPECT_TRUE(showsText(bonus->name)) << bonusKey;
        EXPECT_FALSE(bonus->description.empty()) << bonusKey;
        EXPECT_TRUE(showsText(bonus->description)) << bonusKey;
        EXPECT_FALSE(seen.contains(bonus->name + bonus->description)) << bonusKey << " reads as another bonus does";
        seen.push_back(bonus->name + bonus->description);
    }
    std::printf("%s's pay table: smallest letters %.1f px at 1280x720, %.1f at 1024x768\n", key.c_str(),
        smallest["1280"], smallest["1024"]);
    const std::string logged = warnings + log.take();
    EXPECT_TRUE(logged.empty()) << "The machine " << key << " logged a warning in its pay table:\n" << logged;
    EXPECT_EQ(logged.find("Failed to load"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Could not find"), std::string::npos) << logged;
    closeDialogs();
}

INSTANTIATE_TEST_SUITE_P(Machines, EveryMachineTest,
    testing::ValuesIn(Files::folderNames(Resources::folder() + "/machines")),
    [](const auto& info) { return info.param; });

/// A few machines walked again at a million a spin, by a player of level 199, whose figures run to eight digits and
/// more: a figure written for the smallest bet, or one too long for its place, shows there as at no lower bet.
class HighestBetWalkTest : public EveryMachineTest {};

/// What a record is made of, as kinds that several machines share: its bonuses' types, and each class that it takes
/// from the kit, as a role and a class that some other machine's record names too.
std::set<std::string> kindsOf(const DataNode& record, const std::map<std::string, int>& classUses)
{
    std::set<std::string> kinds;
    for (const DataNode& recipe : record.get("bonuses").items())
        kinds.insert("a bonus of type " + recipe["type"].asString());
    for (const auto& [role, name] : record.get("classes").members()) {
        if (const std::string kind = role + " " + name.asString(); classUses.at(kind) > 1)
            kinds.insert(kind);
    }
    return kinds;
}

/// The machines that the highest bet has found at fault before, then, for each kind that none before is made of, the
/// machine of that kind with the fewest bonuses to play, so that every kind is walked once and the walk stays short.
/// gen07, gravenna02 and hot01 write their boards at the bet, and their summaries once read that win again as a base
/// times the bet: 7,300 x 1,000X under a board that had shown the 7,300,000 paid.
List<std::string> machinesOfEveryKind()
{
    std::map<std::string, DataNode> records;
    std::map<std::string, int> classUses;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const std::optional<std::string> text = Files::read(Resources::folder() + "/machines/" + key + "/machine.json");
        if (!text)
            continue;
        const DataNode& record = records.emplace(key, DataNode::parse(*text)).first->second;
        for (const auto& [role, name] : record.get("classes").members())
            ++classUses[role + " " + name.asString()];
    }
    const auto kinds = [&](const std::string& key) { return kindsOf(records.at(key), classUses); };
    List<std::string> machines = {"zom01", "wow04", "million01", "gen07", "gravenna02", "hot01"};
    std::set<std::string> covered;
    for (const std::string& key : machines)
        covered.merge(kinds(key));
    std::set<std::string> everyKind;
    for (const auto& [key, record] : records)
        everyKind.merge(kinds(key));
    for (const std::string& kind : everyKind) {
        if (covered.contains(kind))
            continue;
        std::pair<int, std::string> cheapest{std::numeric_limits<int>::max(), ""};
        for (const auto& [key, record] : records) {
            if (kinds(key).contains(kind))
                cheapest = std::min(cheapest, std::pair{bonusesToForce(record).count(), key});
        }
        machines.push_back(cheapest.second);
        covered.merge(kinds(cheapest.second));
    }
    return machines;
}

TEST_P(HighestBetWalkTest, EachOfItsBonusesIsPlayedToItsEndAndPaid)
{
    enter(GetParam());
    playAtTheHighestBet();
    playEachBonusWatched();
}

INSTANTIATE_TEST_SUITE_P(Machines, HighestBetWalkTest, testing::ValuesIn(machinesOfEveryKind()),
    [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(
    Wheels, HighestBetWalkTest, testing::ValuesIn(machinesWithWheels()), [](const auto& info) { return info.param; });

/// The same machines walked at the first bet of their ladders, where a figure scaled or rounded for the bet on one side
/// only, or a value that stands for a part of what is paid, shows as a fraction or a multiple of the payout.
class LowestBetWalkTest : public EveryMachineTest {};

TEST_P(LowestBetWalkTest, EachOfItsBonusesIsPlayedToItsEndAndPaid)
{
    enter(GetParam());
    playAtTheLowestBet();
    playEachBonusWatched();
}

INSTANTIATE_TEST_SUITE_P(
    Machines, LowestBetWalkTest, testing::ValuesIn(machinesOfEveryKind()), [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(
    Wheels, LowestBetWalkTest, testing::ValuesIn(machinesWithWheels()), [](const auto& info) { return info.param; });

} // namespace

} // namespace casino
