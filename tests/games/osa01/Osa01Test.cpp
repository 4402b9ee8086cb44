/*
 * Checks a slot machine's feature rules, large symbols and scenery slide without its usual
 * start-up. A test hosts a game on five reels, each filled with one symbol, and supplies by hand
 * the overlays or scenery it needs. Reel stops reveal overlays, which are then swapped for large
 * symbols, while the slide and the restore move the scenery. Coroutines are started on the hosted
 * game, so frames or seconds must pass before their results are read.
 */
#include "games/osa01/Osa01.h"
#include "games/osa01/Osa01FreeSpins.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

using Feature = Osa01::ReelFeatureEnum;

// The using-declaration makes the restore coroutine callable here, so that a test can start it
// without a real entry into a bonus.
class OpenOsa01 : public WithoutStartUp<Osa01> {
public:
    using Osa01::restoreAfterBonusEntry;
};

/// Each reel shows one symbol in all of its cells.
class Osa01Test : public ReelEngineTest {
public:
    template <typename Game>
    Ref<Game> host(const Names& symbols)
    {
        return hostOnPlainReels<Game>(symbols);
    }

    // Builds the pair in the order the tests index it, 0 for the first reel and 1 for the last.
    // Both start inactive, so an active one later proves that a reel stop revealed it.
    Osa01::Animators overlays(const std::string& name)
    {
        Osa01::Animators made;
        for (const char* side : {" Left", " Right"}) {
            const Ref<SceneObject> overlay = SceneObject::create(name + side);
            overlay->setActive(false);
            made.push_back(overlay->addComponent<Animator>());
        }
        return made;
    }
};

TEST_F(Osa01Test, TheFirstAndLastReelsFullOfOneMajorTriggerItsFeature)
{
    struct Case {
        Names reels;
        Feature triggered;
        const char* anticipation;
    };
    // A feature needs the same major on both end reels, so M1 with M2 stays a regular spin. The
    // anticipation follows the first reel alone: M1 there gives M1 even when the last reel holds
    // M2, and F5 gives BN. The large form M1-3A counts as M1.
    const Case cases[] = {
        {{"M1", "F5", "F6", "F5", "M1"}, Feature::GlindaBubbleRespinsM1, "M1"},
        {{"M2", "F5", "F6", "F5", "M2"}, Feature::RuraruWitchFireBallWildsM2, "M2"},
        {{"M1", "F5", "F6", "F5", "M2"}, Feature::RegularSpin, "M1"},
        {{"F5", "F5", "F6", "F5", "M1"}, Feature::RegularSpin, "BN"},
        {{"M1-3A", "F5", "F6", "F5", "M1"}, Feature::GlindaBubbleRespinsM1, "M1"},
    };
    for (const Case& test : cases) {
        const auto game = host<WithoutStartUp<Osa01>>(test.reels);
        EXPECT_EQ(Osa01::getTriggeredFeature(game), test.triggered) << test.reels[0] << " " << test.reels[4];
        EXPECT_EQ(game->getFeatureAnticipationName(), test.anticipation) << test.reels[0];
    }
}

TEST_F(Osa01Test, AFullFirstReelAloneRevealsItsOverlayAndBecomesALargeSymbol)
{
    const auto spins = host<WithoutStartUp<Osa01FreeSpins>>({"M1", "F5", "F6", "F5", "F6"});
    // The three sets are filled although only M1 is on the reels, so that the checks can also show
    // that another major's overlay stays hidden.
    spins->glindaLargeSymbols = overlays("M1");
    spins->ruraruWitchLargeSymbols = overlays("M2");
    spins->dorothyLargeSymbols = overlays("M3");
    const auto& reels = game->engine->getReelArray();

    spins->StartCoroutine(spins->handleSpecificReelStop(reels[0]));
    frames(2);
    EXPECT_TRUE(spins->glindaLargeSymbols[0]->sceneObject()->isActiveSelf());
    EXPECT_TRUE(spins->glindaLargeSymbols[0]->isInState("reveal"));
    EXPECT_FALSE(spins->ruraruWitchLargeSymbols[0]->sceneObject()->isActiveSelf());
    EXPECT_TRUE(Osa01::areLargeSymbolOverlaysAnimating(
        spins->glindaLargeSymbols, spins->ruraruWitchLargeSymbols, spins->dorothyLargeSymbols));

    spins->StartCoroutine(spins->handleSpecificReelStop(reels[4]));
    // The first overlay appeared within two frames; two seconds here would catch a reveal that
    // comes late.
    seconds(2);
    EXPECT_FALSE(spins->glindaLargeSymbols[1]->sceneObject()->isActiveSelf()) << "the last reel did not match";

    // The swap hides the overlay and leaves the large symbol M1-3A on the first reel, while the
    // last reel, which had no overlay showing, keeps F6.
    Osa01::swapOverlaysForSymbolInstance(
        spins, spins->glindaLargeSymbols, spins->ruraruWitchLargeSymbols, spins->dorothyLargeSymbols, true);
    frames(2);
    EXPECT_EQ(reels[0]->visibleSymbols[0]->name, "M1-3A");
    EXPECT_EQ(reels[4]->visibleSymbols[0]->name, "F6");
    EXPECT_FALSE(spins->glindaLargeSymbols[0]->sceneObject()->isActiveSelf());
}

TEST_F(Osa01Test, TheSlideMovesTheSceneryAndTheRestoreWaitsNoLongerThanTheBonus)
{
    const auto base = host<OpenOsa01>({"F5", "F5", "F6", "F5", "F6"});
    base->gameBackground = SceneObject::create("Background");
    base->gameFrame = SceneObject::create("Frame");
    base->freeSpinBackground = SceneObject::create("Free Spin Backdrop");
    base->gameBackground->transform()->setLocalPosition({0, 2, 3});
    base->freeSpinBackground->transform()->setLocalPosition({Osa01::FREE_SPIN_BKG_START_X_POS, 5, 6});

    // At 0.5 the frame stands at x 0.5 and takes the background's y and z, 2 and 3, which were
    // never set on the frame itself. The free-spin backdrop keeps its own y of 5.
    base->slideBackgrounds(0.5f);
    EXPECT_FLOAT_EQ(base->freeSpinBackground->transform()->localPosition().x, -11.15f);
    EXPECT_EQ(base->gameFrame->transform()->localPosition(), (Vec3{0.5f, 2, 3}));
    EXPECT_EQ(base->freeSpinBackground->transform()->localPosition().y, 5);
    // Completion puts the background at x 1, the position that the restore below has to undo.
    base->onBackgroundSlideComplete();
    EXPECT_TRUE(base->isTransitionComplete);
    EXPECT_EQ(base->gameBackground->transform()->localPosition().x, 1);

    // A bonus that is not free spins: no free-spin game ever comes, and the scenery comes back as the bonus ends.
    base->StartCoroutine(base->restoreAfterBonusEntry());
    seconds(1);
    EXPECT_EQ(base->gameBackground->transform()->localPosition().x, 1) << "still in the bonus";
    // The end of the bonus releases the waiting restore, which must put the scenery back within
    // three frames.
    base->StartCoroutine(base->onBonusGameEndedCorroutine());
    frames(3);
    EXPECT_EQ(base->gameBackground->transform()->localPosition(), (Vec3{0, 2, 3}));
    EXPECT_EQ(base->gameFrame->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(base->freeSpinBackground->transform()->localPosition().x, Osa01::FREE_SPIN_BKG_START_X_POS);
}

} // namespace
} // namespace casino
