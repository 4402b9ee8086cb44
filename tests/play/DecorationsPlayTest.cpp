/*
 * Watches small machine decorations run on their own: a jumping fish, a swaying microphone, a
 * karaoke word, a puppy's head and crop meshes. Most tests enter a machine, take the first
 * component of the wanted type under the running game and then sample it frame by frame or over a
 * wait. Limits are read from the components' own constants and fields where they have them, with a
 * small tolerance for rounding and for the length of a frame.
 */
#include "games/decorations/HarvestiaCropSymbol.h"
#include "games/decorations/KaraokeWordHighlighter.h"
#include "games/decorations/MicPendulum.h"
#include "games/decorations/PuppyBobbleHead.h"
#include "games/decorations/Qorvex01FishAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <cmath>

namespace casino {
namespace {

/// The small components that decorate machines and run by themselves.
class DecorationsPlayTest : public MachineVisitTest {
public:
    // Returns the first match under the current game, or null if there is none, so callers assert
    // on the result before using it. A machine must have been entered first, since the search
    // starts from the running game's object.
    template <class T>
    static Ref<T> decoration()
    {
        const List<Ref<T>> found = SlotBaseGame::instance()->sceneObject()->componentsInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The angle in (-180, 180].
    static float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
};

TEST_F(DecorationsPlayTest, TheFishJumpsWhenItsTimerRunsOutAndCountsAgainOnceTheSecondRingIsDone)
{
    enter("qorvex01");
    const Ref<Qorvex01FishAnimator> fish = decoration<Qorvex01FishAnimator>();
    ASSERT_TRUE(fish && fish->secondSplashRingAnimator);
    // The timer and the clock are read together with no frame between them, so the jump is due
    // exactly this much later. With 8 seconds left it must come between 7.95 and 8.05; a timer
    // already below zero means at once.
    const float remaining = fish->animationTimer;
    EXPECT_LE(remaining, Qorvex01FishAnimator::const_MAX_TIME_TO_ANIM);
    const float start = Time::gameTime();
    waitFor("the jump", [&] { return fish->isPlayingAnim; }, 30);
    EXPECT_NEAR(Time::gameTime() - start, std::max(remaining, 0.0f), 0.05f);
    EXPECT_TRUE(fish->secondSplashRingAnimator->isInState(Qorvex01FishAnimator::SECOND_RING_STATE));
    frames(20);
    screenshotBothShapes("qorvex01_fish_jump");
    waitFor("the jump's end", [&] { return !fish->isPlayingAnim; });
    // The new countdown may already have lost a frame when the wait notices the jump's end, hence
    // the slack at the lower limit.
    EXPECT_GE(fish->animationTimer, Qorvex01FishAnimator::const_MIN_TIME_TO_ANIM - 0.05f);
    EXPECT_LE(fish->animationTimer, Qorvex01FishAnimator::const_MAX_TIME_TO_ANIM);
}

TEST_F(DecorationsPlayTest, AFreshPondsFirstJumpComesBetweenSixAndTwentySeconds)
{
    // The first wait differs from fish to fish, so one sample would say little; twenty fresh ones
    // are checked. Each is read right after it is spawned, so no slack is needed.
    for (int pond = 0; pond < 20; ++pond) {
        const Ref<Qorvex01FishAnimator> fish = spawn<Qorvex01FishAnimator>();
        EXPECT_GE(fish->animationTimer, Qorvex01FishAnimator::const_MIN_TIME_TO_ANIM);
        EXPECT_LE(fish->animationTimer, Qorvex01FishAnimator::const_MAX_TIME_TO_ANIM);
    }
}

TEST_F(DecorationsPlayTest, TheMicrophoneSwaysWithinTwoDegreesAndBreathesBetweenNineTenthsAndOne)
{
    enter("jukebox01");
    const Ref<MicPendulum> mic = decoration<MicPendulum>();
    ASSERT_TRUE(mic);
    // Both extremes start at zero and move outwards, so each stays at zero if the microphone never
    // swings to that side.
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 400; ++frame) {
        frames(1);
        // The engine may give a small negative tilt as an angle just under a full turn: 358
        // becomes -2 here.
        const float angle = signedAngle(mic->transform()->localEulerAngles().z);
        least = std::min(least, angle);
        most = std::max(most, angle);
        EXPECT_GE(mic->transform()->localScale().x, MicPendulum::NARROWEST - 1e-4f);
        EXPECT_LE(mic->transform()->localScale().x, 1 + 1e-4f);
    }
    EXPECT_GE(least, -MicPendulum::MAX_SWAY_DEGREES - 1e-3f);
    EXPECT_LE(most, MicPendulum::MAX_SWAY_DEGREES + 1e-3f);
    // The limits above would also hold for a microphone that stands still, so it must pass 1.5
    // degrees on each side too.
    EXPECT_LT(least, -1.5f) << "it swings both ways";
    EXPECT_GT(most, 1.5f);
}

TEST_F(DecorationsPlayTest, TheFirstOfTwoToLeaveAKaraokeWordAlreadyPutsItsColourBack)
{
    enter("jukebox01");
    const Ref<KaraokeWordHighlighter> word = decoration<KaraokeWordHighlighter>();
    ASSERT_TRUE(word && word->label);
    EXPECT_EQ(word->label->color(), word->initialColor);
    // Bare objects serve as the two visitors, and the trigger methods are called directly, so
    // nothing has to be moved into the word.
    const Ref<SceneObject> first = SceneObject::create();
    const Ref<SceneObject> second = SceneObject::create();
    word->onTriggerEnter(first);
    word->onTriggerEnter(second);
    EXPECT_EQ(word->label->color(), word->highlightColor);
    screenshotBothShapes("jukebox01_stage");
    // The second visitor is still inside, yet the colour goes back: the word does not count who is
    // left.
    word->onTriggerExit(first);
    EXPECT_EQ(word->label->color(), word->initialColor);
}

TEST_F(DecorationsPlayTest, ThePuppysHeadNeverTiltsPastItsLimitAndANewPuppyBlinksWithinTwoSeconds)
{
    enter("jukebox01");
    const Ref<PuppyBobbleHead> puppy = decoration<PuppyBobbleHead>();
    ASSERT_TRUE(puppy && puppy->head && puppy->eyesSprite);
    EXPECT_GE(puppy->randomBobVariance, 0.8f);
    EXPECT_LE(puppy->randomBobVariance, 1.1f);
    for (int frame = 0; frame < 300; ++frame) {
        frames(1);
        // The sign is restored before the size is taken; otherwise a tilt of one degree to the
        // negative side would read as 359.
        EXPECT_LE(std::abs(signedAngle(puppy->head->transform()->localEulerAngles().z)), puppy->bobbleMaxAngle + 1e-3f);
    }
    // The machine's own puppy has been running for 300 frames, so a copy is made whose wait for
    // its first blink starts now.
    const Ref<SceneObject> copy = instantiate(puppy->sceneObject(), puppy->transform()->parent());
    const Ref<PuppyBobbleHead> fresh = copy->component<PuppyBobbleHead>();
    const float start = Time::gameTime();
    waitFor("a blink", [&] { return fresh->eyesSprite->sceneObject()->isActiveSelf(); }, 5);
    // Two seconds is the limit for the first blink, and the rest allows for the frame in which the
    // wait sees it.
    EXPECT_LE(Time::gameTime() - start, 2.05f);
    destroy(copy);
}

TEST_F(DecorationsPlayTest, EachCropMeshGetsAMaterialOfItsOwnOnTheFirstRow)
{
    enter("qorvex01");
    const Ref<HarvestiaCropSymbol> crops = decoration<HarvestiaCropSymbol>();
    ASSERT_TRUE(crops && crops->cropMeshes.count() == 2);
    const Ref<Renderer> left = crops->cropMeshes[0]->component<Renderer>();
    const Ref<Renderer> right = crops->cropMeshes[1]->component<Renderer>();
    // If both meshes used one material, moving the texture for one crop would move it for the
    // other as well.
    EXPECT_NE(left->sharedMaterial(), right->sharedMaterial());
    EXPECT_EQ(left->sharedMaterial()->mainTextureOffset.y, 0);
    // The write goes to the shared material itself, so the check that follows would see it if the
    // two meshes had the same one.
    left->sharedMaterial()->mainTextureOffset.y = -1.0f / 3;
    EXPECT_EQ(right->sharedMaterial()->mainTextureOffset.y, 0) << "a row set on one leaves the other";
}

} // namespace
} // namespace casino
