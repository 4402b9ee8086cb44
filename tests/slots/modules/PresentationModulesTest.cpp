/*
 * Drives slot presentation modules through their hooks and checks the sounds, music, animations
 * and visibility that follow. A test builds a machine, adds a module with a setup lambda, lands
 * chosen stops where the symbols matter, then runs the execute hooks, often after asking the
 * matching needsTo query. Sounds::instance() keeps one shared list of what has played, so the
 * sound checks clear it before the action they measure. Delays are checked from both sides, by
 * moving time to just before and then just past the moment.
 */
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/sound/Sounds.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/modules/presentation/ClassicAudioModule.h"
#include "slots/modules/presentation/Com07PortalRevealModule.h"
#include "slots/modules/presentation/Nimsey01PortalRevealSoundsModule.h"
#include "slots/modules/presentation/OutcomeSoundsOverrideModule.h"
#include "slots/modules/presentation/PlayBigWinVOSweetenerWithCustomDelayModule.h"
#include "slots/modules/presentation/PlayBonusAcquiredEffectsOnMultipleLayersModule.h"
#include "slots/modules/presentation/PlayParticlesOnSpinningModule.h"
#include "slots/modules/presentation/PlaySymbolAnimationOnReelStopModule.h"
#include "slots/modules/presentation/PlaySymbolAnticipationAnimationWithSoundOnReelsStoppedModule.h"
#include "slots/modules/presentation/PlaySymbolAnticipationOnReelStopModuleLeftAndRight.h"
#include "slots/modules/presentation/PlaySymbolAnticipationOnSpinEndingForBannersModule.h"
#include "slots/modules/presentation/PlaySymbolAnticipatonOnReelStopModule.h"
#include "slots/modules/presentation/PortalRevealSoundsModule.h"
#include "slots/modules/presentation/ShowInstructionsOnSlotGameLoadModule.h"
#include "slots/modules/presentation/ToggleAnimatorsOnSpinningModule.h"
#include "slots/modules/presentation/ToggleOnSpinningModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include <algorithm>

namespace casino {
namespace {

class PresentationModulesTest : public MutationModuleTest {
public:
    // Counts exact name matches in the shared played list since it was last cleared. A test that
    // forgets clearPlayed() also counts sounds left by building or spinning the machine.
    static int timesPlayed(const std::string& sound)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), sound));
    }
};

TEST_F(PresentationModulesTest, EachPortalRevealModulePlaysTheSoundsOfTheBonusFoundBehindTheBanner)
{
    buildReels(3);
    loadSounds();
    // The order here is the index used below: modules[i] is checked against byModule[i], so a
    // module added or moved needs the same change in every Case.
    const Ref<SlotModule> modules[] = {addModule<PortalRevealSoundsModule>([](auto&) {}),
        addModule<Nimsey01PortalRevealSoundsModule>([](auto&) {}), addModule<Com07PortalRevealModule>([](auto&) {})};
    using Keys = List<std::string>;
    // One kind of bonus with the full, ordered list of sounds expected from each module. The kind
    // also picks the outcome flag to set, so its text has to match one of the three names compared
    // in the loop.
    struct Case {
        const char* kind;
        Keys byModule[3];
    };
    // A bonus of a kind that a module has no sound for still closes on the module's last sound.
    const List<Case> cases{
        {"gifting",
            {{"bonus_portal_reveal_freespins", "bonus_portal_reveal_bonus"},
                {"bonus_portal_reveal_freespins", "bonus_portal_reveal_bonus", "freespin_idle"},
                {"bonus_portal_reveal_freespins", "PortalPickABannerArchie"}}},
        {"challenge",
            {{"bonus_portal_reveal_picking", "bonus_portal_reveal_bonus"},
                {"bonus_portal_reveal_picking", "bonus_portal_reveal_bonus", "bonus_idle_bg"},
                {"bonus_portal_reveal_bonus", "PortalPickABannerArchie"}}},
        {"credit",
            {{"bonus_portal_reveal_credits", "bonus_portal_reveal_bonus"}, {"bonus_portal_reveal_bonus"},
                {"PortalPickABannerArchie"}}},
    };
    for (const Case& test : cases) {
        for (int member = 0; member < 3; ++member) {
            SCOPED_TRACE(std::string(test.kind) + " under module " + std::to_string(member));
            const auto outcome = makeShared<SlotOutcome>(JSON::parse("{}"));
            // Wrapping the literal in std::string compares the text; two const char pointers would
            // be compared by address. Just one flag comes out true, so for "credit" the outcome
            // has isCredit set and the other two clear.
            outcome->isGifting = test.kind == std::string("gifting");
            outcome->isChallenge = test.kind == std::string("challenge");
            outcome->isCredit = test.kind == std::string("credit");
            ASSERT_TRUE(modules[member]->needsToLetModulePlayPortalRevealSounds());
            // A sound does not play twice within its replay window.
            seconds(2);
            // Cleared after the wait and before the start, so the list compared below holds this
            // reveal's sounds and nothing from the previous module, which shares names such as
            // bonus_portal_reveal_bonus.
            Sounds::instance().clearPlayed();
            const Shared<RuxoCoroutine> reveal =
                game->StartCoroutine(modules[member]->executeOnPlayPortalRevealSounds(outcome));
            EXPECT_FALSE(reveal->isFinished()) << "it ends a frame later";
            ASSERT_TRUE(runUntil([&] { return reveal->isFinished(); }));
            frames(2);
            // Compares the whole list, so a missing, extra or reordered sound fails. For "credit"
            // the second module gives bonus_portal_reveal_bonus alone, without the freespin_idle
            // or bonus_idle_bg that its other kinds end on.
            EXPECT_EQ(Sounds::instance().played(), test.byModule[member]);
        }
    }
}

TEST_F(PresentationModulesTest, DecorationsShowAndAnimatorsRunOnlyWhileTheReelsSpin)
{
    buildReels(3);
    const Ref<SceneObject> fireflies = SceneObject::create("Fireflies", game->transform());
    const Ref<Animator> spotlight = SceneObject::create("Spotlight", game->transform())->addComponent<Animator>();
    // The null entry beside the real object makes the module step over a gap in its list when it
    // first hides the objects and again at each start and stop.
    const auto shown =
        addModule<ToggleOnSpinningModule>([&](auto& module) { module.sceneObjects = {fireflies, nullptr}; });
    const auto running =
        addModule<ToggleAnimatorsOnSpinningModule>([&](auto& module) { module.animators = {spotlight}; });
    EXPECT_FALSE(fireflies->isActive()) << "hidden from the moment the machine shows";
    EXPECT_FALSE(spotlight->isEnabled());
    // The second round starts from the state the first stop left, which shows that hiding and
    // disabling can be undone by the next spin.
    for (int spin = 0; spin < 2; ++spin) {
        ASSERT_TRUE(shown->needsToExecuteOnReelsSpinning());
        run(shown->executeOnReelsSpinning());
        run(running->executeOnReelsSpinning());
        EXPECT_TRUE(fireflies->isActive());
        EXPECT_TRUE(spotlight->isEnabled());
        ASSERT_TRUE(shown->needsToExecuteOnReelsStoppedCallback());
        run(shown->executeOnReelsStoppedCallback());
        run(running->executeOnReelsStoppedCallback());
        EXPECT_FALSE(fireflies->isActive());
        EXPECT_FALSE(spotlight->isEnabled());
    }
}

TEST_F(PresentationModulesTest, ParticlesPausedAtTheStopGoOnFromWhereTheyWereAtTheNextSpin)
{
    buildReels(3);
    const Ref<Particles> confetti = SceneObject::create("Confetti", game->transform())->addComponent<Particles>();
    const auto module =
        addModule<PlayParticlesOnSpinningModule>([&](auto& particles) { particles.particleSystems = {confetti}; });
    run(module->executeOnReelsSpinning());
    EXPECT_FALSE(confetti->isPaused());
    // The stop has to pause the system and not merely end it, since the next start is expected to
    // clear that same paused state.
    run(module->executeOnReelsStoppedCallback());
    EXPECT_TRUE(confetti->isPaused());
    run(module->executeOnReelsSpinning());
    EXPECT_FALSE(confetti->isPaused());
}

TEST_F(PresentationModulesTest, InstructionsShowOnceTheGameHasLoadedAndGoAtEverySpinStart)
{
    buildReels(3);
    const Ref<SceneObject> instructions = SceneObject::create("Instructions", game->transform());
    // Hidden by hand first, so that finding it active later can only come from the module's hook.
    instructions->setActive(false);
    const auto module = addModule<ShowInstructionsOnSlotGameLoadModule>(
        [&](auto& shown) { shown.objectsToHideOnPrespin = {instructions, nullptr}; });
    ASSERT_TRUE(module->needsToExecuteAfterLoadingScreenHidden());
    run(module->executeAfterLoadingScreenHidden());
    EXPECT_TRUE(instructions->isActive());
    // Nothing shows the object again between the rounds, so the second one checks that the module
    // still asks to run and leaves an already hidden object hidden.
    for (int spin = 0; spin < 2; ++spin) {
        ASSERT_TRUE(module->needsToExecuteOnPreSpin());
        run(module->executeOnPreSpin());
        EXPECT_FALSE(instructions->isActive());
    }
    // With no objects to show or hide the module has no work, and both queries turn false. They
    // read the list at the time of the call, so a change after setup counts.
    module->objectsToHideOnPrespin.clear();
    EXPECT_FALSE(module->needsToExecuteAfterLoadingScreenHidden());
    EXPECT_FALSE(module->needsToExecuteOnPreSpin());
}

TEST_F(PresentationModulesTest, TheTriggerReelAnimatesEachOfItsNamedSymbolsWithItsSoundAndMusic)
{
    // Stop 0 shows BN, F6, BN from the top.
    const std::string strip = addStrip({"BN", "M2", "F6", "M1", "M2", "F5", "BN", "F6"});
    // All three reels share the strip. The window at stop 0 wraps round its end: indices 6, 7 and
    // 0 hold BN, F6 and BN.
    buildPlainMachine(Names(3, strip));
    loadSounds();
    const auto module = addModule<PlaySymbolAnimationOnReelStopModule>([](auto& trigger) {
        // reelID counts from 1 while getReelArray() counts from 0, so 2 means reels[1]. The two
        // queries below pin this down: reels[0] is refused and reels[1] accepted.
        trigger.reelID = 2;
        trigger.symbolName = "BN";
        trigger.SYMBOL_SOUND = "bonus_symbol_land";
        trigger.SYMBOL_SOUND_DELAY = 0.2f;
        trigger.BG_MUSIC_CHANGE = "bonus_bg";
    });
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    const auto reels = game->engine->getReelArray();
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[0]));
    ASSERT_TRUE(module->needsToExecuteOnSpecificReelStop(reels[1]));
    // The spin above has already run the reels to their stop, so whatever it played is dropped
    // before the hook is run by hand.
    Sounds::instance().clearPlayed();
    run(module->executeOnSpecificReelStop(reels[1]));
    // Two frames are shorter than the 0.2 second delay, so nothing has played yet. The further 0.3
    // seconds carry the clock past it.
    frames(2);
    EXPECT_EQ(timesPlayed("bonus_symbol_land"), 0) << "the sound waits its delay";
    seconds(0.3);
    // Asked for twice at once, the second falls within the sound's replay window.
    EXPECT_EQ(timesPlayed("bonus_symbol_land"), 1);
    // Counts the cells in motion on the trigger reel. Two of its three visible cells are BN, so
    // the sum is 2 and the F6 between them has to stay still.
    int animating = 0;
    for (const Shared<SlotSymbol>& symbol : reels[1]->visibleSymbols)
        animating += symbol->isAnimatorDoingSomething() ? 1 : 0;
    EXPECT_EQ(animating, 2);
    // The module changes the default music key itself, so the new music is what the game falls
    // back on from here.
    EXPECT_EQ(Audio::defaultMusicKey(), "bonus_bg");
}

TEST_F(PresentationModulesTest, TheBonusAcquiredEffectOfSeveralLayersHoldsTheGameForItsLength)
{
    buildReels(3);
    loadSounds();
    const auto module = addModule<PlayBonusAcquiredEffectsOnMultipleLayersModule>([](auto& effect) {
        // The checks stand on both sides of this length: at 1.4 seconds the effect still holds the
        // game, and at 1.4 + 0.2 = 1.6 seconds it has let go.
        effect.bonusAnimationLength = 1.5f;
        effect.layersToPlayBonusEffects = {0};
        effect.bonusReels = {0, 2};
    });
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    ASSERT_TRUE(module->needsToExecutePlayBonusAcquiredEffectsOverride());
    Sounds::instance().clearPlayed();
    // The coroutine is kept in a variable so that its progress can be read midway through the
    // effect.
    const Shared<RuxoCoroutine> effect = game->StartCoroutine(module->executePlayBonusAcquiredEffectsOverride());
    seconds(1.4);
    EXPECT_FALSE(effect->isFinished());
    // Two reels are listed for the effect, yet the sound is expected once.
    EXPECT_EQ(timesPlayed("bonus_symbol_animate"), 1);
    seconds(0.2);
    EXPECT_TRUE(effect->isFinished());
}

TEST_F(PresentationModulesTest, TheLandingAnticipationSkipsStickyCellsAndTheBlockingStopWaitsForTheRest)
{
    // Stop 0 shows BN, F6, BN from the top on each reel.
    const std::string strip = addStrip({"BN", "M2", "F6", "M1", "M2", "F5", "BN", "F6"});
    buildPlainMachine(Names(3, strip));
    const auto module = addModule<PlaySymbolAnticipatonOnReelStopModule>([](auto& landing) {
        landing.symbolToAnimate = "BN";
        landing.shouldBlockNextSpin = true;
    });
    // The null reel shows that the choice between the two hooks rests on the module's flag and not
    // on the reel passed in.
    EXPECT_TRUE(module->needsToExecuteOnSpecificReelStop(nullptr));
    EXPECT_FALSE(module->needsToExecuteOnReelEndRollback(nullptr));
    // An earlier spin's mutation made the top cell of reel 2 sticky: its third cell from the bottom.
    module->stickiesList.push_back({.reelIndex = 1, .symbolIndex = 3, .replaceSymbol = "WD"});
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    // Three reels with two BN each make six, less the one under the sticky cell. The count is read
    // straight after the spin, while the animations are still playing.
    EXPECT_EQ(module->numberOfPlayingAnticipationAnimations, 5) << "the sticky top cell keeps still";
    // With shouldBlockNextSpin set, this coroutine stays open until the running animations have
    // ended, which is why the counter must be back at 0 when it finishes.
    const Shared<RuxoCoroutine> stopped = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    EXPECT_FALSE(stopped->isFinished());
    ASSERT_TRUE(runUntil([&] { return stopped->isFinished(); }));
    EXPECT_EQ(module->numberOfPlayingAnticipationAnimations, 0);

    // The flag moves the animation from the reel stop to the end of the rollback. Just one of the
    // two queries is true for either value, so a landing is not animated twice.
    module->shouldExecuteOnEndRollback = true;
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(nullptr));
    EXPECT_TRUE(module->needsToExecuteOnReelEndRollback(nullptr));
}

TEST_F(PresentationModulesTest, TheMiddleReelOfAnOddMachineIsOnTheLeft)
{
    // Adds no behaviour: the using declaration makes getSymbolMutateName callable from the test.
    class Open : public PlaySymbolAnticipationOnReelStopModuleLeftAndRight {
    public:
        using PlaySymbolAnticipationOnReelStopModuleLeftAndRight::getSymbolMutateName;
    };
    // The left half is rounded up. With 5 reels, indices 0 to 2 are left and 3 to 4 right, so the
    // middle reel, index 2, goes left; with 6 reels the split is an even 3 and 3.
    for (const int reelCount : {5, 6}) {
        SCOPED_TRACE(reelCount);
        buildReels(reelCount);
        const auto module = addModule<Open>([](auto&) {});
        List<std::string> looks;
        for (const Shared<SlotReel>& reel : game->engine->getReelArray())
            looks.push_back(module->getSymbolMutateName(reel, "BN"));
        const List<std::string> left(reelCount == 5 ? 3 : 3, "BN_Left");
        EXPECT_EQ(List<std::string>(looks.begin(), looks.begin() + 3), left);
        EXPECT_EQ(List<std::string>(looks.begin() + 3, looks.end()), List<std::string>(reelCount - 3, "BN_Right"));
        // Each round adds its own module, so this one is removed, and a frame passes, before the
        // next machine is built.
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(PresentationModulesTest, ABannerReelAnticipatesOnlyTheFirstTimeItLandsTheSymbol)
{
    const std::string strip = addStrip({"BN", "M2", "F6", "M1", "M2", "F5", "BN", "F6"});
    buildPlainMachine(Names(3, strip));
    const auto module = addModule<PlaySymbolAnticipationOnSpinEndingForBannersModule>(
        [](auto& banners) { banners.symbolToAnimate = "BN"; });
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    // The set holds reel indices counted from 0. Every reel shows BN at stop 0, so one spin enters
    // all three.
    EXPECT_EQ(module->bannersRevealedOnReels, (std::set<int>{0, 1, 2}));
    // The first spin's animations have to run out here; otherwise the zero checked after the
    // second spin could not show that no new one had started.
    ASSERT_TRUE(runUntil([&] { return module->numberOfPlayingAnticipationAnimations == 0; }));
    // The next spin lands the same symbols, and no reel plays again.
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    EXPECT_EQ(module->numberOfPlayingAnticipationAnimations, 0);
    // A reel already in bannersRevealedOnReels is turned down at the query, even though it shows
    // BN again.
    EXPECT_FALSE(module->needsToExecuteOnSpinEnding(game->engine->getReelArray()[0]));
}

TEST_F(PresentationModulesTest, ASharedAnticipationSoundPlaysOncePerSpinUnlessEachIsAsked)
{
    // Stop 0 shows BN, F6, BN on each of three reels: six BN, all naming one sound.
    const std::string strip = addStrip({"BN", "M2", "F6", "M1", "M2", "F5", "BN", "F6"});
    buildPlainMachine(Names(3, strip));
    loadSounds();
    using Data = PlaySymbolAnticipationAnimationWithSoundOnReelsStoppedModule::SymbolAnticipationData;
    const auto module = addModule<PlaySymbolAnticipationAnimationWithSoundOnReelsStoppedModule>([](auto& withSound) {
        // reelsIdsAffected counts from 1, so {1, 3} means the first and last reel. Two BN on each
        // of them give the 4 symbols expected below.
        withSound.symbolAnticipationData = {
            Data{.reelsIdsAffected = {1, 3}, .symbolName = "BN", .anticipationSound = "bell_ring"}};
    });
    // One spin serves both rounds; the loop changes the flag and calls the stop hooks again on the
    // same resting symbols.
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    for (const bool isOnce : {true, false}) {
        SCOPED_TRACE(isOnce);
        module->playEachAnticipationSoundOnlyOncePerSpin = isOnce;
        seconds(1);
        Sounds::instance().clearPlayed();
        // The query does more than answer: after it animatableSymbols holds the matching symbols,
        // and the execute hook works from them and empties the list. Keep the two calls in this
        // order.
        ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
        EXPECT_EQ(module->animatableSymbols.count(), 4) << "reel 2 is not listed";
        run(module->executeOnReelsStoppedCallback());
        frames(2);
        // Sounds asked for together fall within one replay window, so count the asks the module made.
        EXPECT_EQ(timesPlayed("bell_ring"), 1);
        // Both collections have to be empty once the hook is done, or symbols and sound names of
        // this spin would carry over into the next.
        EXPECT_TRUE(module->animatableSymbols.empty());
        EXPECT_TRUE(module->playedSymbolAnticipationSounds.empty());
    }
}

TEST_F(PresentationModulesTest, APaylineEntryOfJoinedNamesIsFoundByAnyOfThemAndMismatchedListsPlayTheDefault)
{
    buildReels(3);
    loadSounds();
    const auto module = addModule<OutcomeSoundsOverrideModule>([](auto& sounds) {
        // The two lists are paired by index: M1_M2 goes with big_cats_win and F5 with popcorn_win.
        // The underscore joins names that share one entry.
        sounds.paylineSymbolList = {"M1_M2", "F5"};
        sounds.paylineSoundKeys = {"big_cats_win", "popcorn_win"};
    });
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    const List<Shared<SlotSymbol>> payline{game->engine->getReelArray()[0]->visibleSymbols[0]};
    // The rest of the test relies on F5 standing in this cell, so a change to the strips from
    // buildReels stops it here with a clear cause.
    ASSERT_EQ(payline[0]->name, "F5");
    EXPECT_TRUE(module->needsToOverridePaylineSounds(payline));
    // One flag for each payline entry, in list order. F5 is the second entry, hence {false, true}.
    EXPECT_EQ(module->paylineFoundList, (List<bool>{false, true}));
    // A symbol that was never placed on a reel will do, as the match goes by its name.
    const auto m2 = makeShared<SlotSymbol>(game);
    m2->name = "M2";
    EXPECT_TRUE(module->needsToOverridePaylineSounds(List<Shared<SlotSymbol>>{m2}));
    // The flags are set afresh by each query: F5's true is gone, and M2 matches the first entry as
    // a part of M1_M2.
    EXPECT_EQ(module->paylineFoundList, (List<bool>{true, false}));
    Sounds::instance().clearPlayed();
    module->executeOverridePaylineSounds({m2});
    frames(2);
    EXPECT_EQ(Sounds::instance().played(), List<std::string>{"big_cats_win"});

    // Leaves two symbol entries and one sound key. The module then reports the error and declines
    // the override, although F5 itself is still listed.
    module->paylineSoundKeys.pop_back();
    expectError("Payline Symbol List Count should match Payline Sound Key count!");
    EXPECT_FALSE(module->needsToOverridePaylineSounds(payline));
}

TEST_F(PresentationModulesTest, TheClassicMachineSpinsToItsReelLoopsAndTheBigWinSweetenerWaitsItsDelay)
{
    buildReels(5);
    loadSounds();
    const auto classic = addModule<ClassicAudioModule>([](auto&) {});
    const auto sweetener =
        addModule<PlayBigWinVOSweetenerWithCustomDelayModule>([](auto& voice) { voice.BIG_WIN_VO_DELAY = 0.5f; });
    Sounds::instance().clearPlayed();
    run(classic->executeOnReelsSpinning());
    frames(2);
    EXPECT_EQ(Sounds::instance().played(), (List<std::string>{"reelspin_base", "rnx_reel_mech_loop"}));
    // The module keeps both looping sounds in reelSpinAudio during the spin, and the stop hook has
    // to leave the list empty.
    EXPECT_EQ(classic->reelSpinAudio.count(), 2);
    // Only the last reel's stop gives the bonus-symbol sound, 0.3 seconds on, and without bells by default.
    Sounds::instance().clearPlayed();
    // The first argument is the reel index from 0. Index 3 is the fourth of five reels, so the
    // wait of 0.5 seconds, longer than the 0.3 second delay, still brings no sound.
    run(classic->executeOnPlayAnticipationSound(3, {}, 1, true, false, false, 0));
    seconds(0.5);
    EXPECT_EQ(timesPlayed("bonus_symbol_animate"), 0);
    // Index 4 is the last reel. Its sound is absent after 0.2 seconds and has played once after
    // 0.4, on either side of the 0.3 second delay.
    run(classic->executeOnPlayAnticipationSound(4, {}, 2, true, false, false, 0));
    seconds(0.2);
    EXPECT_EQ(timesPlayed("bonus_symbol_animate"), 0);
    seconds(0.2);
    EXPECT_EQ(timesPlayed("bonus_symbol_animate"), 1);
    EXPECT_EQ(timesPlayed("BonusBellOneOff"), 0);
    spinTo({{"reel_stops", List<int>{0, 0, 0, 0, 0}}});
    run(classic->executeOnReelsStoppedCallback());
    EXPECT_TRUE(classic->reelSpinAudio.empty());

    ASSERT_TRUE(sweetener->needsToOverrideBigWinSounds());
    Sounds::instance().clearPlayed();
    // The call returns at once and the sweetener follows later: not yet at 0.4 seconds, played
    // once by 0.6, around the 0.5 set above.
    sweetener->overrideBigWinSounds();
    seconds(0.4);
    EXPECT_EQ(timesPlayed("bigwin_vo_sweetener"), 0);
    seconds(0.2);
    EXPECT_EQ(timesPlayed("bigwin_vo_sweetener"), 1);
}

} // namespace
} // namespace casino
