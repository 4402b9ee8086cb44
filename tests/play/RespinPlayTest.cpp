#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusSpinPanel.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/friends/FacebookMember.h"
#include "features/quests/PathToRichesUI.h"
#include "features/races/Tournaments.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/render/Particles.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/Layering.h"
#include "tests/support/MachinePlayTest.h"

#include <optional>
#include <sstream>

namespace casino {

namespace {

/// The machines whose coins amass on an aligned board and respin it.
const List<std::string> machinesWithAlignedRespins = {
    "shark03", "skee01", "nitwicks01", "rhw01", "moon01", "tinkwell01"};

TEST_F(MachinePlayTest, StickyRespinsHoldTheFeatureSymbolAndPayEachRespin)
{
    enter("temple01");
    server.force("temple01", "sticky_respins");
    tap("Go/Spin");
    waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
    ASSERT_EQ(SlotBaseGame::instance()->outcome->getReevaluationSpins().count(), 3);
    seconds(4);
    screenshot("sticky_respins.png");
    waitUntilIdle();
    screenshot("sticky_respins_paid.png");
    expectCreditsAgree();
    EXPECT_FALSE(SlotBaseGame::instance()->hasReevaluationSpinsRemaining());
    spin();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, LockedWildsStayOverTheSpinningReels)
{
    enter("hive01");
    server.force("hive01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "the last free spin",
        [] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
        },
        300);
    seconds(0.4);
    screenshot("sticky_wilds.png");
    const int locked = find("Sticky Symbols")->children().count();
    EXPECT_GT(locked, 0);

    waitFor("the reels to take over", [] { return !isShown("Sticky Symbols"); });
    EXPECT_GE(FreeSpinGame::instance()->engine->getSymbolCount("WD"), locked);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, FlamesOnTheLastReelSendSparklesThatAddTheServersSpins)
{
    // Moonrise Hollow's moons lock in a look of their own, and its sparkles turn to face the count.
    startToLobby();
    for (const std::string key : {"hot01", "qorvex03"}) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        bool hasSeenSparkle = false;
        for (int round = 0; round < 3 && !hasSeenSparkle; ++round) {
            server.force(key, "free_spins");
            tap("Go/Spin");
            waitFor(
                "the last free spin",
                [&] {
                    const Ref<SceneObject> sparkles = find("Sparkles");
                    if (!hasSeenSparkle && sparkles) {
                        for (const Ref<SceneObject>& row : sparkles->children()) {
                            if (row->children()[0]->isActive()
                                && row->children()[0]->transform()->localPosition().length() > 1.2f) {
                                hasSeenSparkle = true;
                                screenshot(key + "_sparkle.png");
                                // The sparks are laid out in art units, and must come out about a cell's size.
                                const Ref<Particles> sparks = row->children()[0]->component<Particles>();
                                EXPECT_TRUE(sparks && sparks->particleCount() > 0);
                                EXPECT_LT(sparks ? sparks->bounds().size.x : 0, 2.5f);
                            }
                        }
                    }
                    const Held<FreeSpinGame> game = FreeSpinGame::instance();
                    return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
                },
                400);
            seconds(0.4);
            screenshot(key + "_locked.png");
            waitUntilIdle();
            expectCreditsAgree();
        }
        EXPECT_TRUE(hasSeenSparkle);
        returnToLobby();
    }
}

TEST_F(MachinePlayTest, SlidingWildsSwayWhileTheReelsSpinAndLandOnTheServersCells)
{
    enter("tide01");
    server.force("tide01", "free_spins");
    tap("Go/Spin");
    waitFor(
        "wilds that stay",
        [] {
            const Ref<SceneObject> stickies = find("Sticky Symbols");
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            return stickies && !stickies->children().empty() && game && !game->engine->isStopped();
        },
        300);
    const Ref<SceneObject> stickies = find("Sticky Symbols");
    const Ref<SceneObject> sticky = stickies->children()[0];
    const float before = sticky->transform()->localPosition().y;
    seconds(0.3);
    screenshot("sliding_wilds_sway.png");
    EXPECT_NE(sticky->transform()->localPosition().y, before) << "it sways while the reels spin";

    waitFor(
        "the last free spin",
        [] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
        },
        300);
    waitFor("the reels to take over", [] { return !isShown("Sticky Symbols"); });
    screenshot("sliding_wilds_landed.png");
    EXPECT_GE(FreeSpinGame::instance()->engine->getSymbolCount("WD"), stickies->children().count());
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, LockedSeedlingsSpinInTheirCellsAndGrowAsTheServerSays)
{
    enter("sprout01");
    int pictures = 0;
    // A second run starts with no cell of the first one locked.
    for (int run = 0; run < 2; ++run) {
        server.force("sprout01", "free_spins");
        tap("Go/Spin");
        waitFor(
            "the end of the free spins",
            [&] {
                const Held<FreeSpinGame> game = FreeSpinGame::instance();
                if (game && game->engine && pictures < 3 && !game->engine->isStopped()
                    && game->engine->getSymbolCount("M3") > 0) {
                    screenshot("sprout_spinning_" + std::to_string(++pictures) + ".png");
                    seconds(1);
                }
                return game && game->hasFreespinGameStarted && game->numberOfFreespinsRemaining() == 0;
            },
            400);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_GT(pictures, 0) << "no seedling grew while the reels spun";
}

// When the respins end, the reels go back to where the spin stopped, and every cell that stuck, the oyster's among
// them, shows the symbol it collected: the picture that the server paid, and on which the player reads the wins. The
// spins that end with a win and those that end without one both keep it, however the restore's mutations are timed.
TEST_F(MachinePlayTest, AmassingRespinsEndOnThePictureThatTheServerPaid)
{
    enter("lagoon01");
    int wins = 0;
    for (int run = 0; run < 4 || (wins == 0 && run < 12); ++run) {
        const bool isSlammed = run % 2 == 1;
        SCOPED_TRACE(run);
        const int64_t before = server.credits();
        server.force("lagoon01", "amassing_respins");
        tap("Go/Spin");
        waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
        const Shared<SlotOutcome> outcome = SlotBaseGame::instance()->outcome;
        const List<Shared<SlotOutcome>> respins = outcome->getReevaluationSpins();
        ASSERT_EQ(respins.count(), 3);
        const std::string major = respins[0]->getNormalReplacementSymbols()["SC"];
        StickySymbolMap stuck = respins[0]->getStickySCSymbols();
        for (const Shared<SlotOutcome>& respin : respins) {
            for (const auto& [reel, rows] : respin->getStickySymbols()) {
                for (const auto& [row, name] : rows)
                    stuck[reel][row] = name;
            }
        }
        // The spin's own stops, each reel from the bottom, with what stuck laid over them.
        List<List<std::string>> paid = outcome->getJsonObject()->getStringListList("debug_symbols");
        ASSERT_FALSE(paid.empty());
        for (const auto& [reel, rows] : stuck) {
            for (const auto& [row, name] : rows) {
                EXPECT_EQ(name, major);
                paid[reel][row] = name;
            }
        }
        if (isSlammed) {
            waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin() != nullptr; });
            SpinPanel::instance()->clickStop();
        } else if (run == 0) {
            seconds(2.2);
            screenshot("amassing_respins_cycle.png");
            waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin() != nullptr; });
            seconds(1.5);
            screenshot("amassing_respins.png");
            // What spins by passes behind the cells that have stuck.
            const Held<SlotBaseGame> game = SlotBaseGame::instance();
            ASSERT_FALSE(game->reevalStickySymbolAnimators.empty());
            for (const Ref<SymbolAnimator>& overlay : game->reevalStickySymbolAnimators) {
                const Ref<Transform> reelRoot = overlay->transform()->parent();
                for (const Shared<SlotReel>& reel : game->engine->getReelArray()) {
                    if (reel->getReelSceneObject()->transform() != reelRoot)
                        continue;
                    for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
                        if (symbol->animator())
                            EXPECT_LT(
                                overlay->transform()->position().z, symbol->animator()->transform()->position().z);
                    }
                }
            }
        }
        waitUntilIdle();
        const int64_t won = server.credits() - before + SlotBaseGame::instance()->betAmount();
        if (won > 0 && wins++ == 0)
            screenshot("amassing_respins_paid.png");

        const auto& engine = SlotBaseGame::instance()->engine;
        ASSERT_EQ(engine->getReelArray().count(), paid.count());
        for (int reel = 0; reel < paid.count(); ++reel) {
            const auto shown = engine->getVisibleSymbolsBottomUpAt(reel);
            ASSERT_EQ(shown.count(), paid[reel].count());
            for (int row = 0; row < shown.count(); ++row)
                EXPECT_EQ(shown[row]->serverName(), paid[reel][row]) << reel << ", " << row;
        }
        if (won > 0) {
            EXPECT_EQ(replaceAll(SpinPanel::instance()->winningsAmountLabel->text(), ",", ""), std::to_string(won))
                << "the win box shows what the server paid";
        }
        expectCreditsAgree();
    }
    EXPECT_GT(wins, 0) << "no run of respins ended on a win, so none showed its wins on the restored picture";
    spin();
    expectCreditsAgree();
}

// Respins may come to nothing, and then the panel says so where it would still read "Last spin!" over a win of 0; a
// run that pays keeps the panel's own message. Every respin feature of every machine's base game is played a few
// times, sticky, locking, amassing and giant-wild alike, and over half of them come to nothing.
TEST_F(MachinePlayTest, RespinsThatComeToNothingSaySo)
{
    struct Respins {
        std::string machine;
        std::string recipe;
    };
    List<Respins> all;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<const DataNode> record = Resources::data("machines/" + key + "/machine");
        for (const DataNode& feature : record->get("features").items()) {
            const std::string type = feature["type"].asString();
            if (type == "sticky_respins" || type == "mega_wild_respin" || type == "amassing_respins")
                all.push_back({key, feature["name"].asString(type)});
        }
    }
    ASSERT_GE(all.count(), 20);

    startToLobby();
    const std::string emptyWord = Localize::text("bonus_no_win");
    ASSERT_FALSE(emptyWord.empty());
    int empty = 0;
    for (const Respins& respins : all) {
        SCOPED_TRACE(respins.machine + " " + respins.recipe);
        moveTo(respins.machine);
        for (int run = 0; run < 3; ++run) {
            const int64_t before = server.credits();
            server.force(respins.machine, respins.recipe);
            tap("Go/Spin");
            waitFor("the outcome", [] { return static_cast<bool>(SlotBaseGame::instance()->outcome); });
            const bool hasRespins = !SlotBaseGame::instance()->outcome->getReevaluationSpins().empty();
            waitUntilIdle();
            const int64_t won = server.credits() - before + SlotBaseGame::instance()->betAmount();
            const std::string message = SpinPanel::instance()->messageLabel->text();
            if (hasRespins && won == 0) {
                if (empty++ == 0)
                    screenshot("respins_came_to_nothing.png");
                EXPECT_EQ(message, emptyWord);
            } else {
                EXPECT_NE(message, emptyWord) << "a win of " << won;
            }
            expectCreditsAgree();
        }
    }
    EXPECT_GT(empty, 0) << "no run of respins came to nothing, so none was seen to say so";
}

// Respins played inside free spins may come to nothing too, and the bonus panel says so for a moment before the next
// spin's message; a spin whose respins moved the bonus total keeps its own messages. Each machine's free-spin respins
// are forced, and every spin of the run is watched.
TEST_F(MachinePlayTest, RespinsInsideFreeSpinsThatComeToNothingSaySo)
{
    struct Respins {
        std::string machine;
        std::string recipe;
    };
    const List<Respins> all = {
        {"bbh01", "bbh01_free_respins"},
        {"bev02", "bev02_free_respins"},
        {"osa01", "osa01_free_bubbles"},
        {"osa01", "osa01_free_slippers"},
        {"gen08", "gen08_free_lollipop"},
        {"gen08", "gen08_free_frosting"},
        {"totem01", "totem01_free_eagle"},
        {"totem01", "totem01_free_wolf"},
    };

    startToLobby();
    const std::string emptyWord = Localize::text("bonus_no_win");
    ASSERT_FALSE(emptyWord.empty());
    int empty = 0;
    int paid = 0;
    for (const Respins& respins : all) {
        SCOPED_TRACE(respins.machine + " " + respins.recipe);
        moveTo(respins.machine);
        server.force(respins.machine, respins.recipe);
        tap("Go/Spin");
        // A machine whose free spins stand behind a portal is taken through it.
        const auto hasStarted = [] {
            return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted;
        };
        for (int look = 0; look < 120 && !hasStarted(); ++look) {
            if (const Ref<SceneObject> button = bonusButton())
                tap(button);
            else
                seconds(0.5);
        }
        ASSERT_TRUE(hasStarted()) << "the free spins never started";

        // One free spin, from the count going down to the next time it does, or to the end of the game. Until the
        // reels stop, the game still holds the spin before's outcome.
        struct Watched {
            Shared<SlotOutcome> before;
            bool hasRespins = false;
            bool saidNothingWon = false;
            std::string totalAtStart;
        };
        std::optional<Watched> spin;
        int remaining = -1;
        // The last spin leads to the summary, which says itself what the whole run won.
        const auto judge = [&](bool isLast) {
            const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
            if (!spin || !panel)
                return;
            const std::string total = panel->winningsAmountLabel->text();
            const bool cameToNothing = spin->hasRespins && total == spin->totalAtStart;
            if (isLast && !spin->saidNothingWon)
                return;
            if (cameToNothing)
                ++empty;
            if (spin->hasRespins && !cameToNothing)
                ++paid;
            EXPECT_EQ(spin->saidNothingWon, cameToNothing)
                << "respins " << spin->hasRespins << ", the total " << spin->totalAtStart << " then " << total;
        };
        waitFor(
            "the free spins' end",
            [&] {
                const Held<FreeSpinGame> game = FreeSpinGame::instance();
                const Held<BonusSpinPanel> panel = BonusSpinPanel::instance();
                if (!game || !panel || !game->hasFreespinGameStarted || isShown("Sizer/Collect")) {
                    judge(true);
                    return true;
                }
                if (game->numberOfFreespinsRemaining() != remaining) {
                    const bool isNewSpin = remaining < 0 || game->numberOfFreespinsRemaining() < remaining;
                    remaining = game->numberOfFreespinsRemaining();
                    if (isNewSpin) {
                        judge(false);
                        spin = Watched{.before = game->outcome, .totalAtStart = panel->winningsAmountLabel->text()};
                    }
                }
                if (spin) {
                    spin->hasRespins |= game->outcome && game->outcome != spin->before
                        && !game->outcome->getReevaluationSpins().empty();
                    if (panel->messageLabel->text() == emptyWord && !std::exchange(spin->saidNothingWon, true)
                        && empty == 0)
                        screenshot("free_spin_respins_came_to_nothing.png");
                }
                return false;
            },
            600);
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_GT(empty, 0) << "no run of respins came to nothing, so none was seen to say so";
    EXPECT_GT(paid, 0) << "no run of respins paid, so none was seen to keep its messages";
}

// The strip respins beneath the locking machines' held symbols, in their base games and in their free spins alike, and
// a plate of the reels' colour under each keeps it out of sight; an overlay goes back to the pool without its plate.
TEST_F(MachinePlayTest, LockedSymbolsStandOnAPlateInBothGames)
{
    const auto expectPlates = [](const std::string& key, const List<Ref<SymbolAnimator>>& held) {
        for (const Ref<SymbolAnimator>& overlay : held) {
            const Ref<Transform> plate = overlay->transform()->find("Held Cell");
            ASSERT_TRUE(plate && plate->sceneObject()->isActive()) << key << " " << overlay->sceneObject()->name();
            EXPECT_GT(plate->localPosition().z, 0.0f) << key << ": behind the locked symbol";
            EXPECT_GT(plate->localScale().y, 1.0f) << key << ": as tall as its cell";
        }
    };
    startToLobby();
    for (const std::string key : {"bbh01", "bev02"}) {
        SCOPED_TRACE(key);
        moveTo(key);
        server.force(key, "sticky_respins");
        tap("Go/Spin");
        const Held<SlotBaseGame> base = SlotBaseGame::instance();
        waitFor("a locked symbol", [&] { return !base->reevalStickySymbolAnimators.empty(); });
        expectPlates(key, base->reevalStickySymbolAnimators);
        const List<Ref<SymbolAnimator>> locked = base->reevalStickySymbolAnimators;
        waitUntilIdle();
        spin();
        for (const Ref<SymbolAnimator>& overlay : locked)
            EXPECT_FALSE(overlay && overlay->transform()->find("Held Cell")) << key << ": a plate kept in the pool";
        expectCreditsAgree();

        server.force(key, key + "_free_respins");
        tap("Go/Spin");
        const auto lockedInFreeSpins = [] {
            const Held<FreeSpinGame> game = FreeSpinGame::instance();
            return game ? game->reevalStickySymbolAnimators : List<Ref<SymbolAnimator>>{};
        };
        waitFor(
            "a symbol locked in the free spins",
            [&] {
                if (const Ref<SceneObject> button = bonusButton(); button && !FreeSpinGame::instance())
                    tap(button);
                return !lockedInFreeSpins().empty();
            },
            300);
        seconds(1.2);
        screenshot(key + "_free_spins_locked_on_plates.png");
        expectPlates(key, lockedInFreeSpins());
        waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 600);
        tap("Sizer/Collect");
        waitUntilIdle();
        expectCreditsAgree();
    }
}

// The respins that follow a spin turn the reels again, so STOP stays red through them, and a tap on it brings the
// turning respin to rest at once, where left alone it turns for more than a second.
TEST_F(MachinePlayTest, StopTappedDuringARespinBringsItToRestAtOnce)
{
    enter("lagoon01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    server.force("lagoon01", "amassing_respins");
    tap("Go/Spin");
    waitFor("a respin", [&] { return game->currentReevaluationSpin() && !game->engine->isStopped(); });
    seconds(ReelGame::UNSKIPPABLE_REEVALUTION_SPIN_TIME + 0.1);
    const Ref<ImageButton> stop = SpinPanel::instance()->stopButton;
    ASSERT_TRUE(stop->isClickable()) << "STOP is greyed while a respin turns";
    tap(stop->sceneObject());
    const float tapped = Time::gameTime();
    waitFor("the respin to rest", [&] { return game->engine->isStopped(); }, 5);
    EXPECT_LT(Time::gameTime() - tapped, 0.6f) << "the tapped respin turned on as if untouched";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MachinePlayTest, AlignedRespinsCountTheMajorAndPayTheLastCountBesideTheSpinsOwnWins)
{
    startToLobby();
    for (const std::string& key : machinesWithAlignedRespins) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        const Ref<SceneObject> stage = find("Feature Board/Stage");
        const float parked = stage->transform()->position().y;
        server.force(key, "amassing_respins");
        tap("Go/Spin");
        waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin() != nullptr; });
        screenshot("aligned_paytable_" + key + ".png");
        EXPECT_NE(stage->transform()->position().y, parked) << "the board has come down";
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        // The board tells what its fewest and its most pay, in bets, as the respins' own pay table pays them.
        const Shared<PayTable> counts = PayTable::find(game->currentReevaluationSpin()->getPayTable());
        ASSERT_TRUE(counts);
        const auto betsFor = [&](int count) {
            std::ostringstream bets;
            for (const auto& [id, win] : counts->lineWins) {
                if (win.symbolMatchCount == count)
                    bets << static_cast<double>(win.credits) * static_cast<double>(GameState::baseWagerMultiplier())
                            * static_cast<double>(game->outcomeDisplayController->multiplier)
                            / static_cast<double>(SpinPanel::betAmount());
            }
            return bets.str();
        };
        EXPECT_EQ(textOf("Feature Board/Stage/Panel/Pays/Words"),
            "2 PAY " + betsFor(2) + "× BET\nUP TO " + betsFor(15) + "× FOR 15");
        waitFor("a held symbol", [&] { return !game->reevalStickySymbolAnimators.empty(); });
        // The strip spins on beneath a held symbol, and a plate of the reels' colour keeps it out of sight.
        for (const Ref<SymbolAnimator>& held : game->reevalStickySymbolAnimators) {
            const Ref<Transform> plate = held->transform()->find("heldCellTemplate(Clone)");
            ASSERT_TRUE(plate && plate->sceneObject()->isActive()) << held->sceneObject()->name();
            EXPECT_GT(plate->localPosition().z, 0.0f) << "behind the held symbol";
            EXPECT_GT(plate->localScale().y, 1.0f) << "as tall as its cell";
        }
        const std::string major = game->outcome->getReevaluationSpins()[0]->getNormalReplacementSymbols()["SC"];
        waitFor("the last respin", [&] { return !game->hasReevaluationSpinsRemaining(); });
        waitFor("its stop", [&] { return game->engine->isStopped(); });
        seconds(2);
        screenshot("aligned_count_" + key + ".png");
        waitUntilIdle();
        screenshot("aligned_paid_" + key + ".png");
        EXPECT_EQ(textOf("Feature Board/Stage/Panel/Counter"), "0") << "the counter starts again at the next feature";
        EXPECT_EQ(stage->transform()->position().y, parked) << "the board has gone back up";
        EXPECT_GT(game->engine->getSymbolCount("SC"), 0) << "the reels show what the spin stopped on";
        EXPECT_FALSE(major.empty());
        expectCreditsAgree();
        spin();
        expectCreditsAgree();
        returnToLobby();
    }
}

// The tag hangs right of the reels. A squarer window leaves too little room there for its words to read, and it moves
// up into the band above the reels, beside the machine's title and short of the path's button that hangs under the top
// bar; on every shape it shows whole, at a size that reads.
TEST_F(MachinePlayTest, TheRespinsTagBesideTheReelsShowsWholeAndLegibleOnEveryShape)
{
    startToLobby();
    for (const std::string& key : machinesWithAlignedRespins) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        // The path's button shows to a player in its experiment.
        const Ref<SceneObject> path = Overlay::instance()->topJXT->pathToRichesUI->sceneObject();
        path->setActive(true);
        for (const PixelSize size :
            {PixelSize{1024, 768}, PixelSize{1280, 720}, PixelSize{900, 1200}, PixelSize{1920, 1080}}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            Screen::setSize(size);
            frames(3);
            const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
            const std::optional<Bounds> tag = ThemedSidebarFit::screenRectOf(find("Teaser/Ribbon"));
            const std::optional<Bounds> words = ThemedSidebarFit::printedOnScreen(find("Teaser/Ribbon/Label"));
            const std::optional<Bounds> title = ThemedSidebarFit::printedOnScreen(find("Frame/Title"));
            ASSERT_TRUE(reels && tag && words && title);
            EXPECT_TRUE(areApart(*tag, *reels)) << "clear of the reels";
            EXPECT_TRUE(areApart(*tag, ThemedSidebarFit::screenRectOf(path).value())) << "clear of the path's button";
            EXPECT_TRUE(areApart(*tag, *title)) << "clear of the title";
            EXPECT_GE(tag->min().x, 0.0f);
            EXPECT_LE(tag->max().x, static_cast<float>(size.width)) << "inside the window";
            EXPECT_GE(tag->min().y, 0.0f);
            EXPECT_LE(tag->max().y, static_cast<float>(size.height));
            // Two lines of words, each at least as tall as the spin panel's smallest text.
            EXPECT_GE(words->size.y, 28.0f) << "its words read";
            const Ref<SceneObject> lines = SpinPanel::instance()->sceneObject()->find("Sides/Tag1");
            if (const std::optional<Bounds> side =
                    lines && lines->isActive() ? ThemedSidebarFit::screenRectOf(lines) : std::nullopt)
                EXPECT_TRUE(areApart(*side, *tag)) << "the lines' tag clear";
            screenshot(
                "respins_tag_" + key + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        }
        Screen::setSize(Screen::defaultSize);
        frames(3);
        spin();
        expectCreditsAgree();
        returnToLobby();
    }
}

// The respins' tag stands in front of the machine's frame, and a big win's celebration comes in front of it all:
// the tag must not show through its title and coins.
TEST_F(MachinePlayTest, ABigWinComesInFrontOfTheRespinsTag)
{
    startToLobby();
    for (const std::string& key : machinesWithAlignedRespins) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        const Ref<SceneObject> tag = find("Teaser");
        ASSERT_TRUE(tag);
        int framesOfBigWin = 0;
        std::optional<Layering> layering;
        afterEachFrame = [&] {
            const Ref<SlotBaseGame> game = SlotBaseGame::instance();
            // Once its title has come in and its coins have spread, as the player sees it.
            if (!layering && game && game->bigWinEffect && ++framesOfBigWin == 90) {
                layering = layeringOf(game->bigWinSceneObject, tag);
                screenshot("bigwin_over_tag_" + key + ".png");
            }
        };
        server.force(key, "big_win");
        spin();
        afterEachFrame = {};
        ASSERT_TRUE(layering) << "no big win came";
        EXPECT_GT(layering->firstOnTop, 0) << "the big win and the tag no longer meet, so this shows nothing";
        EXPECT_EQ(layering->secondOnTop, 0) << "the tag shows in front of the big win";
        expectCreditsAgree();
        returnToLobby();
    }
}

/// Where a label's words stand on the screen: its scale is the height of a line, and it is as wide as they run.
std::optional<Bounds> wordsOnScreen(const Ref<SceneObject>& object)
{
    const Ref<Label> label = object ? object->component<Label>() : nullptr;
    const std::optional<Bounds> line = label ? ThemedSidebarFit::screenRectOf(object) : std::nullopt;
    if (!line)
        return std::nullopt;
    const Vec2 words = label->relativeSize() * line->size.y;
    return Bounds{line->center, {words.x, words.y, 0}};
}

/// Expects each of the respins' PAYS board's words, and the major's face that shows, whole inside the window, clear of
/// each of `others` and at least `least` pixels high.
void expectPaysBoardWhole(
    const Ref<SceneObject>& panel, const List<std::pair<std::string, Bounds>>& others, float least)
{
    List<Ref<SceneObject>> parts{panel->find("Heading"), panel->find("Counter"), panel->find("Amount")};
    for (const Ref<SceneObject>& face : panel->find("Faces")->children()) {
        if (face->isActive())
            parts.push_back(face);
    }
    EXPECT_EQ(parts.count(), 4) << "the major's face shows";
    for (const Ref<SceneObject>& part : parts) {
        SCOPED_TRACE(part->path());
        const std::optional<Bounds> shown = wordsOnScreen(part);
        ASSERT_TRUE(shown);
        EXPECT_GE(shown->min().x, 0.0f);
        EXPECT_LE(shown->max().x, static_cast<float>(Screen::width())) << "inside the window";
        EXPECT_GE(shown->min().y, 0.0f);
        EXPECT_LE(shown->max().y, static_cast<float>(Screen::height()));
        for (const auto& [what, other] : others)
            EXPECT_TRUE(GameTest::areApart(*shown, other)) << "clear of " << what;
        EXPECT_GE(shown->size.y, least) << "it reads";
    }
}

// The board of what the major pays stands left of the reels on a wide screen. A 4:3 screen leaves no room there, and
// the tournament's tab stands at that side: the board takes a compact row in the band above the reels, where each of
// its words and the major's face stand whole, clear of the reels and of the machine's title, at a size that reads, and
// what the fewest and the most pay stand right of the title. A screen as tall as an upright phone's shows the same
// row, and a turn back to 16:9 the column beside the reels.
TEST_F(MachinePlayTest, TheRespinsPaysBoardStandsWholeOnAFourToThreeScreen)
{
    Screen::setSize({1024, 768});
    startToLobby();
    for (const std::string& key : machinesWithAlignedRespins) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        server.force(key, "amassing_respins");
        tap("Go/Spin");
        waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin() != nullptr; });
        seconds(1.5f);
        const Ref<SceneObject> panel = find("Feature Board/Stage/Panel");
        ASSERT_TRUE(panel);
        const auto expectWhole = [&](const std::string& shot) {
            screenshot(shot + "_" + key + "_" + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height())
                + ".png");
            const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
            const std::optional<Bounds> title = ThemedSidebarFit::printedOnScreen(find("Frame/Title"));
            ASSERT_TRUE(reels && title);
            expectPaysBoardWhole(panel, {{"the reels", *reels}, {"the title", *title}}, 18);
            // What the fewest and the most pay stand beside the title where the row is compact, two lines that read.
            const Ref<SceneObject> pays = panel->find("Pays/Words");
            ASSERT_TRUE(pays && pays->isActive()) << "the pays show";
            const std::optional<Bounds> words = wordsOnScreen(pays);
            ASSERT_TRUE(words);
            EXPECT_GE(words->min().x, 0.0f);
            EXPECT_LE(words->max().x, static_cast<float>(Screen::width())) << "inside the window";
            EXPECT_TRUE(GameTest::areApart(*words, *reels)) << "clear of the reels";
            EXPECT_TRUE(GameTest::areApart(*words, *title)) << "clear of the title";
            EXPECT_GE(words->size.y, 30.0f) << "two lines that read";
        };
        expectWhole("aligned_paytable");
        // The count and its win as the last respin leaves them, the widest figures the board shows.
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        waitFor("the last respin", [&] { return !game->hasReevaluationSpinsRemaining(); });
        waitFor("its stop", [&] { return game->engine->isStopped(); });
        seconds(2);
        for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{900, 1200}, Screen::defaultSize}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            Screen::setSize(size);
            frames(3);
            expectWhole("aligned_count");
            EXPECT_EQ(panel->find("Row")->isActive(), size.width < size.height * 16 / 9)
                << "the row only where squarer";
        }
        Screen::setSize({1024, 768});
        frames(3);
        waitUntilIdle();
        expectCreditsAgree();
        returnToLobby();
    }
    Screen::setSize(Screen::defaultSize);
}

// The opened tournament strip fills the left side of the reels from bar to bar. Where it stands in the board's column,
// as at 16:9, the board shows as its compact row above the reels instead; where the strip reaches up over that row
// too, as opened on a 4:3 screen, the row stands right of the title. Every word of the board shows whole, clear of the
// strip, the reels, the title and the tags of lines beside the reels.
TEST_F(MachinePlayTest, TheRespinsPaysBoardStandsClearOfTheOpenedTournamentStrip)
{
    server.overrideTables(DataNode::parse(
        R"({"login": {"irka": {"tournaments": {"enabled": "true", "winner_distribution": "50,30,20"}}},
            "settings": {"tournaments": {"enabled": false}}})"));
    startToLobby();
    for (const std::string key : {"moon01", "shark03", "tinkwell01", "nitwicks01", "skee01", "rhw01"}) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        const std::string me = SlotsPlayer::instance()->socialMember->qId;
        Tournaments::processTournamentInfo(JSON::parse(R"({"position": 2, "players": 9, "prize_pool": 1000,
            "seconds_left": 600, "players_near_rank": [{"player_id": "a", "first_name": "a", "credits": 90,
            "position": 1}, {"player_id": ")"
            + me + R"(", "first_name": "me", "credits": 50, "position": 2}],
            "leaders": [{"player_id": "a", "first_name": "a", "credits": 90, "position": 0}]})"));
        const Ref<SpinPanelTournaments> strip = SpinPanel::jxt()->tournaments;
        ASSERT_TRUE(strip);
        for (const PixelSize size : {Screen::defaultSize, PixelSize{1024, 768}}) {
            const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
            SCOPED_TRACE(shape);
            Screen::setSize(size);
            frames(3);
            waitFor("the strip", [&] { return strip->sceneObject()->isActive() && !strip->isSliding; });
            if (!strip->isExpanded)
                strip->expandClicked();
            seconds(1);
            ASSERT_TRUE(strip->isExpanded);
            server.force(key, "amassing_respins");
            tap("Go/Spin");
            waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin() != nullptr; });
            seconds(1.5f);
            screenshot("respins_board_by_the_strip_" + key + "_" + shape + ".png");
            const Ref<SceneObject> panel = find("Feature Board/Stage/Panel");
            ASSERT_TRUE(panel);
            const std::optional<Bounds> rim = ThemedSidebarFit::screenRectOf(strip->sliderParent->find("Rim"));
            const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
            const std::optional<Bounds> title = ThemedSidebarFit::printedOnScreen(find("Frame/Title"));
            ASSERT_TRUE(rim && reels && title);
            List<std::pair<std::string, Bounds>> others{
                {"the strip", *rim}, {"the reels", *reels}, {"the title", *title}};
            for (const std::string tag : {"Sides/Tag0", "Sides/Tag2"}) {
                const Ref<SceneObject> shown = SpinPanel::instance()->sceneObject()->find(tag);
                if (shown && shown->isActive() && shown->transform()->localScale().x > 0)
                    others.push_back({"the tag of lines " + tag, *ThemedSidebarFit::screenRectOf(shown)});
            }
            expectPaysBoardWhole(panel, others, 16);
            // What the fewest and the most pay, where they show beside the title, keep clear of all of it too.
            if (const Ref<SceneObject> pays = panel->find("Pays/Words"); pays && pays->isActive()) {
                const std::optional<Bounds> words = wordsOnScreen(pays);
                ASSERT_TRUE(words);
                EXPECT_LE(words->max().x, static_cast<float>(Screen::width())) << "the pays inside the window";
                for (const auto& [what, other] : others)
                    EXPECT_TRUE(GameTest::areApart(*words, other)) << "the pays clear of " << what;
            }
            waitUntilIdle();
            expectCreditsAgree();
        }
        Screen::setSize(Screen::defaultSize);
        frames(3);
        returnToLobby();
    }
}

/// A machine and the animator state of its respins banner.
class LockingRespinTest : public MachinePlayTest,
                          public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LockingRespinTest, AnnouncesItsRespinsAndLocksEachNewSymbol)
{
    const auto [key, banner] = GetParam();
    enter(key);
    server.force(key, "sticky_respins");
    tap("Go/Spin");
    waitFor("the banner", [&] { return find("Respin Banner")->component<Animator>()->isInState(banner); });
    seconds(0.6);
    screenshot(std::string("locking_respins_banner_") + key + ".png");
    waitFor("the respins", [] { return SlotBaseGame::instance()->currentReevaluationSpin() != nullptr; });
    seconds(1.5);
    screenshot(std::string("locking_respins_") + key + ".png");
    waitUntilIdle();
    screenshot(std::string("locking_respins_paid_") + key + ".png");
    EXPECT_FALSE(SlotBaseGame::instance()->reevalStickySymbolAnimators.empty());
    expectCreditsAgree();
    spin();
    expectCreditsAgree();
}

TEST_P(LockingRespinTest, TheTestersDigitKeysLockEachMajorInTurn)
{
    const auto [key, banner] = GetParam();
    enter(key);
    Data::debugMode = true;
    for (int major = 1; major <= 4; ++major) {
        const std::string name = "M" + std::to_string(major);
        pressKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + major - 1));
        waitFor(
            "the respins of " + name, [] { return SlotBaseGame::instance()->currentReevaluationSpin() != nullptr; });
        for (const int reel : {2, 3}) {
            for (const Shared<SlotSymbol>& symbol :
                SlotBaseGame::instance()->engine->getReelArray()[reel]->visibleSymbols)
                EXPECT_EQ(SlotUtils::getBaseSymbolName(symbol->serverName()), name) << "reel " << reel + 1;
        }
        waitUntilIdle();
        expectCreditsAgree();
    }
    Data::debugMode = false;
}

INSTANTIATE_TEST_SUITE_P(Machines, LockingRespinTest,
    testing::Values(std::pair{"bbh01", "BBH01_Reel_Reel respins banner"}, std::pair{"bev02", "respin_banner"}),
    [](const auto& info) { return std::string(info.param.first); });

} // namespace

} // namespace casino
