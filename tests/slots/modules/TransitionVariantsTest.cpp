/*
 * Tests three transition variants that work beside or in place of an ordinary one: an extra object
 * shown during the hand-over, portal sounds, and a transition that turns bonus symbols. Small
 * subclasses open the inherited state or empty the start step, so that a hook can be called alone.
 * The routines split into two kinds here: some are run and then watched over time, while one does
 * its work in the call that creates it. Flags such as doCleanup and portalVOFinished carry the
 * progress from one hook to the next, so the order of the checks follows the order of a real
 * bonus.
 */
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/modules/transitions/AuxiliaryTransitionModule.h"
#include "slots/modules/transitions/Plimsett02PortalModule.h"
#include "slots/modules/transitions/ZediRizOzu01AnimatedTransitionModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

class OpenAuxiliary : public AuxiliaryTransitionModule {
public:
    using AuxiliaryTransitionModule::doCleanup;
    using AuxiliaryTransitionModule::internalAuxiliaryObject;
};

class OpenPortal : public Plimsett02PortalModule {
public:
    using Plimsett02PortalModule::newPlayingAudio;
    using Plimsett02PortalModule::portalVOFinished;
    // The portal's transition needs no animator here.
    void onStart() override {}
};

class OpenComet : public ZediRizOzu01AnimatedTransitionModule {
public:
    // Emptied, so the test gets by with just the symbol name it sets.
    void onStart() override {}
};

class TransitionVariantsTest : public MutationModuleTest {
public:
    // Starts hidden in both forms, so being active later can only come from the module. Without
    // the animator it stands for a badly configured object.
    Ref<SceneObject> omen(bool isAnimated)
    {
        const Ref<SceneObject> object = SceneObject::create("Omen", game->transform());
        object->setActive(false);
        if (isAnimated)
            object->addComponent<Animator>();
        return object;
    }

    void runOnGame(Routine routine) { run(std::move(routine)); }
};

TEST_F(TransitionVariantsTest, TheAuxiliaryObjectShowsAfterItsDelayAtItsOffsetAndGoesAfterTheBonus)
{
    buildReels(3);
    // The same two bonuses are played with a copy and with the object itself, because the two
    // differ in parent and in what is left afterwards.
    for (const bool isCopied : {true, false}) {
        SCOPED_TRACE(isCopied ? "a copy" : "the object itself");
        const Ref<SceneObject> object = omen(true);
        const auto module = addModule<OpenAuxiliary>([&](OpenAuxiliary& aux) {
            aux.auxiliaryObject = object;
            aux.doInstantiate = isCopied;
            aux.AUXILIARY_OBJECT_OFFSET = {0, 2, 0};
            aux.AnimDelay = 0.5f;
            aux.animName = "rise";
            aux.idleAnimName = "glow";
        });
        for (int bonus = 0; bonus < 2; ++bonus) {
            const auto claim = game->StartCoroutine(module->executeOnPreBonusGameCreated());
            frames(2);
            EXPECT_TRUE(claim->isFinished()) << "the claim does not wait for the delay";
            EXPECT_TRUE(module->isTransitionStarted);
            // Nothing has been shown yet, so there is nothing to clean up; the answer turns to
            // true once the delay is over.
            EXPECT_FALSE(module->needsToExecuteOnBonusGameEnded());
            // Together with the two frames before it this passes the 0.5 second delay.
            seconds(0.6);
            ASSERT_TRUE(module->internalAuxiliaryObject);
            EXPECT_TRUE(module->internalAuxiliaryObject->isActive());
            EXPECT_EQ(module->internalAuxiliaryObject->transform()->localPosition(), (Vec3{0, 2, 0}));
            EXPECT_EQ(module->internalAuxiliaryObject == object, !isCopied);
            if (isCopied)
                EXPECT_EQ(module->internalAuxiliaryObject->transform()->parent(), module->transform());
            ASSERT_TRUE(module->needsToExecuteOnBonusGameEnded());
            // Taken before the end routine runs, so the checks below follow the object itself and
            // not whatever the module's field holds by then. For a copy the handle turns false
            // once the object is destroyed.
            const Ref<SceneObject> shown = module->internalAuxiliaryObject;
            runOnGame(module->executeOnBonusGameEnded());
            frames(1);
            // The flag must be down again, or the second bonus would find the clean-up due before
            // its object is shown.
            EXPECT_FALSE(module->doCleanup);
            EXPECT_EQ(static_cast<bool>(shown), !isCopied) << "a copy is destroyed, the object only hidden";
            if (!isCopied)
                EXPECT_FALSE(shown->isActive());
        }
        destroy(module);
        frames(1);
    }
}

TEST_F(TransitionVariantsTest, AnAuxiliaryObjectWithoutAnAnimatorIsStillShownAndRemoved)
{
    buildReels(3);
    const Ref<SceneObject> object = omen(false);
    const auto module = addModule<OpenAuxiliary>([&](OpenAuxiliary& aux) { aux.auxiliaryObject = object; });
    // Announced before the run, because the error comes from the hook itself. It must not cut the
    // hook short: the object is still shown and later hidden.
    expectError("'s AuxiliaryTransitionAnimation expects an Animator on the auxiliaryObject.");
    runOnGame(module->executeOnPreBonusGameCreated());
    frames(2);
    EXPECT_TRUE(object->isActive());
    runOnGame(module->executeOnBonusGameEnded());
    EXPECT_FALSE(object->isActive());
}

TEST_F(TransitionVariantsTest, ThePortalsRevealPlaysTheVoiceOfTheBonusAndItsEndLetsTheTransitionGoOn)
{
    buildReels(3);
    // Only the free spin voice and the reveal sound are loaded. The challenge voice is left out on
    // purpose, to test a bonus whose voice is missing.
    loadMarkerSounds({{"portal_reveal_freespin_vo", "spins_voice"}, {"bonus_portal_reveal_bonus", "reveal"}});
    const auto module = addModule<OpenPortal>([](OpenPortal&) {});
    EXPECT_TRUE(module->needsToLetModulePlayPortalRevealSounds());
    EXPECT_TRUE(module->needsToLetModulePlayPortalTransitionSounds());

    // The outcome carries no data, so the kind flag set next is all the module can choose the
    // voice by.
    const auto challenge = makeShared<SlotOutcome>(JSON::parse("{}"));
    challenge->isChallenge = true;
    runOnGame(module->executeOnPlayPortalRevealSounds(challenge));
    EXPECT_EQ(timesPlayed("reveal"), 1);
    EXPECT_TRUE(module->portalVOFinished) << "the challenge's voice has no sound here, so nothing waits for it";

    const auto spins = makeShared<SlotOutcome>(JSON::parse("{}"));
    spins->isGifting = true;
    runOnGame(module->executeOnPlayPortalRevealSounds(spins));
    EXPECT_EQ(timesPlayed("spins_voice"), 1);
    // The count runs over the whole test: one reveal from the challenge and one from the spins
    // make 2.
    EXPECT_EQ(timesPlayed("reveal"), 2);
    ASSERT_TRUE(module->newPlayingAudio);
    // The voice is still playing after the hook has run, so the flag is down until the sound ends.
    EXPECT_FALSE(module->portalVOFinished);
    ASSERT_TRUE(runUntil([&] { return module->portalVOFinished; })) << "the voice's end sets it again";
}

TEST_F(TransitionVariantsTest, TheCometTransitionTurnsOnlyTheBonusSymbolsInViewBeforeItsFirstStep)
{
    addSymbolTemplates({"BN_Flattened"});
    const std::string strip = addStrip({"BN", "M1", "BN", "M2", "F5", "F6", "BN", "M1"});
    buildPlainMachine({strip, strip});
    // Different stops for the same strip, so the two reels show different stretches of it.
    spinTo({{"reel_stops", List<int>{0, 3}}});
    const auto module = addModule<OpenComet>([](OpenComet& comet) { comet.MUTATED_BN_SYMBOL_NAME = "WD"; });
    // Names of all symbols, buffers included, in one flat list: reel by reel, then in list order.
    // The second pass must walk the same order for the index to match.
    List<std::string> before;
    for (const auto& reel : game->engine->getAllSlotReels())
        for (const auto& symbol : reel->symbolList)
            before.push_back(symbol->serverName());
    {
        // Asking for the transition does it; the routine itself is never started here.
        Routine transition = module->doTransition();
    }
    for (const auto& reel : game->engine->getAllSlotReels()) {
        for (const auto& symbol : reel->visibleSymbols)
            EXPECT_NE(symbol->serverName(), "BN") << "every bonus symbol in view has turned";
    }
    int changedOutsideView = 0;
    int index = 0;
    for (const auto& reel : game->engine->getAllSlotReels()) {
        for (const auto& symbol : reel->symbolList) {
            const bool isVisible = reel->visibleSymbols.contains(symbol);
            // Adds 1 for a symbol that is out of view and has a new name. Changes in view are not
            // counted, since they are wanted.
            changedOutsideView += !isVisible && symbol->serverName() != before[index];
            ++index;
        }
    }
    EXPECT_EQ(changedOutsideView, 0);
}

} // namespace
} // namespace casino
