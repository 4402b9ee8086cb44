#include <algorithm>

#include "app/GameState.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "platform/base/Format.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "slots/display/SlotUtils.h"
#include "tests/support/SceneTest.h"
#include "ui/touch/TouchInput.h"

namespace casino {
namespace {

class RollupTest : public SceneTest {
public:
    ~RollupTest() override { TouchInput::isTouchDown = TouchInput::didTap = false; }

    /// The global sounds, heard in the lobby, where the overrides alone choose the keys.
    void loadSoundsInTheLobby()
    {
        instantiate(Templates::load("kit/audio"));
        frames(6);
        AudioInfo::populateAll(JSON::parse(*Resources::read("server/audio"))->getJSON("global")->getJsonArray("audio"));
        if (!GameState::instance())
            spawn<GameState>();
    }

    Shared<RuxoCoroutine> start(int64_t from, int64_t to, float time, bool shouldSkipOnTouch = true)
    {
        shown.clear();
        const RollupDelegate note = [this](int64_t value) { shown.push_back(value); };
        return RoutineRunner::instance()->StartCoroutine(
            SlotUtils::rollup(from, to, note, false, time, shouldSkipOnTouch));
    }

    List<int64_t> shown;
};

TEST_F(RollupTest, ItRisesOverItsTimeToTheExactEnd)
{
    // In single precision this amount rounds upwards.
    constexpr int64_t end = 16'777'219;
    const auto rollup = start(0, end, 2);
    seconds(1);
    EXPECT_NEAR(shown.back(), end / 2, end / 20);
    seconds(1.2);
    EXPECT_TRUE(rollup->isFinished());
    EXPECT_EQ(shown.back(), end);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(RollupTest, NothingIsShownWithoutAGain)
{
    expectError("lower than the start value... Start: 5, End: 4");
    for (const int64_t end : {5, 4}) {
        start(5, end, 1);
        frames(3);
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(RollupTest, AHeldTouchHurriesItAndATapEndsIt)
{
    TouchInput::isTouchDown = TouchInput::didTap = true;
    start(0, 100, 10, false);
    seconds(0.3);
    EXPECT_LT(shown.back(), 100);
    seconds(0.3);
    EXPECT_EQ(shown.back(), 100);

    start(0, 100, 10);
    frames(2);
    EXPECT_EQ(shown.front(), 100);
}

TEST_F(RollupTest, TheLoopIsStoppedOnlyWhereAnEndSoundTakesOver)
{
    loadSoundsInTheLobby();

    // A loop override without an end override has no end sound, and the loop is left to play on.
    for (const auto& [endKey, loopGoesOn] : {std::pair{"", true}, {"rollup_default_end", false}}) {
        SCOPED_TRACE(endKey);
        Audio::stopAll();
        Sounds::instance().clearPlayed();
        const auto rollup = RoutineRunner::instance()->StartCoroutine(
            SlotUtils::rollup(0, 100, RollupDelegate(), true, 0, true, true, "rollup_default_loop", endKey));
        seconds(3);
        EXPECT_TRUE(rollup->isFinished());
        EXPECT_EQ(Audio::isPlaying("rollup_default_loop"), loopGoesOn);
        EXPECT_EQ(
            std::ranges::count(Sounds::instance().played(), std::string("rollup_default_end")), loopGoesOn ? 0 : 1);
    }
}

// The top bar times a count that takes over from another by what the count foretells of itself, so the two agree to the
// frame: with a loop that plays, and without a sound to play, where the count lasts the time that it was asked for (the
// foretold count had ended after a second, as though the loop had played).
TEST_F(RollupTest, ItLastsAsLongAsItForetells)
{
    const auto expectToLastAsForetold = [this](float asked, float foretoldAtLeast) {
        SCOPED_TRACE(formatText("asked {0}, at least {1}", asked, foretoldAtLeast));
        Audio::stopAll();
        const float foretold = SlotUtils::rollupTime(100, true, asked, true, "rollup_default_loop", "");
        EXPECT_GE(foretold, foretoldAtLeast);
        const auto rollup = RoutineRunner::instance()->StartCoroutine(
            SlotUtils::rollup(0, 100, RollupDelegate(), true, asked, true, true, "rollup_default_loop", ""));
        seconds(foretold - 0.1);
        EXPECT_FALSE(rollup->isFinished());
        seconds(0.2);
        EXPECT_TRUE(rollup->isFinished());
        return foretold;
    };
    spawn<GameState>();
    Audio::setMuteSound(false); // as the stored settings leave it, before the game's sounds are there
    EXPECT_FLOAT_EQ(expectToLastAsForetold(3, 3), 3) << "Without a loop to end on, the time stays as asked.";
    loadSoundsInTheLobby();
    for (const float asked : {0.0f, 0.3f, 2.3f})
        expectToLastAsForetold(asked, std::max(1.0f, asked));
}

} // namespace
} // namespace casino
