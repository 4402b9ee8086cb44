/*
 * Runs time ranges on a simulated clock and checks their states, their labels and their callbacks.
 * Ranges do not move by themselves: the static update has to be called after the clock has
 * advanced, and that call refreshes labels and fires whatever has fallen due. The fixture
 * therefore starts a session at a fixed time and steps clock and update together.
 */
#include "core/time/GameTimerRange.h"

#include "core/collections/Dict.h"
#include "core/time/GameTimer.h"
#include "platform/text/RichText.h"
#include "tests/support/SceneTest.h"

using namespace casino;
using State = GameTimerRange::State;

namespace {

// Midnight UTC on 5 March 2016, which the end date label below relies on.
constexpr int start = 1'457'136'000;

class GameTimerRangeTest : public SceneTest {
protected:
    GameTimerRangeTest()
    {
        GameTimer::startSession(start);
        GameTimerRange::update();
    }

    // Steps by single seconds, with an update after each, so that a callback fires in the very
    // second it is due and tests can tell one second from the next.
    void pass(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.advance(1);
            GameTimerRange::update();
        }
    }

    List<Shared<GameTimerRange>> ended;
    // Captures the fixture, so ranges must not call it once the test is over.
    const GameTimerRange::onExpireDelegate noteEnd = [this](Shared<Dict>, Shared<GameTimerRange> range) {
        ended.push_back(range);
    };
};

} // namespace

TEST_F(GameTimerRangeTest, PassesThroughItsStates)
{
    // At 2 seconds the state is already During and at 4 it is After: the start belongs to the
    // range, the end does not.
    const GameTimerRange range(start + 2, start + 4);
    for (const State state : {State::Before, State::During, State::After}) {
        EXPECT_EQ(range.getState(), state);
        pass(2);
    }
    // A range that ends before it starts counts as expired even though both times are still ahead.
    EXPECT_TRUE(GameTimerRange(start + 99, start + 98).isExpired());
    EXPECT_EQ(GameTimerRange(0, start + 99).getState(), State::Unknown);
}

TEST_F(GameTimerRangeTest, KeepsLabelsCountingDown)
{
    const auto range = GameTimerRange::createWithTimeRemaining(60);
    const Ref<RichText> countdown = spawn<RichText>();
    const Ref<RichText> date = spawn<RichText>();
    countdown->setText("Ends in ");
    // With true the label's present text is kept in front of the time, and the colour tag is
    // closed after both.
    range->registerLabel(countdown, GameTimerRange::TimeFormat::REMAINING, true, "<color=red>");
    range->registerLabel(date, GameTimerRange::TimeFormat::END_DATE);

    pass(2);
    EXPECT_EQ(countdown->text(), "<color=red>Ends in 00:58</color>");
    EXPECT_EQ(date->text(), "Mar 5, 2016 12:01 AM");

    destroyNow(countdown->sceneObject());
    // The update must cope with a registered label that has since been destroyed.
    pass(1);
}

TEST_F(GameTimerRangeTest, CallsBackOnceAtTheEndOrAheadOfIt)
{
    const auto range = GameTimerRange::createWithTimeRemaining(100);
    range->registerFunction(noteEnd);
    range->registerFunction(noteEnd);
    // The repeated registration above is dropped, while this one counts separately because it is
    // due 30 seconds early: after 70 of the 100 seconds. That makes two calls in all.
    range->registerFunction(noteEnd, nullptr, 30);

    pass(69);
    EXPECT_TRUE(ended.empty());
    pass(1);
    EXPECT_EQ(ended, List<Shared<GameTimerRange>>{range});
    pass(40);
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(GameTimerRangeTest, ACallbackMayStartItsRangeAgain)
{
    GameTimerRange::createWithTimeRemaining(2)->registerFunction(
        [this](Shared<Dict> args, Shared<GameTimerRange> range) {
            // Runs at second 2 and moves the end to second 7. Registering again from inside the
            // callback must survive the update that is calling it.
            range->init(1, GameTimer::currentTime() + args->get<int>(D::REMAINING_SECS));
            range->registerFunction(noteEnd);
        },
        Dict::create(D::REMAINING_SECS, 5));

    pass(6);
    EXPECT_TRUE(ended.empty());
    pass(1);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(GameTimerRangeTest, AFaultyCallbackDoesNotHoldUpOtherRanges)
{
    GameTimerRange::createWithTimeRemaining(1)->registerFunction(noteEnd);
    GameTimerRange::createWithTimeRemaining(1)->registerFunction([](auto, auto) { throw Fault("broken callback"); });

    expectError("broken callback");
    pass(3);
    EXPECT_EQ(ended.count(), 1);
    // One log line over three updates shows that the failed callback is not tried again.
    EXPECT_EQ(timesLogged("broken callback"), 1);
}
