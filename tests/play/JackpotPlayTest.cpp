#include "app/GameState.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/dailybonus/ProgressiveJackpotDialog.h"
#include "features/dailybonus/ProgressiveJackpotDialogJXT.h"
#include "features/dailybonus/ProgressiveSelectBetDialog.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/options/LobbyOptionButtonMultiProgressiveJXT.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Screen.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/DialogSamples.h"

namespace casino {

namespace {

constexpr const char* machine = "bullion01";
constexpr const char* jackpotKey = "bullion01_grand";

class JackpotPlayTest : public GameTest {
public:
    /// Every qualifying spin wins the jackpot.
    void winEverySpin()
    {
        server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1},
            "jackpots": {"bullion01_grand": {"every": 1, "growth_per_second": 0}}}})"));
    }

    void enterAtQualifyingBet()
    {
        startToLobby();
        openMachine(machine);
        waitFor("the spin panel", [] { return SpinPanel::instance() && SpinPanel::instance()->isButtonsEnabled; });
        for (int index = 0; SpinPanel::betAmount() < 3000; ++index)
            SpinPanel::instance()->setWager(index);
    }

    void expectCreditsAgree()
    {
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    }

    static bool isCelebrating() { return isShown("Sizer/Celebration/Amount"); }

    /// Opens the lobby and asks for the machine there, which a jackpot machine answers with its chooser of the first
    /// bet; gives the machine once the chooser shows its bets.
    Shared<LobbyGame> openTheBetChooser(const std::string& key = machine)
    {
        startToLobby();
        closeDialogs();
        const Shared<LobbyGame> game = LobbyGame::find(key);
        if (!game) {
            ADD_FAILURE() << "The lobby has no " << key;
            return nullptr;
        }
        EXPECT_EQ(game->askInitialBetOrTryLaunch(true), LobbyGame::LaunchResult::ASK_INITIAL_BET) << key;
        waitFor("the bets", [] { return isShown("Sizer/Bets/Bet 3"); });
        return game;
    }
};

TEST_F(JackpotPlayTest, TheLobbyAsksForTheFirstBetAndTheMachineStartsOnIt)
{
    const Shared<LobbyGame> game = openTheBetChooser();
    ASSERT_TRUE(game && game->isProgressive);
    seconds(1);
    screenshot("jackpot_select_bet.png");

    // The lowest, the highest that cannot win the jackpot, the lowest that can, and the highest.
    EXPECT_EQ(textOf("Sizer/Bets/Bet 0/Label"), "1,000");
    EXPECT_EQ(textOf("Sizer/Bets/Bet 1/Label"), "2,000");
    EXPECT_EQ(textOf("Sizer/Bets/Bet 2/Label"), "3,000");
    EXPECT_EQ(textOf("Sizer/Bets/Bet 3/Label"), "1,000,000");
    EXPECT_TRUE(showsText("Minimum bet 3,000"));
    EXPECT_TRUE(isShown("Sizer/Bets/Bet 3/Lock"));
    EXPECT_TRUE(isShown("Sizer/Bets/Bet 2/Coin"));

    // The machine's own picture shows on its cabinet, in front of the dialog.
    const Ref<SceneObject> art = find("Sizer/Cabinet/Single/Body/Art");
    ASSERT_TRUE(art);
    const Vec2 middle = screenPointOf(art);
    const auto drawnAtArt = [middle] {
        const Image picture = Screen::capture();
        return picture.at(static_cast<int>(middle.x), picture.height() - 1 - static_cast<int>(middle.y));
    };
    const Pixel withArt = drawnAtArt();
    art->setActive(false);
    const Pixel withoutArt = drawnAtArt();
    art->setActive(true);
    EXPECT_NE(std::tie(withArt.r, withArt.g, withArt.b), std::tie(withoutArt.r, withoutArt.g, withoutArt.b));

    tap("Sizer/Bets/Bet 2");
    waitFor("the machine", [] { return GameState::gameKey() == machine && !Loading::isLoading(); });
    waitFor("the spin panel", [] { return SpinPanel::instance() && SpinPanel::instance()->isButtonsEnabled; });
    EXPECT_EQ(SpinPanel::betAmount(), 3000);
    seconds(2);
    screenshot("jackpot_machine.png");
}

TEST_F(JackpotPlayTest, ClosingTheBetChooserLaunchesNothing)
{
    openTheBetChooser();
    seconds(1);
    pressKey(KeyCode::Escape);
    seconds(2);
    EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey();
    EXPECT_FALSE(GameState::game());
}

// The cabinet in the bet chooser pictures the machine; only a bet opens it, so the cabinet offers no PLAY of its own,
// and a press on it leaves the chooser where it is.
TEST_F(JackpotPlayTest, TheBetChoosersCabinetOffersNoPlayOfItsOwn)
{
    openTheBetChooser();
    seconds(1);
    ASSERT_TRUE(isShown("Sizer/Cabinet/Single/Body/Art"));
    EXPECT_FALSE(isShown("Sizer/Cabinet/Single/Body/Base")) << textOf("Sizer/Cabinet/Single/Body/Base");
    // The dialog refuses a tile's tap while it shows, so the press below would pass with the cabinet still taking
    // presses: its touch areas are read as well.
    for (const Ref<TouchArea>& area : find("Sizer/Cabinet/Single")->componentsInChildren<TouchArea>())
        EXPECT_FALSE(area->isEnabled()) << area->sceneObject()->name() << " takes presses";

    // Nor does its case keep the empty band where the plate stood: it ends as far under the picture as it starts over.
    const auto rect = [](const std::string& path) {
        const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(find(path));
        EXPECT_TRUE(shown) << path;
        return shown.value_or(Bounds{});
    };
    atBothScreenShapes("jackpot_bet_chooser_cabinet", 0.2, [&] {
        const Bounds frame = rect("Sizer/Cabinet/Single/Body/Frame");
        const Bounds box = rect("Sizer/Cabinet/Single/Body/Case");
        EXPECT_NEAR(std::abs(frame.min().y - box.min().y), std::abs(box.max().y - frame.max().y), 2.0f);
    });
    Screen::setSize({1280, 720});

    tapAt(screenPointOf(find("Sizer/Cabinet/Single/Body/Art")));
    seconds(2);
    EXPECT_EQ(Dialog::currentTypeKey(), "progressive_jackpot_select_bet");
    EXPECT_FALSE(GameState::game());
}

TEST_F(JackpotPlayTest, AJackpotWonInASpinIsCelebratedOnceTheReelsStopAndPaidInFull)
{
    winEverySpin();
    enterAtQualifyingBet();
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tap("Go/Spin");
    waitFor("the celebration", isCelebrating);
    seconds(2);
    screenshot("jackpot_won.png");

    for (const auto& reel : SlotBaseGame::instance()->engine->getReelArray())
        EXPECT_TRUE(reel->isStopped()) << "The reels still spin under the celebration.";
    EXPECT_FALSE(SpinPanel::instance()->stopButton->isClickable()) << "Behind it the stop button offers to stop them.";
    // The pool is above what single precision holds exactly, so a cent astray would show.
    const int64_t won = server.credits() - before + SpinPanel::betAmount();
    EXPECT_GE(won, 20'000'000);
    waitFor("the dialog to close by itself", [] { return !Dialog::isShowing(); }, 30);
    EXPECT_EQ(ProgressiveJackpot::find(jackpotKey)->pool(), 20'000'000);
    expectCreditsAgree();
    for (const auto& change : PlayerResource::changeLog)
        EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
}

// A machine of three jackpots names each one way wherever it shows: the words that its lobby tile turns through, the
// captions above its reels and, in the dialog of a win, the size and the jackpot's own name, each on a line of its own.
TEST_F(JackpotPlayTest, AJackpotOfThreeIsNamedOneWayOnItsTileAboveItsReelsAndInItsDialog)
{
    // Its tile heads the chooser of the first bet that the lobby opens for it.
    const Shared<LobbyGame> game = openTheBetChooser("million01");
    ASSERT_TRUE(game && game->isMultiProgressive && game->progressiveJackpots.count() == 3);
    const Ref<LobbyOptionButtonMultiProgressiveJXT> tile =
        Dialog::current()->sceneObject()->componentInChildren<LobbyOptionButtonMultiProgressiveJXT>();
    ASSERT_TRUE(tile);
    // Its sign turns every two seconds to the next jackpot, from wherever it stood when the tile was found.
    const auto shownWord = [&tile] {
        for (const Ref<RichText>& side : tile->headerLabels) {
            if (side->sceneObject()->isActive())
                return toUpper(side->text());
        }
        return std::string();
    };
    List<std::string> seen{shownWord()};
    while (seen.count() < 4) {
        seconds(0.1f);
        if (shownWord() != seen.back())
            seen.push_back(shownWord());
    }
    List<std::string> words(3);
    for (int first = 0; first < 3; ++first) {
        bool agrees = true;
        for (int step = 0; step < 3; ++step)
            agrees =
                agrees && toUpper(game->progressiveJackpots[(first + step) % 3]->name).ends_with(" " + seen[1 + step]);
        if (agrees) {
            for (int step = 0; step < 3; ++step)
                words[(first + step) % 3] = seen[1 + step];
        }
    }
    ASSERT_FALSE(words[0].empty()) << "The tile turns through " << seen[1] << ", " << seen[2] << " and " << seen[3]
                                   << " for jackpots named " << game->progressiveJackpots[0]->name << ", "
                                   << game->progressiveJackpots[1]->name << " and "
                                   << game->progressiveJackpots[2]->name;

    screenshot("jackpot_tycoon_tile.png");
    tap("Sizer/Bets/Bet 2");
    waitFor("the machine", [] { return GameState::gameKey() == "million01" && !Loading::isLoading(); });
    waitFor("the spin panel", [] { return SpinPanel::instance() && SpinPanel::instance()->isButtonsEnabled; });
    // Above the reels, from the left, as the machine lists them.
    List<std::pair<float, std::string>> captions;
    for (const Ref<RichText>& caption :
        Overlay::instance()->jackpotMystery->sceneObject()->find("Jackpot/Multi")->componentsInChildren<RichText>()) {
        if (caption->sceneObject()->parent()->name() == "Multi")
            captions.push_back({caption->transform()->localPosition().x, toUpper(caption->text())});
    }
    std::sort(captions.begin(), captions.end());
    ASSERT_EQ(captions.count(), 3);
    for (int tier = 0; tier < 3; ++tier)
        EXPECT_EQ(captions[tier].second, words[tier]) << "above the reels";

    ProgressiveJackpotDialog::showDialog(JSON::parse(R"({"jackpot_key": "pjp_pool_7", "credits": 500687})"));
    waitFor("the celebration", isCelebrating);
    seconds(2.5);
    screenshot("jackpot_won_medium.png");
    const Ref<ProgressiveJackpotDialogJXT> dialog =
        Dialog::current()->sceneObject()->component<ProgressiveJackpotDialogJXT>();
    ASSERT_TRUE(dialog);
    const Ref<SceneObject> celebration = dialog->sceneObject()->find("Sizer/Celebration");
    // The three sizes in the order of the machine's jackpots, the won one shown.
    const List<Ref<SceneObject>> sizes = celebration->find("Sizes")->children();
    ASSERT_EQ(sizes.count(), 3);
    const auto textAt = [&](const Ref<SceneObject>& at) { return at->component<RichText>()->text(); };
    EXPECT_EQ(textAt(celebration->find("Name")), game->progressiveJackpots[0]->name);
    for (int tier = 0; tier < 3; ++tier) {
        EXPECT_EQ(sizes[tier]->isActive(), tier == 0);
        EXPECT_EQ(toUpper(textAt(sizes[tier])), words[tier]) << "in the dialog";
    }
    // From the top down, each line clear of the next.
    List<Bounds> lines;
    for (const Ref<SceneObject>& line :
        {celebration->find("Header/Label"), sizes[0], celebration->find("Name"), celebration->find("Amount/Label")}) {
        const auto rect = ThemedSidebarFit::screenRectOf(line);
        ASSERT_TRUE(rect) << line->path();
        lines.push_back(*rect);
    }
    for (int above = 0; above + 1 < lines.count(); ++above)
        EXPECT_GE(lines[above].min().y, lines[above + 1].max().y) << "line " << above << " lies over the next";
}

// After the celebration the share page asks for the player's word beside their own face, where its box stood empty.
TEST_F(JackpotPlayTest, TheSharePageAsksForAWordBesideThePlayersFace)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"mobile_native_sharing": {"enabled": true}}}})"));
    startToLobby();
    openMachine("million01");
    waitFor("the spin panel", [] { return SpinPanel::instance() && SpinPanel::instance()->isButtonsEnabled; });
    ProgressiveJackpotDialog::showDialog(JSON::parse(R"({"jackpot_key": "pjp_pool_7", "credits": 500687})"));
    waitFor("the celebration", isCelebrating);
    waitFor("the share page", [] { return isShown("Sizer/Share/Message"); }, 15);
    seconds(1.5);
    screenshot("jackpot_share.png");
    EXPECT_EQ(textOf("Sizer/Share/Message/Text"), "Say a word about your win...");
    EXPECT_TRUE(isShown("Sizer/Share/Player/Avatar"));
    EXPECT_FALSE(textOf("Sizer/Share/Player/Name").empty()) << "The player's name is under the face.";
}

TEST_F(JackpotPlayTest, AJackpotDialogLeftAtOnceStillPays)
{
    winEverySpin();
    enterAtQualifyingBet();
    tap("Go/Spin");
    waitFor("the celebration", isCelebrating);
    pressKey(KeyCode::Escape);
    waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
    seconds(1);
    expectCreditsAgree();
}

// A jackpot does not stop autospins: each one won is celebrated with its figure, the dialog closes itself after the
// idle time of an autospin's dialogs, and the next spin goes on.
TEST_F(JackpotPlayTest, EachJackpotWonDuringAutospinsIsCelebratedAndTheAutospinsGoOn)
{
    winEverySpin();
    enterAtQualifyingBet();
    const int spinsBefore = actionsOfType("slots_spin15").count();
    startTenAutospins();
    int celebrations = 0;
    bool wasCelebrating = false;
    waitFor(
        "the autospins to end",
        [&] {
            const bool celebrating = isCelebrating();
            celebrations += celebrating && !wasCelebrating ? 1 : 0;
            wasCelebrating = celebrating;
            return SlotBaseGame::instance()->autoSpins() == 0 && !Dialog::isShowing() && isMachineIdle();
        },
        300);
    EXPECT_EQ(actionsOfType("slots_spin15").count() - spinsBefore, 10);
    EXPECT_EQ(celebrations, 10) << "Every jackpot won is celebrated.";
    expectCreditsAgree();
}

TEST_F(JackpotPlayTest, AJackpotTakenByAnotherPlayerIsToastedWithTheirName)
{
    startToLobby();
    closeDialogs();
    server.raise("progressive_jackpot_taken",
        DataNode::object({{"jackpot_key", jackpotKey}, {"credits", 21'500'000}, {"fbid", "17"}, {"first_name", "Anna"},
            {"last_name", "Berg"}}));
    exchangeBatch();
    waitForText("ANNA B.", 30);
    EXPECT_TRUE(showsText("21,500,000"));
    EXPECT_TRUE(showsText("GOLDEN VAULT"));
    seconds(0.5);
    screenshot("jackpot_toaster.png");
    EXPECT_EQ(ProgressiveJackpot::find(jackpotKey)->pool(), 20'000'000);
}

TEST_F(JackpotPlayTest, AnUnknownJackpotShowsNothing)
{
    startToLobby();
    closeDialogs();
    expectError("jackpot_key is invalid");
    ProgressiveJackpotDialog::showDialog(JSON::parse(R"({"jackpot_key": "nowhere", "credits": 5})"));
    seconds(1);
    EXPECT_FALSE(Dialog::isShowing());
}

// A win is counted up for a time that grows with the bets it is worth, ending on a beat of the roll-up's loop: a tenth
// of a second for each bet, so that a big win of twenty bets is told in two seconds, and never more than five, so that
// a jackpot or a prize at a small bet has settled before the player thinks of spinning again.
TEST_F(JackpotPlayTest, AWinIsCountedUpInATenthOfASecondForEachBetItIsWorthAndFiveAtMost)
{
    enterAtQualifyingBet();
    ASSERT_EQ(SpinPanel::betAmount(), 3000);
    struct Case {
        int64_t win;
        double shortest;
        double longest;
    };
    for (const Case& each : {Case{60'000, 2, 3}, Case{120'000, 4, 5.5}, Case{20'000'000, 5, 6.5}}) {
        SCOPED_TRACE(each.win);
        int64_t shown = 0;
        const double start = platform::Time::gameTime();
        RoutineRunner::instance()->StartCoroutine(
            SlotUtils::rollup(0, each.win, RollupDelegate([&](int64_t value) { shown = value; })));
        // Only the end shows the whole amount.
        waitFor("the count to end", [&] { return shown == each.win; }, 120);
        const double took = platform::Time::gameTime() - start;
        EXPECT_GE(took, each.shortest);
        EXPECT_LT(took, each.longest);
        seconds(1);
    }
}

} // namespace

REGISTER_DIALOG_SAMPLE("progressive_jackpot_win", [](GameTest&) {
    ProgressiveJackpotDialog::showDialog(JSON::parse(R"({"jackpot_key": "bullion01_grand", "credits": 31250000})"));
});

REGISTER_DIALOG_SAMPLE("progressive_jackpot_select_bet",
    [](GameTest&) { ProgressiveSelectBetDialog::showDialog(Dict::create(D::GAME_KEY, std::string(machine))); });

} // namespace casino
