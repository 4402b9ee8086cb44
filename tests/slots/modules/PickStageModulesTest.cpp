/*
 * Drives the pick stages of free-spin games against bare reels, checking what each shows, adds,
 * plays and pays. The fixtures build a host, hang a module on it while inactive and wake it; a
 * test then supplies an outcome as JSON, starts one of the module's coroutines, moves the clock by
 * frames or seconds, clicks, and reads labels, shrouds, counters and sounds. The wild stages read
 * the host's next outcome before a spin and its current outcome while the reels stop, whereas the
 * trigger and free-spin picks read the host's mutation manager. What the tests share hangs from
 * the fixture's current host.
 */
#include "bonus/BonusSpinPanel.h"
#include "bonus/picking/PickGameButton.h"
#include "core/json/JSON.h"
#include "games/moon01/Moon01PickAndAddWildsToReelsModule.h"
#include "games/nitwicks01/Nitwicks01PickAndAddWildsToReelsModule.h"
#include "games/rhw01/Rhw01PickAndAddWildsToReelsModule.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/Animator.h"

#include "bonus/BonusGamePresenter.h"
#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/picks/PickAndAddFreeSpinsModule.h"
#include "slots/modules/picks/PickAndAddWildsToReelsModule.h"
#include "slots/modules/picks/PickAndAddWildsToReelsNewModule.h"
#include "slots/modules/picks/PickAndAddWildsToReelsNewPickem.h"
#include "slots/modules/picks/TriggerWildTweenModule.h"
#include "store/CreditsEconomy.h"
#include "tests/slots/engine/ReelEngineTest.h"
#include <functional>

namespace casino {
namespace {

/// Free spins without their start-up, whose next outcome the test gives.
class PickHost : public FreeSpinGame {
public:
    // Returns whatever was last put in `next`, however often it is asked, so one outcome serves
    // until the test sets another.
    Shared<SlotOutcome> peekNextOutcome() override { return next; }
    Shared<SlotOutcome> next;

protected:
    // Both overrides are empty, so the host neither sets itself up nor does work of its own each
    // frame. Whatever a start-up would have given a module has to be supplied or called by the
    // fixtures.
    void onCreate() override {}
    void update() override {}
};

/// Any of the pick modules with what it keeps in view.
template <class Module>
class Probe : public Module {
public:
    using Module::isInputEnabled;
    using Module::isSymbolDroppedOnReel;
    using Module::pickStageOver;
    using Module::totalWildsAdded;
    using Module::wildsToAdd;
};

/// A pick stage of three objects over three reels, hosted on bare free spins.
class PickStageModulesTest : public ReelEngineTest {
public:
    /// The module on bare free spins, with what every wild drop has: its shrouds, its drop and landing effects and a
    /// flash for each reel. The host stays inactive until the caller has given the module its pick objects.
    template <class Module>
    Ref<Probe<Module>> attachDrop()
    {
        // The three reels share one strip of eight symbols, M1 M2 F5 F6 twice over. Indices run
        // from 0 to 7, so index 2 is F5 and index 5 is M2.
        hostOn(Names(3, addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"})));

        host->sceneObject()->setActive(false);
        const auto module = host->sceneObject()->addComponent<Probe<Module>>();
        module->pickGameShroud = child("Pick Shroud");
        module->reelShroud = child("Reel Shroud");
        module->symbolEffectTemplate = child("Drop");
        module->symbolLandEffectTemplate = child("Land");
        // One animator is added per reel, so the list index is the reel index and its length has
        // to match the three strips above.
        for (int reel = 0; reel < 3; ++reel)
            module->reelFlashAnimators.push_back(child("Flash")->template addComponent<Animator>());
        return module;
    }

    // Adds to attachDrop what the older stage works with: three objects, each with a
    // PickGameButton whose labels the tests read back through numberOn, wordOn and showsLastSpin.
    // The order in pickingObjects is the order in which the reveals are handed out.
    template <class Module>
    Ref<Probe<Module>> attach()
    {
        const auto module = attachDrop<Module>();
        // attachDrop leaves the land effect without an animator; only the modules attached here
        // get one, and the newer stage's fixture runs without it.
        module->symbolLandEffectTemplate->template addComponent<Animator>();
        for (int index = 0; index < 3; ++index) {
            const Ref<SceneObject> object = child("Pick" + std::to_string(index));
            const auto button = object->addComponent<PickGameButton>();
            button->animator = object->addComponent<Animator>();
            button->revealNumberLabel = SceneObject::create("Number", object->transform())->addComponent<Label>();
            button->multiplierLabel = SceneObject::create("Text", object->transform())->addComponent<Label>();
            // The label is put one level down on purpose. The button is handed only extraLabel,
            // while showsLastSpin looks at the state of its parent, which starts hidden so that a
            // shown last spin can be told from an untouched object.
            const Ref<SceneObject> last = SceneObject::create("Last", object->transform());
            last->setActive(false);
            button->extraLabel = SceneObject::create("Label", last->transform())->addComponent<Label>();
            module->pickingObjects.push_back(object);
        }
        host->sceneObject()->setActive(true);
        return module;
    }

    /// Bare free spins over reels of these strips.
    void hostOn(const Names& strips)
    {
        // The machine comes first, as its reels are then lent to the host. The other helpers go
        // through `host`, so this must run before any of them, and a second call in one test puts
        // a new host in that member. Tests that attach again therefore destroy the earlier host
        // object beforehand.
        buildPlainMachine(strips);
        host = spawn<PickHost>();
        lendReelsTo(host);
    }

    Ref<SceneObject> child(const std::string& name)
    {
        const Ref<SceneObject> made = SceneObject::create(name, host->transform());
        // Objects with "Shroud" in their name start hidden and the others start shown. A later
        // check that a shroud is active then proves that the module raised it.
        made->setActive(name.find("Shroud") == std::string::npos);
        return made;
    }

    /// The next spin's pick, as the server sends it.
    void nextPick(const std::string& pick)
    {
        // The argument is one JSON object holding "pick" and "reveals"; it becomes the "picks" of
        // the only mutation. A new outcome is made on each call, so a later stage never sees the
        // earlier pick.
        host->next = makeShared<SlotOutcome>(
            JSON::parse(R"({"mutations": [{"type": "free_spin_wild_picks", "picks": )" + pick + "}]}"));
    }

    static std::string numberOn(const Ref<SceneObject>& pickObject)
    {
        return pickObject->component<PickGameButton>()->revealNumberLabel->text();
    }

    static std::string wordOn(const Ref<SceneObject>& pickObject)
    {
        return pickObject->component<PickGameButton>()->multiplierLabel->text();
    }

    static bool showsLastSpin(const Ref<SceneObject>& pickObject) { return pickObject->find("Last")->isActiveSelf(); }

    void runToEnd(const Shared<RuxoCoroutine>& routine)
    {
        // A fatal assertion leaves only the function it stands in. A coroutine that never ends is
        // reported here, and the calling test still goes on to its later checks.
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }

    int copiesNamed(const std::string& name) const
    {
        // Copies carry the template's name with "(Clone)" added, so the template, itself a child
        // of the host, is not counted. Only direct children are looked at, and a pooled copy
        // counts as long as it stays under the host.
        int count = 0;
        for (const Ref<SceneObject>& object : host->sceneObject()->children())
            count += object->name() == name + "(Clone)";
        return count;
    }

    Ref<PickHost> host;
};

TEST_F(PickStageModulesTest, ThePickShowsItsWildsTheOthersFollowInOrderAndTheStageClosesEvenOnShortReveals)
{
    struct Case {
        const char* reveals;
        List<std::string> shown;
    };
    // The middle object is picked each time and takes the pick's 3; the reveals then fill objects
    // 0 and 2 in turn. Reveals of 1 and 4 give "1", "3", "4", with the last-spin mark on object 2.
    // A single reveal of 2 gives "2", "3" and a blank, and null leaves both others blank, yet the
    // stage must still end.
    for (const Case& test : {
             Case{R"([{"wilds": 1}, {"wilds": 4, "last_spin": true}])", {"1", "3", "4"}},
             Case{R"([{"wilds": 2}])", {"2", "3", ""}},
             Case{"null", {"", "3", ""}},
         }) {
        SCOPED_TRACE(test.reveals);
        // The texts are stored as "Wild" and "Wilds" while the checks below expect capitals, so
        // the upper-casing is tested along with the choice of key.
        Localize::populateAll({JSON::parse(R"({"key": "symbol_wild", "contents": "Wild"})"),
            JSON::parse(R"({"key": "symbol_wilds", "contents": "Wilds"})")});
        const auto module = attach<PickAndAddWildsToReelsModule>();
        nextPick(std::string(R"({"pick": {"wilds": 3, "wild_positions": [[1], [2], [3]]}, "reveals": )") + test.reveals
            + "}");
        const auto stage = host->StartCoroutine(module->executeOnPreSpin());
        // The stage needs a moment to open before a click counts; the raised shroud shows that it
        // has.
        frames(2);
        EXPECT_TRUE(module->pickGameShroud->isActiveSelf());

        module->pickButtonClicked(module->pickingObjects[1]);
        module->pickButtonClicked(module->pickingObjects[0]);
        // No frame runs between the click and these two checks, so the click itself must write the
        // number and set wildsToAdd rather than leave that to the coroutine.
        EXPECT_EQ(numberOn(module->pickingObjects[1]), "3");
        EXPECT_EQ(module->wildsToAdd, 3);
        seconds(1.45);
        EXPECT_EQ(numberOn(module->pickingObjects[0]), "") << "the others wait 1.5 s, and a second click takes nothing";
        runToEnd(stage);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(numberOn(module->pickingObjects[index]), test.shown[index]) << index;
        EXPECT_EQ(showsLastSpin(module->pickingObjects[2]), test.shown[2] == "4");
        // A count of 1 takes the singular and 2, 3 or 4 the plural. Objects that received no
        // reveal are passed over, since nothing was written on them.
        for (int index = 0; index < 3; ++index) {
            if (!test.shown[index].empty())
                EXPECT_EQ(wordOn(module->pickingObjects[index]), test.shown[index] == "1" ? "WILD" : "WILDS") << index;
        }
        EXPECT_FALSE(module->pickGameShroud->isActiveSelf());

        module->pickButtonClicked(module->pickingObjects[0]);
        frames(3);
        EXPECT_EQ(numberOn(module->pickingObjects[0]), test.shown[0]) << "no click counts between stages";
        destroyNow(host->sceneObject());
    }
}

TEST_F(PickStageModulesTest, ALastSpinPickEndsTheRunBeforeItsSpinAndTheCounterKeepsTheWildsAdded)
{
    const auto module = attach<PickAndAddWildsToReelsModule>();
    // The panel is never handed to the module; having one spawned is enough for the count to reach
    // it.
    const Ref<BonusSpinPanel> panel = spawn<BonusSpinPanel>();
    panel->spinCountLabel = spawn<RichText>();
    panel->spinsRemainingLabel = spawn<RichText>();
    // These are the wilds of earlier spins. The total grows only when the wilds drop in
    // executePreReelsStopSpinning, which this test does not run, so the panel has to read 20 and
    // not 21 after a pick of 1.
    module->totalWildsAdded = 20;
    host->setNumberOfFreespinsRemaining(5);
    nextPick(
        R"({"pick": {"wilds": 1, "last_spin": true, "wild_positions": [[1]]}, "reveals": [{"wilds": 2}, {"wilds": 3}]})");
    const auto stage = host->StartCoroutine(module->executeOnPreSpin());
    frames(1);
    module->pickButtonClicked(module->pickingObjects[0]);
    // The five spins left go to 0 on the click itself, while the stage's coroutine is still
    // running.
    EXPECT_EQ(host->numberOfFreespinsRemaining(), 0);
    // No spin count stands in the counter: it reads the twenty wilds of the run, not the spins left.
    EXPECT_EQ(panel->spinCountLabel->text(), "20");
    EXPECT_EQ(panel->spinsRemainingLabel->text(), Localize::textUpper("wilds_added"));
    EXPECT_TRUE(showsLastSpin(module->pickingObjects[0]));
    runToEnd(stage);
    // Object 0 was picked, so the first reveal, 2 wilds without a last spin, lands on object 1.
    // The mark belongs to the picked object alone.
    EXPECT_FALSE(showsLastSpin(module->pickingObjects[1]));
}

TEST_F(PickStageModulesTest, TheWildsAreCountedOnOneEffectAReelAtATimeAndAShortListEndsTheCount)
{
    struct Case {
        int wilds;
        const char* positions;
        int drops;
        int counted;
        const char* error;
    };
    // The outer list holds one entry per reel. Two wilds at [5, 6] on the middle reel make one
    // drop that counts 2. Two wilds over [[1], [6], [7]] stop after the second reel, leaving the
    // third untouched. Three wilds with the single position [2] count 1 and then log the error,
    // and no wilds at all drop nothing although a position is given.
    for (const Case& test : {
             Case{0, "[[4], [], []]", 0, 0, nullptr},
             Case{2, "[[], [5, 6], []]", 1, 2, nullptr},
             Case{3, "[[], [], [2, 3, 7]]", 1, 3, nullptr},
             Case{2, "[[1], [6], [7]]", 2, 2, nullptr},
             Case{3, "[[], [2], []]", 1, 1, "more wilds than it has positions"},
             Case{2, "[]", 0, 0, "more wilds than it has positions"},
         }) {
        SCOPED_TRACE(test.positions);
        const auto module = attach<PickAndAddWildsToReelsModule>();
        // The error is logged while the coroutine runs, so it has to be announced before that
        // starts.
        if (test.error)
            expectError(test.error);
        // Sets directly what a click would have left behind, so the drop can be tested without
        // playing a pick stage first.
        module->wildsToAdd = test.wilds;
        host->outcome = makeShared<SlotOutcome>(JSON::parse(
            R"({"mutations": [{"picks": {"pick": {"wild_positions": )" + std::string(test.positions) + "}}}]}"));
        const auto count = host->StartCoroutine(module->executePreReelsStopSpinning());
        // Checked before any frame has run: the shroud must go up as soon as the coroutine starts.
        // Cases that count nothing are exempt, since they may finish without raising it.
        EXPECT_TRUE(module->reelShroud->isActiveSelf() || test.wilds == 0 || test.counted == 0);
        runToEnd(count);
        EXPECT_FALSE(module->reelShroud->isActiveSelf());
        EXPECT_EQ(module->totalWildsAdded, test.counted);
        // The pending wilds are used up even when the positions ran out, so nothing is carried
        // into the next spin.
        EXPECT_EQ(module->wildsToAdd, 0);
        EXPECT_EQ(copiesNamed("Drop"), test.drops) << "one falling wild a reel";
        // Long enough for the falling copies to be gone. The two effects end differently: the
        // drops are removed, while the land effects stay under the host to be used again.
        seconds(5);
        EXPECT_EQ(copiesNamed("Drop"), 0);
        EXPECT_EQ(copiesNamed("Land"), test.drops) << "the land effects wait in the pool";
        EXPECT_FALSE(module->areAnyDropSymbolsStillOnTheReels());
        destroyNow(host->sceneObject());
    }
}

TEST_F(PickStageModulesTest, ALandEffectIsReusedAndTheWildsLeaveTheStripsWithTheRun)
{
    const auto module = attach<PickAndAddWildsToReelsModule>();
    const Shared<SlotReel> reel = host->engine->getReelArray()[1];
    // Puts wilds over F5 at index 2 and M2 at index 5. These two symbols are what executeOnGameEnd
    // has to bring back at the end of the test.
    reel->setWildMutations("WD", {2, 5});
    for (int spin = 0; spin < 2; ++spin) {
        module->wildsToAdd = 1;
        host->outcome = makeShared<SlotOutcome>(
            JSON::parse(R"({"mutations": [{"picks": {"pick": {"wild_positions": [[], [5], []]}}}]})"));
        runToEnd(host->StartCoroutine(module->executePreReelsStopSpinning()));
        // The pause lets the first spin's land effect finish before the second spin asks for one.
        // An effect still in use could not be taken again, and the count of one copy below would
        // not hold.
        seconds(4);
    }
    EXPECT_EQ(copiesNamed("Land"), 1);
    EXPECT_EQ(module->totalWildsAdded, 2) << "the total goes on from spin to spin";
    EXPECT_EQ(reel->getReelSymbolAtIndex(5), "WD");

    // Until this call the wild still stands at index 5, after both spins. Only the end of the game
    // clears the strip.
    runToEnd(host->StartCoroutine(module->executeOnGameEnd()));
    EXPECT_EQ(reel->getReelSymbolAtIndex(5), "M2");
    EXPECT_EQ(reel->getReelSymbolAtIndex(2), "F5");
}

} // namespace
} // namespace casino

namespace casino {
namespace {

/// The machines' own stages, with their sounds listed so that the harness hears them.
class StagedPickStageTest : public PickStageModulesTest {
public:
    StagedPickStageTest()
    {
        // The audio kit has to exist before a test body lists sounds or switches music, and the
        // frames after it let it start up.
        instantiate(Templates::load("kit/audio"));
        frames(6);
    }

    static void list(const List<std::string>& keys)
    {
        // Each row repeats its key as the file name, so a sound can be looked for by the key
        // alone. Rows are joined with a comma before all but the first, which keeps the JSON valid
        // for one key or several.
        std::string rows;
        for (const std::string& key : keys) {
            rows += (rows.empty() ? "" : ", ") + std::string(R"({"asset_index_key": "click", "key_name": ")") + key
                + R"(", "file_name": ")" + key + "\"}";
        }
        AudioInfo::populateAll(JSON::parse("{\"rows\": [" + rows + "]}")->getJsonArray("rows"));
    }

    static int timesHeard(const std::string& key)
    {
        // Nothing here empties the list of played sounds, so the counts of several stages in one
        // test add up.
        int count = 0;
        for (const std::string& played : Sounds::instance().played())
            count += played == key;
        return count;
    }

    /// One whole stage, the middle object picked.
    template <class Module>
    void playStage(const Ref<Probe<Module>>& module, bool isLastSpin = false)
    {
        // The pick goes to object 1 and the two reveals fill objects 0 and 2, so no object stays
        // blank. The helper returns only when the coroutine has ended, by which time the music has
        // changed for the spin.
        nextPick(std::string(R"({"pick": {"wilds": 1, "last_spin": )") + (isLastSpin ? "true" : "false")
            + R"(, "wild_positions": [[1], [], []]}, "reveals": [{"wilds": 2}, {"wilds": 3}]})");
        const auto stage = host->StartCoroutine(module->executeOnPreSpin());
        frames(2);
        module->pickButtonClicked(module->pickingObjects[1]);
        runToEnd(stage);
    }
};

TEST_F(StagedPickStageTest, TheFirstStageKeepsTheMusicAndLaterOnesBringTheVoiceOverAndPickMusic)
{
    list({"FreespinIntroVOMoonpies", "RainingMoonpiesVO"});
    const auto module = attach<Moon01PickAndAddWildsToReelsModule>();
    Audio::switchMusicKeyImmediate("freespin", 0);
    // This stage is started but never picked, which is enough to see how a module's first stage
    // opens: no introduction and the music left as it was.
    host->StartCoroutine(module->executeOnPreSpin());
    frames(2);
    EXPECT_EQ(timesHeard("FreespinIntroVOMoonpies"), 0);
    EXPECT_EQ(Audio::defaultMusicKey(), "freespin");
    destroyNow(host->sceneObject());

    // A new module has no stage behind it, so its first stage opens quietly again. The single
    // introduction counted below therefore comes from the second stage run on this same module.
    const auto again = attach<Moon01PickAndAddWildsToReelsModule>();
    playStage(again);
    EXPECT_EQ(timesHeard("RainingMoonpiesVO"), 1) << "each stage ends on its voice-over";
    EXPECT_EQ(Audio::defaultMusicKey(), "FreespinSpinMoonpies");
    host->StartCoroutine(again->executeOnPreSpin());
    frames(2);
    EXPECT_EQ(timesHeard("FreespinIntroVOMoonpies"), 1);
    EXPECT_EQ(Audio::defaultMusicKey(), "FreespinPickMoonpies");
}

TEST_F(StagedPickStageTest, TheRingBoxMusicIsNotRestartedWhileItPlays)
{
    list({"FreespinPickRedezer", "FreespinSpinRedezer"});
    const auto module = attach<Rhw01PickAndAddWildsToReelsModule>();
    Audio::switchMusicKeyImmediate("FreespinPickRedezer", 0);
    frames(2);
    // The listed key must give a real player here, because the end of the test rests on comparing
    // players.
    const Ref<PlayingAudio> playing = Audio::currentMusicPlayer();
    ASSERT_TRUE(playing);
    // The stage opens with its own music already playing and changes to the spin music when it
    // ends, so the next stage has something to switch back from.
    playStage(module);
    EXPECT_EQ(Audio::defaultMusicKey(), "FreespinSpinRedezer");
    host->StartCoroutine(module->executeOnPreSpin());
    frames(2);
    EXPECT_EQ(Audio::defaultMusicKey(), "FreespinPickRedezer") << "the spin music played between the stages";
    destroyNow(host->sceneObject());

    Audio::switchMusicKeyImmediate("FreespinPickRedezer", 0);
    frames(2);
    // The key could not tell a restart from music left alone, as both end on FreespinPickRedezer.
    // The player object can, so it is kept and compared after the stage has opened.
    const Ref<PlayingAudio> current = Audio::currentMusicPlayer();
    const auto kept = attach<Rhw01PickAndAddWildsToReelsModule>();
    host->StartCoroutine(kept->executeOnPreSpin());
    frames(2);
    EXPECT_EQ(Audio::currentMusicPlayer(), current);
}

TEST_F(StagedPickStageTest, APickedLastSpinSoundsLaterAndObjectsNotPickedPlayTheirMachinesState)
{
    list({"PickAMoonPie", "MoonPickRevealLastSpin", "PickAViolin", "ViolinRevealNumWilds", "ViolinRevealLastSpin",
        "RingBoxRevealNumWilds"});
    // The pick sounds at once, but the last-spin sound comes between about 0.7 and 0.8 s after the
    // click. The further 0.8 s takes the clock past the 1.5 s that the other objects wait, by
    // which time object 0 must be in "revealGray".
    const auto moon = [](StagedPickStageTest& test) {
        const auto module = test.attach<Moon01PickAndAddWildsToReelsModule>();
        test.nextPick(
            R"({"pick": {"wilds": 1, "last_spin": true, "wild_positions": [[1]]}, "reveals": [{"wilds": 2}]})");
        test.host->StartCoroutine(module->executeOnPreSpin());
        test.frames(1);
        module->pickButtonClicked(module->pickingObjects[1]);
        test.frames(1);
        EXPECT_EQ(test.timesHeard("PickAMoonPie"), 1);
        test.seconds(0.7);
        EXPECT_EQ(test.timesHeard("MoonPickRevealLastSpin"), 0);
        test.seconds(0.1);
        EXPECT_EQ(test.timesHeard("MoonPickRevealLastSpin"), 1);
        test.seconds(0.8);
        EXPECT_TRUE(module->pickingObjects[0]->template component<Animator>()->isInState("revealGray"));
    };
    // An ordinary pick here sounds its number between 0.2 and 0.3 s after the click and never the
    // last-spin sound. After about 1.6 s the object not picked is in the module's
    // PICK_OBJ_REVEAL_ANIM_NAME state, not in a grey one as in the case above.
    const auto nitwicks = [](StagedPickStageTest& test) {
        const auto module = test.attach<Nitwicks01PickAndAddWildsToReelsModule>();
        test.nextPick(R"({"pick": {"wilds": 1, "wild_positions": [[1]]}, "reveals": [{"wilds": 2}]})");
        test.host->StartCoroutine(module->executeOnPreSpin());
        test.frames(1);
        module->pickButtonClicked(module->pickingObjects[1]);
        test.seconds(0.2);
        EXPECT_EQ(test.timesHeard("ViolinRevealNumWilds"), 0);
        test.seconds(0.1);
        EXPECT_EQ(test.timesHeard("ViolinRevealNumWilds"), 1);
        test.seconds(1.3);
        EXPECT_EQ(test.timesHeard("ViolinRevealLastSpin"), 0);
        EXPECT_TRUE(module->pickingObjects[0]->template component<Animator>()->isInState(
            Nitwicks01PickAndAddWildsToReelsModule::PICK_OBJ_REVEAL_ANIM_NAME));
    };
    // The pick is a last spin, yet the ordinary number sound is expected, once within a second of
    // the click.
    const auto rings = [](StagedPickStageTest& test) {
        const auto module = test.attach<Rhw01PickAndAddWildsToReelsModule>();
        test.nextPick(
            R"({"pick": {"wilds": 1, "last_spin": true, "wild_positions": [[1]]}, "reveals": [{"wilds": 2}]})");
        test.host->StartCoroutine(module->executeOnPreSpin());
        test.frames(1);
        module->pickButtonClicked(module->pickingObjects[1]);
        test.seconds(1);
        EXPECT_EQ(test.timesHeard("RingBoxRevealNumWilds"), 1) << "a last spin sounds as any other";
    };
    // The three run one after another on the same fixture, each attaching a host that is destroyed
    // before the next. The played sounds are not cleared in between, which does no harm because
    // each machine checks keys that the others do not.
    const List<std::function<void(StagedPickStageTest&)>> machines = {moon, nitwicks, rings};
    for (const auto& play : machines) {
        play(*this);
        destroyNow(host->sceneObject());
        frames(1);
    }
}

TEST_F(StagedPickStageTest, APickCutsTheInvitationShort)
{
    // No stage is started; the invitation's coroutine is run on its own. It keeps going only while
    // isInputEnabled holds, which is already so for a freshly attached module.
    const auto module = attach<Moon01PickAndAddWildsToReelsModule>();
    const auto invitation =
        host->StartCoroutine(module->playPickMeAnimation(module->pickingObjects[0]->component<Animator>()));
    seconds(0.5);
    EXPECT_FALSE(invitation->isFinished());
    // Clearing the flag takes the place of a real click. The coroutine must notice within two
    // frames instead of playing on to its end.
    module->isInputEnabled = false;
    frames(2);
    EXPECT_TRUE(invitation->isFinished());
    module->isInputEnabled = true;
    // Left alone, the invitation lasts about a second: it is still running after 0.95 s and has
    // finished by 1.05 s.
    const auto uncut =
        host->StartCoroutine(module->playPickMeAnimation(module->pickingObjects[0]->component<Animator>()));
    seconds(0.95);
    EXPECT_FALSE(uncut->isFinished());
    seconds(0.1);
    EXPECT_TRUE(uncut->isFinished());
}

} // namespace
} // namespace casino

namespace casino {
namespace {

/// The newer pick stage, its objects found under anchors and wired to it.
class NewPickStageTest : public PickStageModulesTest {
public:
    Ref<Probe<PickAndAddWildsToReelsNewModule>> attachNew()
    {
        const auto module = attachDrop<PickAndAddWildsToReelsNewModule>();
        module->miniPickemObj = child("Panel");
        module->miniPickemObj->addComponent<Animator>();
        module->wildsToAddAnimator = child("Banner")->addComponent<Animator>();
        for (int index = 0; index < 3; ++index) {
            // The module is given only the anchors. Its pickems list is not filled here, so the
            // objects have to be found beneath them.
            const Ref<SceneObject> anchor = child("Anchor" + std::to_string(index));
            const Ref<SceneObject> object = SceneObject::create("Pick", anchor->transform());
            const auto pickem = object->addComponent<PickAndAddWildsToReelsNewPickem>();
            pickem->animator = object->addComponent<Animator>();
            // Each label gets an object of its own, because the module shows either the last-spin
            // caption or the ordinary one by switching their objects on and off. Sharing one
            // object would make the two impossible to tell apart.
            pickem->revealNumberLabel =
                makeShared<LabelWrapper>(SceneObject::create("Number", object->transform())->addComponent<Label>());
            pickem->addWildsLabel =
                makeShared<LabelWrapper>(SceneObject::create("Wilds", object->transform())->addComponent<Label>());
            pickem->lastWildLabel =
                makeShared<LabelWrapper>(SceneObject::create("Last", object->transform())->addComponent<Label>());
            module->pickingAnchors.push_back(anchor);
        }
        // The search for the pick objects happens on waking, so the anchors with their children
        // must be complete by now. After this line pickems holds three entries without any further
        // call.
        host->sceneObject()->setActive(true);
        return module;
    }

    static std::string numberOn(const Ref<PickAndAddWildsToReelsNewPickem>& pickem)
    {
        return pickem->revealNumberLabel->text();
    }

    /// A press as the pick object's message delivers it.
    void press(const Ref<PickAndAddWildsToReelsNewPickem>& pickem)
    {
        // Goes through the host and the module's own type, since the click message names the host
        // as its target and pickButtonClicked as the function, with the pressed object as
        // argument.
        host->sceneObject()->component<PickAndAddWildsToReelsNewModule>()->pickButtonClicked(pickem->sceneObject());
    }
};

TEST_F(NewPickStageTest, ThePickObjectsAreFoundUnderTheAnchorsAndReportTheirPressesToTheModule)
{
    const auto module = attachNew();
    ASSERT_EQ(module->pickems.count(), 3);
    for (const auto& pickem : module->pickems) {
        // The fixture adds no ClickMessage, so finding one shows that the module wired the object
        // itself. Without it a press would reach nobody.
        const auto message = pickem->sceneObject()->component<ClickMessage>();
        ASSERT_TRUE(message);
        EXPECT_EQ(message->target, host->sceneObject());
        EXPECT_EQ(message->functionName, "pickButtonClicked");
    }
}

TEST_F(NewPickStageTest, TheRevealsFillTheObjectsInOrderAndTheirCaptionsFollowTheLastSpin)
{
    struct Case {
        const char* pick;
        List<std::string> shown;
        List<bool> lastShown;
    };
    // The picked object is always the middle one. In the first case the reveals 1 and 3 go to
    // objects 0 and 2, and the 9 is dropped because no object is left. In the second, a pick of no
    // wilds still shows "0", the only reveal goes to object 0, and object 2 stays blank.
    for (const Case& test : {
             Case{R"({"pick": {"wilds": 2}, "reveals": [{"wilds": 1, "last_spin": true}, {"wilds": 3}, {"wilds": 9}]})",
                 {"1", "2", "3"}, {true, false, false}},
             Case{R"({"pick": {"wilds": 0, "last_spin": true}, "reveals": [{"wilds": 4}]})", {"4", "0", ""},
                 {false, true, false}},
         }) {
        SCOPED_TRACE(test.pick);
        const auto module = attachNew();
        host->setNumberOfFreespinsRemaining(4);
        nextPick(test.pick);
        const auto stage = host->StartCoroutine(module->executeOnPreSpin());
        frames(2);
        press(module->pickems[1]);
        // A second press in the same stage must change nothing: object 0 ends with its reveal and
        // not with the pick's number.
        press(module->pickems[0]);
        runToEnd(stage);
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(numberOn(module->pickems[index]), test.shown[index]) << index;
            if (!test.shown[index].empty()) {
                EXPECT_EQ(module->pickems[index]->lastWildLabel->sceneObject()->isActiveSelf(), test.lastShown[index]);
                // Exactly one of the two captions may be on: the last-spin caption replaces the
                // ordinary one and does not join it.
                EXPECT_NE(module->pickems[index]->addWildsLabel->sceneObject()->isActiveSelf(), test.lastShown[index]);
            }
        }
        // Only the picked object can end the run. The first case has a last spin among its
        // reveals, and its four spins remain; in the second the pick itself is the last spin and
        // the count goes to 0.
        EXPECT_EQ(host->numberOfFreespinsRemaining(), test.lastShown[1] ? 0 : 4);
        EXPECT_FALSE(module->miniPickemObj->isActiveSelf());
        EXPECT_FALSE(module->pickGameShroud->isActiveSelf());
        destroyNow(host->sceneObject());
    }
}

TEST_F(NewPickStageTest, ANextSpinWithoutThePickStillClosesTheStage)
{
    const auto module = attachNew();
    host->next = makeShared<SlotOutcome>(JSON::parse(R"({"mutations": []})"));
    const auto stage = host->StartCoroutine(module->executeOnPreSpin());
    frames(2);
    // Without pick data the press has no number to write, but it still has to release the
    // coroutine, or the spin would wait for ever behind the shroud.
    press(module->pickems[2]);
    runToEnd(stage);
    EXPECT_FALSE(module->pickGameShroud->isActiveSelf());
    EXPECT_EQ(numberOn(module->pickems[2]), "");
}

TEST_F(NewPickStageTest, PressesBeforeALaterStagesIntroHasEndedAreIgnored)
{
    const auto module = attachNew();
    // A panel without states of its own moves in instead.
    module->MINIPICKEM_INTRO_ANIM_NAME.clear();
    module->MINIPICKEM_OUTRO_ANIM_NAME.clear();
    module->shouldTweenMiniPickem = true;
    module->miniPickemTweenDist = 2;
    module->miniPickemTweenDur = 0.5f;
    nextPick(R"({"pick": {"wilds": 1}, "reveals": []})");
    auto stage = host->StartCoroutine(module->executeOnPreSpin());
    // Outlasts the half second of the move set above, so this first press falls after the intro.
    seconds(0.6);
    press(module->pickems[0]);
    runToEnd(stage);

    nextPick(R"({"pick": {"wilds": 5}, "reveals": []})");
    stage = host->StartCoroutine(module->executeOnPreSpin());
    // Pressed straight after the start, while the panel is still on its way in. The "1" checked
    // below is left over from the first stage, so an accepted press would show at once as "5".
    press(module->pickems[0]);
    frames(2);
    EXPECT_EQ(numberOn(module->pickems[0]), "1") << "the intro still plays";
    ASSERT_TRUE(runUntil([&] { return module->isInputEnabled; }));
    press(module->pickems[0]);
    runToEnd(stage);
    EXPECT_EQ(numberOn(module->pickems[0]), "5");
}

TEST_F(NewPickStageTest, TheDropsNeedPositionsAndThenBringTheBannerInAndOutEvenForNoWilds)
{
    struct Case {
        const char* mutations;
        int wilds;
        bool isShown;
    };
    // With no mutation or an empty position list nothing is raised and the total stays 0, although
    // two wilds are waiting. Unlike the older module, this one logs no error for the empty list.
    // Once positions exist the shroud goes up even for 0 wilds, and two wilds over [[1], [3], []]
    // add 2.
    for (const Case& test : {
             Case{"[]", 2, false},
             Case{R"([{"picks": {"pick": {"wild_positions": []}}}])", 2, false},
             Case{R"([{"picks": {"pick": {"wild_positions": [[], [3], []]}}}])", 0, true},
             Case{R"([{"picks": {"pick": {"wild_positions": [[1], [3], []]}}}])", 2, true},
         }) {
        SCOPED_TRACE(test.mutations);
        const auto module = attachNew();
        module->wildsToAdd = test.wilds;
        host->outcome = makeShared<SlotOutcome>(JSON::parse("{\"mutations\": " + std::string(test.mutations) + "}"));
        const auto drops = host->StartCoroutine(module->executePreReelsStopSpinning());
        frames(1);
        EXPECT_EQ(module->reelShroud->isActiveSelf(), test.isShown);
        runToEnd(drops);
        EXPECT_FALSE(module->reelShroud->isActiveSelf());
        EXPECT_FALSE(module->areAnyDropSymbolsStillOnTheReels()) << "the drops end before the banner goes";
        EXPECT_EQ(module->totalWildsAdded, test.isShown ? test.wilds : 0);
        destroyNow(host->sceneObject());
    }
}

} // namespace
} // namespace casino

namespace casino {
namespace {

// A trigger module with some of its inner state opened up. The tests wait on inputEnabled before
// they pick and set revealWait to skip the pauses.
template <class Module>
class TriggerProbe : public Module {
public:
    using Module::endPickingGame;
    using Module::initialMultiplierValue;
    using Module::inputEnabled;
    using Module::mutation;
    using Module::revealWait;
};

/// The mini pick'em of a trigger symbol over three reels of plain symbols, with a bonus presenter to pay into.
class TriggerPickemTest : public PickStageModulesTest {
public:
    template <class Module>
    Ref<TriggerProbe<Module>> attachTrigger(
        const Names& reelSymbols = {"M1", "M2", "F5"}, const std::function<void(TriggerProbe<Module>&)>& setUp = {})
    {
        // A test may attach several times over the same game, so the trigger symbol is added only
        // if an earlier call has not done so. It is a copy of the first template under the name
        // "TW", which spares setting up a symbol from nothing.
        bool hasTrigger = false;
        for (const Shared<SymbolInfo>& info : game->symbolTemplates)
            hasTrigger = hasTrigger || info->name == "TW";
        if (!hasTrigger) {
            auto trigger = makeShared<SymbolInfo>(*game->symbolTemplates[0]);
            trigger->name = "TW";
            game->symbolTemplates.push_back(trigger);
        }
        // The rollups read credits in the edition's units, which a bare game has none of.
        allowError("Failed to find GlobalSkuData for key jxt");
        Localize::populateAll({});
        // The key serves as its own text, so a multiplier of 3 reads "3X".
        Localize::addText("{0}X", "{0}X");
        Names strips;
        // Each strip is eight copies of one symbol, so whatever stop a reel lands on, the symbol
        // in view is known.
        for (const std::string& symbol : reelSymbols)
            strips.push_back(addStrip(Names(8, symbol)));
        hostOn(strips);
        // The base that the expected figures build on. An award of 500 credits shows and pays
        // 5000, and a multiply_rest of 2 adds to the 1 the badge starts from, giving "3X" and a
        // host multiplier of 30.
        host->setMultiplier(10);
        presenter = spawn<BonusGamePresenter>();

        host->sceneObject()->setActive(false);
        const auto module = host->sceneObject()->addComponent<TriggerProbe<Module>>();
        module->pickingGameParent = child("Pick Shroud");
        module->multiplierLabel = child("Multiplier")->addComponent<LabelWrapperComponent>();
        module->multiplierLabel->setWidgetLabel(module->multiplierLabel->sceneObject()->template addComponent<Label>());
        for (int index = 0; index < 3; ++index) {
            TriggerPickemModule::Pick pick;
            pick.pickObject = child("Pick" + std::to_string(index));
            pick.pickAnimator = pick.pickObject->addComponent<Animator>();
            pick.creditLabel = pick.pickObject->addComponent<LabelWrapperComponent>();
            pick.creditLabel->setWidgetLabel(pick.pickObject->addComponent<Label>());
            module->pickData.push_back(pick);
        }
        // Runs when the picks exist but the host is still inactive, so a test can add labels or
        // targets before the module wakes.
        if (setUp)
            setUp(*module);
        host->sceneObject()->setActive(true);
        // The host has no start-up of its own to announce the game, so the module's start is
        // called by hand.
        module->executeOnSlotGameStartedNoCoroutine(nullptr);
        return module;
    }

    /// The spin's mutations, as the server sends them.
    void award(const std::string& mutations)
    {
        // Several mutations may be passed, parted by commas; an empty string gives an empty list,
        // that is, a spin that awards nothing.
        host->mutationManager->setMutationsFromOutcome(JSON::parse("{\"mutations\": [" + mutations + "]}"));
    }

    static std::string awardOf(const std::string& symbol, const std::string& pick, const std::string& reveals)
    {
        return R"({"type": "free_spins_award_mutator", "symbol": ")" + symbol + R"(", "picks": {"pick": )" + pick
            + R"(, "reveals": )" + reveals + "}}";
    }

    template <class Module>
    void playMiniPick(const Ref<TriggerProbe<Module>>& module, int picked = 1)
    {
        // Asked before starting, so that an award the module does not recognise fails at this line
        // and not later as a wait for input that never opens.
        ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
        const auto stopped = host->StartCoroutine(module->executeOnReelsStoppedCallback());
        ASSERT_TRUE(runUntil([&] { return module->inputEnabled; }));
        module->pickSelected(module->pickData[picked].pickObject);
        runToEnd(stopped);
    }

    static std::string creditsOn(const TriggerPickemModule::Pick& pick) { return pick.creditLabel->text(); }

    Ref<BonusGamePresenter> presenter;
};

TEST_F(TriggerPickemTest, OnlyTheAwardOfTheTriggerSymbolOpensTheMiniPick)
{
    const auto module = attachTrigger<TriggerPickemModule>();
    // Same type of award but for another symbol, so the type alone is not enough to open the mini
    // pick.
    award(awardOf("SC", R"({"free_spins_count": 2})", "[]"));
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
    award(R"({"type": "free_spin_wild_picks"}, )" + awardOf("TW", R"({"free_spins_count": 2})", "[]"));
    EXPECT_TRUE(module->needsToExecuteOnReelsStoppedCallback()) << "wherever it stands among the mutations";
    award("");
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
    EXPECT_FALSE(module->mutation);
}

TEST_F(TriggerPickemTest, EachKindOfAwardIsRevealedAndAppliedFromTheStartingMultiplier)
{
    struct Case {
        const char* pick;
        const char* reveals;
        std::string multiplierShown;
        int64_t multiplier;
        int64_t paid;
        List<std::string> credits;
        List<std::string> states;
    };
    allowError("Failed to find GlobalSkuData for key jxt");
    const std::string fiveThousand = CreditsEconomy::convertCredits(5000, true);
    // Object 1 is picked each time. First a multiplier: the other object's 20 credits show as 200,
    // at the base of 10 and not at the new 30. Then credits: 500 pays 5000 and leaves the badge
    // empty. Last come free spins, which change neither the multiplier nor the payout.
    for (const Case& test : {
             Case{R"({"multiply_rest": 2, "free_spins_count": 3})", R"([{"credits": 20}, {"free_spins_count": 4}])",
                 "3X", 30, 0, {CreditsEconomy::convertCredits(200, true), "", ""},
                 {"reveal_gray_credits", "reveal_multiplier", ""}},
             Case{R"({"credits": 500})", R"([{"multiply_rest": 1}, {"credits": 500}])", "", 10, 5000,
                 {"", fiveThousand, fiveThousand}, {"reveal_gray_multiplier", "reveal_credits", "reveal_gray_credits"}},
             Case{R"({"free_spins_count": 4})", R"([{"credits": 0}, {"free_spins_count": 2}])", "", 10, 0, {"", "", ""},
                 {"", "", "reveal_gray_freespins"}},
         }) {
        SCOPED_TRACE(test.pick);
        // True only for the last case, whose first object has neither a credit nor a state. Its
        // reveal of 0 credits offers nothing to show, and the module logs that and carries on.
        if (test.credits[0].empty() && test.states[0].empty())
            expectError("Unexpected data in freespin picking game. Please investigate!");
        const auto module = attachTrigger<TriggerPickemModule>();
        // The spins' own states are named by their count; there are none here, so none plays.
        module->REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME.clear();
        module->REVEAL_PICKED_ADDITIONAL_FREESPINS_ANIM_NAME_ARRAY = {"", "", "", ""};
        award(awardOf("TW", test.pick, test.reveals));
        playMiniPick(module);
        EXPECT_EQ(module->multiplierLabel->text(), test.multiplierShown);
        EXPECT_EQ(host->multiplier(), test.multiplier);
        EXPECT_EQ(presenter->currentPayout, test.paid);
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(creditsOn(module->pickData[index]), test.credits[index]) << index;
            // An empty entry means that the state is not checked. Elsewhere a state that has
            // already played out and gone to "not_animating" is accepted too, as the check comes
            // only after the whole coroutine has ended.
            if (!test.states[index].empty())
                EXPECT_TRUE(module->pickData[index].pickAnimator->isInState(test.states[index])
                    || module->pickData[index].pickAnimator->currentState().name() == "not_animating")
                    << index;
        }
        EXPECT_FALSE(module->pickingGameParent->isActiveSelf());
        destroyNow(host->sceneObject());
        // The presenter is not a child of the host, so it has to be destroyed separately;
        // otherwise the next case would find two, one of them holding this case's payout.
        destroyNow(presenter->sceneObject());
    }
}

TEST_F(TriggerPickemTest, ALaterMultiplierReplacesTheEarlierOne)
{
    const auto module = attachTrigger<TriggerPickemModule>();
    // The multiplier is counted from the base each time: 3 gives 10 × (1 + 3) = 40, and the later
    // 1 gives 10 × (1 + 1) = 20. Building on the earlier award would have given 50 or 80.
    award(awardOf("TW", R"({"multiply_rest": 3, "free_spins_count": 1})", R"([{"credits": 5}, {"credits": 5}])"));
    playMiniPick(module);
    EXPECT_EQ(host->multiplier(), 40);
    award(awardOf("TW", R"({"multiply_rest": 1, "free_spins_count": 1})", R"([{"credits": 5}, {"credits": 5}])"));
    playMiniPick(module, 0);
    EXPECT_EQ(host->multiplier(), 20);
    EXPECT_EQ(module->multiplierLabel->text(), "2X");
}

// The picked multiplier is written on its object as the badge then shows it, so that the badge's change is told; an
// object not picked shows no figure, and one picked for spins or credits leaves the figure unwritten.
TEST_F(TriggerPickemTest, ThePickedMultiplierIsWrittenOnItsObjectAsTheBadgeShowsIt)
{
    const auto module = attachTrigger<TriggerPickemModule>({"M1", "M2", "F5"}, [](auto& probe) {
        // The other tests leave multiplierValueLabel empty, so the module must also work without
        // it. The labels are added through setUp so that they are in place when the module wakes.
        for (TriggerPickemModule::Pick& pick : probe.pickData) {
            const Ref<SceneObject> face = SceneObject::create("Value", pick.pickObject->transform());
            pick.multiplierValueLabel = face->addComponent<LabelWrapperComponent>();
            pick.multiplierValueLabel->setWidgetLabel(face->addComponent<Label>());
        }
    });
    const auto valueOn = [&](int index) { return module->pickData[index].multiplierValueLabel->text(); };
    // The picked 1 is written as "2X", the starting 1 plus the award, which is what the badge
    // shows. Object 0 holds a multiplier too but was not picked, so its label stays blank.
    award(awardOf("TW", R"({"multiply_rest": 1, "free_spins_count": 1})",
        R"([{"multiply_rest": 2, "free_spins_count": 1}, {"credits": 5}])"));
    playMiniPick(module);
    EXPECT_EQ(valueOn(1), "2X");
    EXPECT_EQ(module->multiplierLabel->text(), "2X");
    EXPECT_EQ(valueOn(0), "") << "an object not picked keeps its multiplier to itself";
    EXPECT_EQ(valueOn(2), "");

    award(awardOf("TW", R"({"multiply_rest": 2, "free_spins_count": 2})", R"([{"credits": 5}, {"credits": 5}])"));
    playMiniPick(module, 2);
    EXPECT_EQ(valueOn(2), "3X");
    EXPECT_EQ(module->multiplierLabel->text(), "3X");
    EXPECT_EQ(host->multiplier(), 30);

    // This award has no multiply_rest, so the picked object gets no figure and the badge keeps the
    // "3X" of the pick before.
    award(awardOf("TW", R"({"free_spins_count": 3})", R"([{"credits": 5}, {"credits": 5}])"));
    playMiniPick(module, 0);
    EXPECT_EQ(valueOn(0), "");
    EXPECT_EQ(module->multiplierLabel->text(), "3X");
}

TEST_F(TriggerPickemTest, AClickOutsideThePicksIsIgnoredAndAMiscountIsLoggedWithoutHangingTheSpins)
{
    const auto module = attachTrigger<TriggerPickemModule>();
    // One pick and one reveal make two entries for three objects, which is the miscount the module
    // has to report.
    award(awardOf("TW", R"({"credits": 100})", R"([{"credits": 5}])"));
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const auto stopped = host->StartCoroutine(module->executeOnReelsStoppedCallback());
    ASSERT_TRUE(runUntil([&] { return module->inputEnabled; }));
    // The parent is not one of the objects in pickData, so the click must neither be taken as a
    // pick nor close the input.
    module->pickSelected(module->pickingGameParent);
    EXPECT_TRUE(module->inputEnabled) << "the pick is still the player's";
    expectError("The number of picks in game and data do not match. Please investigate!");
    module->pickSelected(module->pickData[2].pickObject);
    EXPECT_FALSE(module->inputEnabled);
    runToEnd(stopped);
    // The picked 100 credits are still paid at the base multiplier of 10. Only the reveals of the
    // other objects are given up.
    EXPECT_EQ(presenter->currentPayout, 1000);
    EXPECT_EQ(creditsOn(module->pickData[0]), "") << "the others keep their covers";
}

TEST_F(TriggerPickemTest, ATapSkipsEveryLaterRevealWait)
{
    const auto module = attachTrigger<TriggerPickemModule>();
    // With two objects left to reveal, the waits would come to far more than the limit checked
    // below if they ran in full, and no closing pause blurs the measurement.
    module->TIME_BETWEEN_REVEALS = 5;
    module->TIME_AFTER_REVEALS = 0;
    award(awardOf("TW", R"({"credits": 1})", R"([{"credits": 2}, {"credits": 3}])"));
    // Set before the stage starts, as though the player had already tapped. The flag must hold
    // through all the reveals and not only for the first.
    module->revealWait->isSkipping = true;
    const double start = clock.elapsedSeconds();
    playMiniPick(module);
    EXPECT_LT(clock.elapsedSeconds() - start, 5) << "neither wait of 5 s was waited";
    // Object 1 was picked, so the second reveal goes to object 2: 3 credits at the multiplier of
    // 10 show as 30. Skipping the waits must not skip the reveals.
    EXPECT_EQ(creditsOn(module->pickData[2]), CreditsEconomy::convertCredits(30, true));
}

TEST_F(TriggerPickemTest, TheTriggerSymbolsFlyToTheTargetAndComeBackWhenTheMiniPickCloses)
{
    // Reels 0 and 2 hold nothing but the trigger symbol and reel 1 holds none of it, so the hidden
    // and the untouched symbols can be told apart by reel.
    const auto module = attachTrigger<TriggerWildTweenModule>({"TW", "M1", "TW"}, [this](auto& tween) {
        tween.tweenObjectTemplate = child("Flyer");
        tween.tweenObjectTemplate->setActive(false);
        tween.targetObject = child("Target");
        tween.waitForTween = 1.5f;
    });
    // The reels must have come to rest first, since the module works on the symbols that are in
    // view.
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    award(awardOf("TW", R"({"credits": 10})", R"([{"credits": 1}, {"credits": 1}])"));
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const auto stopped = host->StartCoroutine(module->executeOnReelsStoppedCallback());
    // Two frames are well inside the 1.5 s given to the flight, so the originals are caught while
    // hidden.
    frames(2);
    for (const int reel : {0, 2}) {
        for (const Shared<SlotSymbol>& symbol : host->engine->getVisibleSymbolsAt(reel))
            EXPECT_FALSE(symbol->sceneObject()->isActiveSelf()) << "every trigger symbol in view flies";
    }
    // The middle reel shows M1, which has to stay where it is.
    EXPECT_TRUE(host->engine->getVisibleSymbolsAt(1).front()->sceneObject()->isActiveSelf());
    ASSERT_TRUE(runUntil([&] { return module->inputEnabled; }));
    module->pickSelected(module->pickData[0].pickObject);
    runToEnd(stopped);
    for (const Shared<SlotSymbol>& symbol : host->engine->getVisibleSymbolsAt(0))
        EXPECT_TRUE(symbol->sceneObject()->isActiveSelf());
}

} // namespace
} // namespace casino

namespace casino {
namespace {

// Opens the two flags that the tests wait on: inputEnabled before a click, pickEmDone after it.
class FreeSpinsPickProbe : public PickAndAddFreeSpinsModule {
public:
    using PickAndAddFreeSpinsModule::inputEnabled;
    using PickAndAddFreeSpinsModule::pickEmDone;
};

/// The pick whose value is the number of free spins left, over three objects.
class FreeSpinsPickTest : public PickStageModulesTest {
public:
    Ref<FreeSpinsPickProbe> attachCount(bool isFlying = false)
    {
        hostOn(Names(3, addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"})));
        // Nine differs from each value picked below, so a count of 7, 3 or 0 can only come from
        // the pick.
        host->setNumberOfFreespinsRemaining(9);

        host->sceneObject()->setActive(false);
        const auto module = host->sceneObject()->addComponent<FreeSpinsPickProbe>();
        module->tweenPickems = isFlying;
        module->TIME_BEFORE_START_PICK_EM = 0.5f;
        for (int index = 0; index < 3; ++index) {
            const Ref<SceneObject> holder = child("Holder" + std::to_string(index));
            PickAndAddFreeSpinsModule::PickItem item;
            item.go = SceneObject::create("Pick", holder->transform());
            // The objects start hidden. Only a flying stage turns them on itself, so the tests can
            // tell the two kinds of stage apart by this flag.
            item.go->setActive(false);
            item.colorText = item.go->addComponent<LabelWrapperComponent>();
            item.colorText->setWidgetLabel(item.go->addComponent<Label>());
            // Both colours share one label, so shownOn reads the number whether the object was
            // picked or only revealed.
            item.greyText = item.colorText;
            module->pickemObjects.push_back(item);
            AnimationDefinitions definitions;
            // Each object needs a definition for all three kinds of play: the invitation, its
            // reveal when picked and its reveal when not. They go into one set per object, and the
            // sets stand in the same order as pickemObjects.
            for (const PickemPlayType type :
                {PickemPlayType::PickMe, PickemPlayType::Reveal, PickemPlayType::NonPickReveal}) {
                AnimationDefinition definition;
                definition.playType = type;
                definition.optionalParameter = -1;
                definition.animator = item.go->addComponent<Animator>();
                definition.ANIM_NAME = "state";
                definition.shouldBlockUntilAnimationFinished = true;
                definitions.animations.push_back(definition);
            }
            module->animationDefinitionsByPick.push_back(definitions);
        }
        host->sceneObject()->setActive(true);
        return module;
    }

    void wheel(const std::string& reveals)
    {
        // Replaces the host's mutations with a single one whose "wheel" is the given list of
        // entries, each with a "selected" flag and a "value".
        host->mutationManager->setMutationsFromOutcome(
            JSON::parse(R"({"mutations": [{"type": "free_spin_trigger_wild_locking", "new_stickies": [], "wheel": )"
                + reveals + "}]})"));
    }

    static std::string shownOn(const PickAndAddFreeSpinsModule::PickItem& item) { return item.colorText->text(); }
};

TEST_F(FreeSpinsPickTest, ThePickedValueReplacesTheCountAndTheOthersStepPastIt)
{
    struct Case {
        const char* wheel;
        int picked;
        List<std::string> shown;
        int left;
    };
    // The selected entry goes to the clicked object and the others fill the rest in order.
    // Clicking object 1 with 7 selected shows 5, 7, 9 and sets the nine spins to 7. With no entry
    // selected, the clicked object shows "0", the others 5 and 6, and no spins are left.
    for (const Case& test :
        {
            Case{
                R"([{"selected": true, "value": 7}, {"selected": false, "value": 5}, {"selected": false, "value": 9}])",
                1, {"5", "7", "9"}, 7},
            Case{R"([{"selected": false, "value": 5}, {"selected": false, "value": 6}])", 0, {"0", "5", "6"}, 0},
        }) {
        SCOPED_TRACE(test.wheel);
        const auto module = attachCount();
        wheel(test.wheel);
        ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
        const auto stage = host->StartCoroutine(module->executeOnReelsStoppedCallback());
        ASSERT_TRUE(runUntil([&] { return module->inputEnabled; }));
        EXPECT_FALSE(module->pickemObjects[0].go->isActiveSelf()) << "only a flying stage shows its objects itself";
        module->pickemClicked(module->pickemObjects[test.picked].go);
        // Comes after the pick and must be ignored: object 2 ends with its own reveal, and the
        // count follows the first click.
        module->pickemClicked(module->pickemObjects[2].go);
        ASSERT_TRUE(runUntil([&] { return module->pickEmDone; }, 60));
        runToEnd(stage);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(shownOn(module->pickemObjects[index]), test.shown[index]) << index;
        EXPECT_EQ(host->numberOfFreespinsRemaining(), test.left);
        EXPECT_FALSE(host->endlessMode);
        EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback()) << "one pick a run";
        destroyNow(host->sceneObject());
    }
}

TEST_F(FreeSpinsPickTest, ASpinWithoutRevealsWaitsForALaterOneAndAFlyingStageShowsItsObjects)
{
    const auto module = attachCount(true);
    host->mutationManager->setMutationsFromOutcome(JSON::parse(R"({"mutations": [{"type": "free_spin_wild_picks"}]})"));
    // The mutation has no wheel, so the coroutine has to end by itself without waiting for a
    // click. The run's one pick is not used up by this, and the module still asks to be called on
    // a later spin.
    runToEnd(host->StartCoroutine(module->executeOnReelsStoppedCallback()));
    EXPECT_TRUE(module->needsToExecuteOnReelsStoppedCallback());

    // Two entries serve three objects: the selected 3 goes to the clicked object and becomes the
    // count, leaving a single value for the other two.
    wheel(R"([{"selected": true, "value": 3}, {"selected": false, "value": 4}])");
    const auto stage = host->StartCoroutine(module->executeOnReelsStoppedCallback());
    // Catches the moment when the first object has appeared and the last has not. The input opens
    // only later, when all three are shown.
    ASSERT_TRUE(runUntil([&] { return module->pickemObjects[0].go->isActiveSelf(); }));
    EXPECT_FALSE(module->pickemObjects[2].go->isActiveSelf()) << "one after another";
    ASSERT_TRUE(runUntil([&] { return module->inputEnabled; }));
    for (const auto& item : module->pickemObjects)
        EXPECT_TRUE(item.go->isActiveSelf());
    module->pickemClicked(module->pickemObjects[0].go);
    runToEnd(stage);
    EXPECT_EQ(host->numberOfFreespinsRemaining(), 3);
    EXPECT_FALSE(module->pickemObjects[0].go->isActiveSelf()) << "gone when the stage ends";
}

} // namespace
} // namespace casino
