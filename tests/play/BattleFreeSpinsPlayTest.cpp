/*
 * Plays free spins of the com03 machine against a test server, checking how each spin's battle
 * hits are staged, counted and ended. The fixture starts a battle, reads the outcomes still queued
 * and can replace the mutations of the front one before the game takes it. Each spin taken lowers
 * the outcome count by one, and the tests use that count to tell where the battle stands. Anything
 * wanted from the queue must therefore be read before the spins that use it up. Two further tests
 * look only at the captain's idle clips beside the base reels.
 */
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/summary/BonusSummary.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/com03/Com03.h"
#include "games/com03/ZorevUdorerFreeSpins.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/text/Localize.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/FreeSpinRewrites.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

// One entry of a mutation's "loot" array. The value is the server's raw amount: the tests pass it
// through lootAtBet before they compare it with a chest's label.
struct Loot {
    bool selected = false;
    int64_t value = 0;
};

/// The space duel's free spins: hits staged from the third reel, pips taken, and the treasure room of a won battle.
class BattleFreeSpinsPlayTest : public MachineVisitTest {
public:
    // Needs com03 to be entered and ready for a spin. It returns as soon as the game has started,
    // so that callers can still read the battle's outcomes from the queue.
    Ref<ZorevUdorerFreeSpins> startBattle()
    {
        server.force("com03", "free_spins");
        tap("Go/Spin");
        waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
        const Ref<ZorevUdorerFreeSpins> game =
            FreeSpinGame::instance()->sceneObject()->component<ZorevUdorerFreeSpins>();
        // The free spins' instance can be there before its start has run, so the component is
        // handed out only once didInit is set.
        waitFor("their start", [&] { return game->didInit; });
        return game;
    }

    /// The hits that the server dealt, in spin order: true for the captain's.
    static List<bool> hitsOf(const Ref<ZorevUdorerFreeSpins>& game)
    {
        // Sees only the outcomes still queued, so call it right after startBattle to get the whole
        // battle. Outcomes without a battle mutation add nothing, so the list can be shorter than
        // the number of spins.
        List<bool> hits;
        for (const Shared<SlotOutcome>& entry : *game->outcomes()->entries) {
            for (const Shared<JSON>& mutation : entry->getJsonObject()->getJsonArray("mutations")) {
                // Whatever is not "bad" counts as the captain's hit, a mutation with no "hit"
                // field included.
                if (mutation->getString("type", "") == ZorevUdorerFreeSpins::BATTLE_MUTATION)
                    hits.push_back(mutation->getString("hit", "") != "bad");
            }
        }
        return hits;
    }

    // Reads the loot from the last queued outcome, joining the arrays of all its mutations in
    // order. It needs at least one outcome left in the queue, and the battle's own last one to
    // give the right prizes.
    static List<Loot> lootOf(const Ref<ZorevUdorerFreeSpins>& game)
    {
        List<Loot> loot;
        const Shared<JSON> last = game->outcomes()->entries->back()->getJsonObject();
        for (const Shared<JSON>& mutation : last->getJsonArray("mutations")) {
            for (const Shared<JSON>& entry : mutation->getJsonArray("loot"))
                loot.push_back({entry->getBool("selected", false), entry->getLong("value", 0)});
        }
        return loot;
    }

    /// Gives the coming spin's outcome these mutations and waits for the spin to take it, by when the spin before has
    /// been played to its end.
    void nextSpin(const Ref<ZorevUdorerFreeSpins>& game, const std::string& mutations)
    {
        // The count is taken before the spin so that the wait can see it fall: with 6 outcomes
        // left, the wait ends at 5, when the rewritten one has been taken.
        const int left = game->outcomes()->entryCount();
        rewriteNextMutations(game, mutations);
        waitFor("the spin", [&] { return game->outcomes()->entryCount() == left - 1; }, 60);
    }

    /// The next outcome's mutations as the server sent them, as JSON text; empty for none.
    static std::string nextMutations(const Ref<ZorevUdorerFreeSpins>& game)
    {
        // Two mutations a and b become "[a,b]": the first is led by the bracket, the later ones by
        // a comma. With none the text stays empty instead of "[]", which is how
        // spinUntilAQuietSpinIsNext knows a quiet spin.
        std::string text;
        for (const Shared<JSON>& mutation :
            game->outcomes()->entries->front()->getJsonObject()->getJsonArray("mutations"))
            text += (text.empty() ? "[" : ",") + mutation->toString();
        return text.empty() ? text : text + "]";
    }

    /// Plays the spins as they come until the next one carries no hit, and leaves it to be rewritten.
    void spinUntilAQuietSpinIsNext(const Ref<ZorevUdorerFreeSpins>& game)
    {
        for (;;) {
            // At least two outcomes must be left, so that a spin still follows the quiet one: the
            // callers wait for that next spin to know that the rewritten one has finished.
            ASSERT_GT(game->outcomes()->entryCount(), 1) << "no quiet spin before the battle's end";
            // Quiet here means no mutations at all, which is stricter than no hit: a spin that
            // only replaces symbols is played as well.
            if (nextMutations(game).empty())
                return;
            // Handing the spin its own mutations back keeps what the server dealt, and nextSpin
            // then serves only for its wait.
            nextSpin(game, nextMutations(game));
        }
    }

    static int overlaysNamed(const Ref<ZorevUdorerFreeSpins>& game, const std::string& name)
    {
        return CommonSceneObject::findChildrenWithName(game->sceneObject(), name, false).count();
    }

    /// Counts the summaries that open until the machine is back at a spin.
    int summariesUntilIdle()
    {
        // Counts openings, not polls: a summary adds one only when the poll before did not show
        // it. Polls of off, on, on, off, on make 2.
        int summaries = 0;
        bool wasShowing = false;
        (void)runUntil(
            [&] {
                const bool isShowing = Dialog::currentTypeKey() == BonusSummary::DIALOG_TYPE;
                summaries += isShowing && !wasShowing ? 1 : 0;
                wasShowing = isShowing;
                // All of this must hold in the same poll. Between the end of the free spins and
                // the summary, or while another dialog is up, one condition alone could already be
                // true.
                return !FreeSpinGame::instance() && !isShowing && Dialog::isShowing() == false;
            },
            600);
        waitUntilIdle();
        return summaries;
    }
};

// Through each of his idle clips the captain stands in sight between the top bar and the rim of the reels, at either
// shape of the window.
TEST_F(BattleFreeSpinsPlayTest, TheCaptainIdlesClearOfTheTopBarAndTheReels)
{
    enter("com03");
    screenshotBothShapes("com03_captain", [&](PixelSize size) {
        const std::optional<Bounds> topBar =
            ThemedSidebarFit::screenRectOf(Overlay::instance()->top->sceneObject()->find("Background"));
        const std::optional<Bounds> rim = ThemedSidebarFit::frameOnScreen();
        ASSERT_TRUE(topBar && rim);
        // The two extremes start at the opposite ends of the window, so the first part drawn
        // replaces both. Heights grow upwards here: the bar's min is its lower edge and the rim's
        // max its upper edge.
        float highest = 0;
        float lowest = static_cast<float>(size.height);
        // Long enough for the three clips, each after a wait of up to five seconds.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            for (const char* part : {"Captain/Figure/Hero", "Captain/Figure/Badge"}) {
                if (const std::optional<Bounds> drawn = ThemedSidebarFit::screenRectOf(find(part))) {
                    highest = std::max(highest, drawn->max().y);
                    lowest = std::min(lowest, drawn->min().y);
                }
            }
            frames(1);
        }
        // One pixel of overlap is allowed for rounding, here and at the rim: with the bar's edge
        // at 700, a captain reaching 700.5 passes and one reaching 702 fails.
        EXPECT_LE(highest, topBar->min().y + 1)
            << "The captain reaches " << highest - topBar->min().y << " px behind the top bar.";
        EXPECT_GE(lowest, rim->max().y - 1) << "The captain stands " << rim->max().y - lowest << " px over the rim.";
    });
}

TEST_F(BattleFreeSpinsPlayTest, TheCaptainIdlesThroughHisThreeClipsInTurnBesideTheBaseReels)
{
    enter("com03");
    const Ref<Com03> game = SlotBaseGame::instance()->sceneObject()->component<Com03>();
    ASSERT_TRUE(game && game->zorevUdorerAnim);
    List<std::string> played;
    (void)runUntil(
        [&] {
            for (int clip = 1; clip <= 3; ++clip) {
                const std::string name = Com03::FLASH_IDLE_ANIM_PREFIX + std::to_string(clip);
                // A clip plays over many polls, so its name is added only when it differs from the
                // last one noted.
                if (game->zorevUdorerAnim->isPlaying(name) && (played.empty() || played.back() != name))
                    played.push_back(name);
            }
            // Four entries are needed to show the turn coming round: the clips start at the
            // second, and only the fourth entry proves that the second follows the first again.
            return played.count() == 4;
        },
        40);
    const std::string prefix = Com03::FLASH_IDLE_ANIM_PREFIX;
    EXPECT_EQ(played, (List<std::string>{prefix + "2", prefix + "3", prefix + "1", prefix + "2"}));
}

TEST_F(BattleFreeSpinsPlayTest, EachBattleEndsOnAThirdHitWithItsBannerAndOneSummaryAndPaysWhatTheServerBooked)
{
    enter("com03");
    bool sawWin = false;
    bool sawLoss = false;
    // Which side wins is up to the server's deal, so battles are played until both ends have been
    // seen, ten at most.
    for (int battle = 0; battle < 10 && !(sawWin && sawLoss); ++battle) {
        const Ref<ZorevUdorerFreeSpins> game = startBattle();
        const List<bool> hits = hitsOf(game);
        ASSERT_FALSE(hits.empty());
        // The battle stops at the third hit, so the last hit names the winner. Good, bad, good,
        // good gives the captain 3 and the tyrant 1, a won battle.
        const bool isWon = hits.back();
        const int captainHits = static_cast<int>(std::ranges::count(hits, true));
        const int tyrantHits = hits.count() - captainHits;
        EXPECT_EQ(isWon ? captainHits : tyrantHits, 3) << "the battle ends on a side's third hit";

        if (isWon && !sawWin) {
            sawWin = true;
            // Read before the wait for the banner: by then the last spin has been taken and its
            // outcome is no longer in the queue.
            const List<Loot> loot = lootOf(game);
            waitFor("the win banner", [&] { return game->winBanner->isActive(); }, 600);
            EXPECT_EQ(game->outcomeDisplayController->getCurrentState(), OutcomeDisplayController::DisplayState::Off)
                << "the last spin's win lines are drawn over the win banner";
            ASSERT_EQ(loot.count(), game->chests.count());
            // The overlay shows before the chests take a pick, so the wait asks for canDoPickme
            // too.
            waitFor(
                "the treasure room", [&] { return game->treasureMapOverlay->isActive() && game->canDoPickme; }, 600);
            EXPECT_EQ(game->flashCount, 3);
            for (const Ref<ClipPlayer>& pip : game->topPips)
                EXPECT_FALSE(pip->sceneObject()->isActive()) << "the tyrant has lost all his health";
            screenshotBothShapes("com03_treasure_room");

            // The game lets go of each chest's player as it is opened, and the wait below relies
            // on that. The scene objects are kept here so that their bands can still be looked up
            // afterwards.
            List<Ref<SceneObject>> chestObjects;
            for (const Ref<ClipPlayer>& chest : game->chests)
                chestObjects.push_back(chest->sceneObject());

            // The fourth chest holds the selected loot, whatever the player picks.
            const Ref<SceneObject> picked = game->chests[3]->sceneObject();
            const Ref<SceneObject> other = game->chests[0]->sceneObject();
            tap(picked);
            EXPECT_FALSE(canTap(other)) << "a second pick takes nothing";
            int64_t selected = 0;
            List<int64_t> others;
            // The selected value goes to one side, and the rest are appended in the server's
            // order, which the check of the greyed labels depends on.
            for (const Loot& entry : loot)
                (entry.selected ? selected : others.emplace_back()) = entry.value;
            waitFor("the picked chest", [&] { return game->possibleWinAmounts[3]->sceneObject()->isActive(); }, 10);
            EXPECT_EQ(game->possibleWinAmounts[3]->text(),
                CommonText::formatNumber(ZorevUdorerFreeSpins::lootAtBet(selected)));
            waitFor(
                "the other chests",
                [&] {
                    return std::ranges::none_of(
                        game->chests, [](const Ref<ClipPlayer>& chest) { return static_cast<bool>(chest); });
                },
                60);
            screenshotBothShapes("com03_chests_revealed");
            // Every prize shown, the picked one too, sits on its band at full size.
            for (int i = 0; i < chestObjects.count(); ++i) {
                const Ref<SceneObject> band = CommonSceneObject::findChild(chestObjects[i], "valueBackground");
                ASSERT_TRUE(band) << "chest " << i;
                EXPECT_TRUE(band->isActive()) << "chest " << i << "'s prize has no band";
                EXPECT_EQ(band->transform()->localScale(), Vec3(1, 1, 1)) << "chest " << i;
            }
            // The unpicked chests, left to right, take the unselected loot in order: chest 3 was
            // picked, so others[3] belongs on chest 4.
            const List<int> order = {0, 1, 2, 4};
            for (int k = 0; k < order.count(); ++k) {
                const Ref<Label> label = game->possibleWinAmounts[order[k]];
                EXPECT_EQ(label->text(), CreditsEconomy::convertCredits(ZorevUdorerFreeSpins::lootAtBet(others[k])));
                EXPECT_EQ(label->color(), Color(0.5f, 0.5f, 0.5f, 1)) << "the loot left behind is greyed";
            }
        } else if (!isWon && !sawLoss) {
            sawLoss = true;
            // The banner tells of the defeat as it drops in, and of the game over after it: it never stands empty.
            waitFor("the lose banner", [&] { return game->loseBanner->isActive(); }, 600);
            EXPECT_EQ(game->loseText->text(), "DEFEAT!");
            const auto areLinesOff = [&] {
                return game->outcomeDisplayController->getCurrentState() == OutcomeDisplayController::DisplayState::Off;
            };
            EXPECT_TRUE(areLinesOff()) << "the last spin's win lines are drawn over the defeat";
            waitFor("its game over", [&] { return game->loseText->text() == Localize::textUpper("game_over"); }, 10);
            EXPECT_TRUE(game->loseBanner->isActive());
            EXPECT_TRUE(areLinesOff()) << "the last spin's win lines are drawn over the game over";
            EXPECT_EQ(game->mingCount, 3);
            EXPECT_EQ(game->loseTextOutline->text(), game->loseText->text());
            screenshotBothShapes("com03_battle_lost");
        }
        // Runs for every battle, also for one whose end was already checked. It plays the battle
        // out, which the next startBattle needs before it can tap for a spin.
        EXPECT_EQ(summariesUntilIdle(), 1);
        expectCreditsAgree();
    }
    EXPECT_TRUE(sawWin && sawLoss) << "ten battles brought both ends";
}

TEST_F(BattleFreeSpinsPlayTest, AHitWithoutItsInitiatorOnTheThirdReelStillFliesFlipsItsCellsAndFinishesTheSpin)
{
    enter("com03");
    const Ref<ZorevUdorerFreeSpins> game = startBattle();
    spinUntilAQuietSpinIsNext(game);
    // Taken before the rewritten spin. With 8 left, that spin brings the count to 7, and 6 means
    // that the following spin began, so the rewritten one did not hang.
    const int left = game->outcomes()->entryCount();
    nextSpin(game,
        R"([{"type":"free_spin_battle_mode","hit":"good"},{"type":"trigger_replace_multi","reel_0_position_0":"GW"}])");
    // Both counters are read after nextSpin returns, when earlier spins have been played out, so
    // that the rises checked below belong to this hit alone.
    const int hits = game->flashCount;
    const int evaluations = game->evaluationCount();
    waitFor("the evaluation", [&] { return game->evaluationCount() == evaluations + 1; }, 30);
    EXPECT_EQ(game->flashCount, hits + 1);
    EXPECT_EQ(ReelHelpers::symbolFromBottom(game, 0, 0)->name, "GW") << "the rocket's cell flipped";
    waitFor("the next spin", [&] { return game->outcomes()->entryCount() == left - 2; }, 60);
}

TEST_F(BattleFreeSpinsPlayTest, MutationsWithoutAHitFinishTheSpinWithoutABattle)
{
    enter("com03");
    const Ref<ZorevUdorerFreeSpins> game = startBattle();
    spinUntilAQuietSpinIsNext(game);
    const int left = game->outcomes()->entryCount();
    // Only a symbol replacement and no battle mutation: the spin must still hand over to the next
    // one, with the evaluation count unchanged.
    nextSpin(game, R"([{"type":"trigger_replace_multi","reel_0_position_0":"GW"}])");
    const int evaluations = game->evaluationCount();
    waitFor("the next spin", [&] { return game->outcomes()->entryCount() == left - 2; }, 60);
    EXPECT_EQ(game->evaluationCount(), evaluations) << "no hit, no battle";
}

TEST_F(BattleFreeSpinsPlayTest, TwoInitiatorsOnTheThirdReelAreBothStagedButFlyOneWeaponAndEvaluateOnce)
{
    enter("com03");
    const Ref<ZorevUdorerFreeSpins> game = startBattle();
    // Play on to the captain's first hit, and give its third reel a second initiator as it stops.
    for (;;) {
        ASSERT_GT(game->outcomes()->entryCount(), 0);
        // Looks for the quoted word in the raw text of the mutations, so the spin is found while
        // it is still queued and can be watched from its start.
        if (nextMutations(game).find("\"good\"") != std::string::npos)
            break;
        nextSpin(game, nextMutations(game));
    }
    nextSpin(game, nextMutations(game));
    const int evaluations = game->evaluationCount();
    const Shared<SlotReel> third = ReelHelpers::reelAt(game, ZorevUdorerFreeSpins::INITIATOR_REEL);
    // The reel is still at rest from the spin before, so it must first be seen moving. Waiting for
    // the stop alone would pass at once, on the old symbols.
    waitFor("the third reel's spin", [&] { return !third->isStopped(); }, 30);
    waitFor("the third reel's stop", [&] { return third->isStopped(); }, 30);
    ASSERT_FALSE(game->engine->isStopped()) << "the reels after it still spin";
    // Changes the first visible symbol that is not yet an initiator and stops there, so that
    // exactly one is added to what the server dealt.
    for (const Shared<SlotSymbol>& symbol : third->visibleSymbols) {
        if (symbol->name != ZorevUdorerFreeSpins::FLASH_WILD_SYMBOL) {
            symbol->mutateTo(ZorevUdorerFreeSpins::FLASH_WILD_SYMBOL);
            break;
        }
    }

    // Overlays may come and go at different times, so each distinct one is kept across the polls.
    // For the rockets the most seen in a single poll counts, which would be 2 if both initiators
    // fired together.
    List<Ref<SceneObject>> staged;
    int mostRockets = 0;
    (void)runUntil(
        [&] {
            for (const Ref<SceneObject>& overlay :
                CommonSceneObject::findChildrenWithName(game->sceneObject(), "Captain(Clone)", false)) {
                if (!staged.contains(overlay))
                    staged.push_back(overlay);
            }
            mostRockets = std::max(mostRockets, overlaysNamed(game, "Rocket(Clone)"));
            return game->evaluationCount() > evaluations && game->engine->isStopped() && game->isReadyToSpin
                && !game->isSpinBlocked();
        },
        60);
    // The wait above ends at the first evaluation. These seconds give a second one time to arrive,
    // so that the exact count below would show it.
    seconds(3);
    EXPECT_EQ(staged.count(), 2) << "each initiator plays its sequence";
    EXPECT_EQ(mostRockets, 1) << "one rocket flies";
    EXPECT_EQ(game->evaluationCount(), evaluations + 1) << "and the hit is evaluated once";
}

TEST_F(BattleFreeSpinsPlayTest, AWonBattleWithoutLootOpensThePickedChestOnNothingAndEnds)
{
    enter("com03");
    for (int battle = 0; battle < 10; ++battle) {
        const Ref<ZorevUdorerFreeSpins> game = startBattle();
        // A lost battle has no treasure room, so it is played to its end and another is started.
        if (!hitsOf(game).back()) {
            summariesUntilIdle();
            continue;
        }
        // Plays as dealt until only the last outcome is left. That is the one that carries the
        // loot, and the rewrite below keeps its winning hit but drops the loot.
        while (game->outcomes()->entryCount() > 1)
            nextSpin(game, nextMutations(game));
        nextSpin(game, R"([{"type":"free_spin_battle_mode","hit":"good"}])");
        waitFor("the treasure room", [&] { return game->treasureMapOverlay->isActive() && game->canDoPickme; }, 600);
        tap(game->chests[1]->sceneObject());
        waitFor("the picked chest", [&] { return game->possibleWinAmounts[1]->sceneObject()->isActive(); }, 10);
        EXPECT_EQ(game->possibleWinAmounts[1]->text(), "0");
        // The end counts as reached when the free spins are gone or no longer marked as started,
        // whichever is seen first.
        waitFor(
            "the end", [] { return !FreeSpinGame::instance() || !FreeSpinGame::instance()->hasFreespinGameStarted; },
            60);
        for (const int other : {0, 2, 3, 4})
            EXPECT_FALSE(game->possibleWinAmounts[other]->sceneObject()->isActive()) << "nothing was left behind";
        return;
    }
    FAIL() << "ten battles brought no won one";
}

} // namespace
} // namespace casino
