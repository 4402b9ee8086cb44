#include "bonus/picking/PickGameButton.h"
#include "core/json/JSON.h"
#include "games/moon01/Moon01PickAndAddWildsToReelsModule.h"
#include "games/nitwicks01/Nitwicks01PickAndAddWildsToReelsModule.h"
#include "games/rhw01/Rhw01PickAndAddWildsToReelsModule.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "platform/animation/Animator.h"

#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/picks/PickAndAddWildsToReelsModule.h"
#include "tests/slots/engine/ReelEngineTest.h"
#include <functional>

namespace casino {
namespace {

/// Free spins without their start-up, whose next outcome the test gives.
class PickHost : public FreeSpinGame {
public:
    Shared<SlotOutcome> peekNextOutcome() override { return next; }
    Shared<SlotOutcome> next;

protected:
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
    template <class Module>
    Ref<Probe<Module>> attach()
    {
        const std::string strip = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        buildPlainMachine(Names(3, strip));
        host = spawn<PickHost>();
        host->engine = game->engine;
        host->slotGameData = game->slotGameData;
        host->mutationManager = makeShared<MutationManager>();
        host->outcomeDisplayController = spawn<OutcomeDisplayController>();

        host->sceneObject()->setActive(false);
        const auto module = host->sceneObject()->addComponent<Probe<Module>>();
        module->pickGameShroud = child("Pick Shroud");
        module->reelShroud = child("Reel Shroud");
        module->symbolEffectTemplate = child("Drop");
        module->symbolLandEffectTemplate = child("Land");
        module->symbolLandEffectTemplate->template addComponent<Animator>();
        for (int index = 0; index < 3; ++index) {
            module->reelFlashAnimators.push_back(child("Flash")->template addComponent<Animator>());
            const Ref<SceneObject> object = child("Pick" + std::to_string(index));
            const auto button = object->addComponent<PickGameButton>();
            button->animator = object->addComponent<Animator>();
            button->revealNumberLabel = SceneObject::create("Number", object->transform())->addComponent<Label>();
            const Ref<SceneObject> last = SceneObject::create("Last", object->transform());
            last->setActive(false);
            button->extraLabel = SceneObject::create("Label", last->transform())->addComponent<Label>();
            module->pickingObjects.push_back(object);
        }
        host->sceneObject()->setActive(true);
        return module;
    }

    Ref<SceneObject> child(const std::string& name)
    {
        const Ref<SceneObject> made = SceneObject::create(name, host->transform());
        made->setActive(name.find("Shroud") == std::string::npos);
        return made;
    }

    /// The next spin's pick, as the server sends it.
    void nextPick(const std::string& pick)
    {
        host->next = makeShared<SlotOutcome>(
            JSON::parse(R"({"mutations": [{"type": "free_spin_wild_picks", "picks": )" + pick + "}]}"));
    }

    static std::string numberOn(const Ref<SceneObject>& pickObject)
    {
        return pickObject->component<PickGameButton>()->revealNumberLabel->text();
    }

    static bool showsLastSpin(const Ref<SceneObject>& pickObject) { return pickObject->find("Last")->isActiveSelf(); }

    void runToEnd(const Shared<RuxoCoroutine>& routine)
    {
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }

    int copiesNamed(const std::string& name) const
    {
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
    for (const Case& test : {
             Case{R"([{"wilds": 1}, {"wilds": 4, "last_spin": true}])", {"1", "3", "4"}},
             Case{R"([{"wilds": 2}])", {"2", "3", ""}},
             Case{"null", {"", "3", ""}},
         }) {
        SCOPED_TRACE(test.reveals);
        const auto module = attach<PickAndAddWildsToReelsModule>();
        nextPick(std::string(R"({"pick": {"wilds": 3, "wild_positions": [[1], [2], [3]]}, "reveals": )") + test.reveals
            + "}");
        const auto stage = host->StartCoroutine(module->executeOnPreSpin());
        frames(2);
        EXPECT_TRUE(module->pickGameShroud->isActiveSelf());

        module->pickButtonClicked(module->pickingObjects[1]);
        module->pickButtonClicked(module->pickingObjects[0]);
        EXPECT_EQ(numberOn(module->pickingObjects[1]), "3");
        EXPECT_EQ(module->wildsToAdd, 3);
        seconds(1.45);
        EXPECT_EQ(numberOn(module->pickingObjects[0]), "") << "the others wait 1.5 s, and a second click takes nothing";
        runToEnd(stage);
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(numberOn(module->pickingObjects[index]), test.shown[index]) << index;
        EXPECT_EQ(showsLastSpin(module->pickingObjects[2]), test.shown[2] == "4");
        EXPECT_FALSE(module->pickGameShroud->isActiveSelf());

        module->pickButtonClicked(module->pickingObjects[0]);
        frames(3);
        EXPECT_EQ(numberOn(module->pickingObjects[0]), test.shown[0]) << "no click counts between stages";
        destroyNow(host->sceneObject());
    }
}

TEST_F(PickStageModulesTest, ALastSpinPickEndsTheRunBeforeItsSpin)
{
    const auto module = attach<PickAndAddWildsToReelsModule>();
    host->setNumberOfFreespinsRemaining(5);
    nextPick(
        R"({"pick": {"wilds": 1, "last_spin": true, "wild_positions": [[1]]}, "reveals": [{"wilds": 2}, {"wilds": 3}]})");
    const auto stage = host->StartCoroutine(module->executeOnPreSpin());
    frames(1);
    module->pickButtonClicked(module->pickingObjects[0]);
    EXPECT_EQ(host->numberOfFreespinsRemaining(), 0);
    EXPECT_TRUE(showsLastSpin(module->pickingObjects[0]));
    runToEnd(stage);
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
        if (test.error)
            expectError(test.error);
        module->wildsToAdd = test.wilds;
        host->outcome = makeShared<SlotOutcome>(JSON::parse(
            R"({"mutations": [{"picks": {"pick": {"wild_positions": )" + std::string(test.positions) + "}}}]}"));
        const auto count = host->StartCoroutine(module->executePreReelsStopSpinning());
        EXPECT_TRUE(module->reelShroud->isActiveSelf() || test.wilds == 0 || test.counted == 0);
        runToEnd(count);
        EXPECT_FALSE(module->reelShroud->isActiveSelf());
        EXPECT_EQ(module->totalWildsAdded, test.counted);
        EXPECT_EQ(module->wildsToAdd, 0);
        EXPECT_EQ(copiesNamed("Drop"), test.drops) << "one falling wild a reel";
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
    reel->setWildMutations("WD", {2, 5});
    for (int spin = 0; spin < 2; ++spin) {
        module->wildsToAdd = 1;
        host->outcome = makeShared<SlotOutcome>(
            JSON::parse(R"({"mutations": [{"picks": {"pick": {"wild_positions": [[], [5], []]}}}]})"));
        runToEnd(host->StartCoroutine(module->executePreReelsStopSpinning()));
        seconds(4);
    }
    EXPECT_EQ(copiesNamed("Land"), 1);
    EXPECT_EQ(module->totalWildsAdded, 2) << "the total goes on from spin to spin";
    EXPECT_EQ(reel->getReelSymbolAtIndex(5), "WD");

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
        instantiate(Templates::load("kit/audio"));
        frames(6);
    }

    static void list(const List<std::string>& keys)
    {
        std::string rows;
        for (const std::string& key : keys) {
            rows += (rows.empty() ? "" : ", ") + std::string(R"({"asset_index_key": "click", "key_name": ")") + key
                + R"(", "file_name": ")" + key + "\"}";
        }
        AudioInfo::populateAll(JSON::parse("{\"rows\": [" + rows + "]}")->getJsonArray("rows"));
    }

    static int timesHeard(const std::string& key)
    {
        int count = 0;
        for (const std::string& played : Sounds::instance().played())
            count += played == key;
        return count;
    }

    /// One whole stage, the middle object picked.
    template <class Module>
    void playStage(const Ref<Probe<Module>>& module, bool isLastSpin = false)
    {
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
    host->StartCoroutine(module->executeOnPreSpin());
    frames(2);
    EXPECT_EQ(timesHeard("FreespinIntroVOMoonpies"), 0);
    EXPECT_EQ(Audio::defaultMusicKey(), "freespin");
    destroyNow(host->sceneObject());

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
    const Ref<PlayingAudio> playing = Audio::currentMusicPlayer();
    ASSERT_TRUE(playing);
    playStage(module);
    EXPECT_EQ(Audio::defaultMusicKey(), "FreespinSpinRedezer");
    host->StartCoroutine(module->executeOnPreSpin());
    frames(2);
    EXPECT_EQ(Audio::defaultMusicKey(), "FreespinPickRedezer") << "the spin music played between the stages";
    destroyNow(host->sceneObject());

    Audio::switchMusicKeyImmediate("FreespinPickRedezer", 0);
    frames(2);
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
    const List<std::function<void(StagedPickStageTest&)>> machines = {moon, nitwicks, rings};
    for (const auto& play : machines) {
        play(*this);
        destroyNow(host->sceneObject());
        frames(1);
    }
}

TEST_F(StagedPickStageTest, APickCutsTheInvitationShort)
{
    const auto module = attach<Moon01PickAndAddWildsToReelsModule>();
    const auto invitation =
        host->StartCoroutine(module->playPickMeAnimation(module->pickingObjects[0]->component<Animator>()));
    seconds(0.5);
    EXPECT_FALSE(invitation->isFinished());
    module->isInputEnabled = false;
    frames(2);
    EXPECT_TRUE(invitation->isFinished());
    module->isInputEnabled = true;
    const auto uncut =
        host->StartCoroutine(module->playPickMeAnimation(module->pickingObjects[0]->component<Animator>()));
    seconds(0.95);
    EXPECT_FALSE(uncut->isFinished());
    seconds(0.1);
    EXPECT_TRUE(uncut->isFinished());
}

} // namespace
} // namespace casino
