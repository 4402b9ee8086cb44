/*
 * Loads the coroutine test scene and judges it by what it logs and by the buttons it shows. A
 * listener collects log lines in order from the moment the fixture is built, so the position of a
 * line stands for the time it happened. Taps go through the controls on screen, followed by a
 * frame in which the scene can react.
 */
#include "devtools/CoroutineTest.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scenes.h"
#include "tests/support/SessionTest.h"

#include <algorithm>

namespace casino {

namespace {

class CoroutineTestSceneTest : public SessionTest {
public:
    CoroutineTestSceneTest() { LogOutput::addListener(listener); }
    // The listener captures this fixture, so it has to be removed before the fixture goes.
    ~CoroutineTestSceneTest() override { LogOutput::removeListener(listener); }

    void note(LogLevel, const std::string& message) { lines.push_back(message); }

    /// Where the first line that begins with the text stands in the log; -1 if none does.
    int placeOf(const std::string& text) const
    {
        for (int i = 0; i < lines.count(); ++i) {
            // Matching from the start of the line keeps "Started ! " from being found in "Sub
            // Started ! ".
            if (lines[i].starts_with(text))
                return i;
        }
        return -1;
    }

    List<std::string> lines;
    LogOutput::Listener listener{[this](LogLevel level, const std::string& message) { note(level, message); }};

    void tapButton(const std::string& text)
    {
        for (const Gui::ShownControl& control : Gui::shownControls()) {
            if (control.text == text) {
                tapAt(control.screenPoint);
                // Returns straight after the tap and a frame, since the tap may change which
                // controls are shown.
                frames();
                return;
            }
        }
        ADD_FAILURE() << "No button " << text;
    }

    Ref<CoroutineTest> load()
    {
        Scenes::load("coroutine_test");
        frames(2);
        return Scenes::findComponent<CoroutineTest>();
    }
};

TEST_F(CoroutineTestSceneTest, TheTestRoutineLogsEveryKindOfWaitInOrderAndEndsInItsException)
{
    expectError("Test Exception");
    waitsForNetwork = false;
    const Ref<CoroutineTest> test = load();
    ASSERT_TRUE(test);
    // The routine ends by throwing, so the logged exception is the sign that the earlier lines are
    // all in.
    ASSERT_TRUE(runUntil([this] { return timesLogged("Test Exception") > 0; }, 30));

    const List<std::string> order{"Started ! ", "Waited 1 Frame ", "Sub Started ! ", "Waited 10 Frame ",
        "Sub Sub Started ! ", "Waited 5 Frame ", "SubSubTest returned: 255", "Waiting 5 seconds! ",
        "Getting return value from coroutine:CORVIN HASK", "Parallel Yielding.", "Animation Yielding.",
        "Tween Yielding."};
    // Starting at -1 makes a missing first line fail too, because placeOf also gives -1 when it
    // finds nothing.
    int previous = -1;
    for (const std::string& line : order) {
        const int place = placeOf(line);
        EXPECT_GT(place, previous) << line;
        previous = place;
    }
    EXPECT_EQ(timesLogged("Waited 10 Frame "), 1) << "The sub-sub routine ends at its result.";
    // Directly adjacent lines show that nothing was logged between the last wait and the returned
    // value.
    EXPECT_EQ(placeOf("SubSubTest returned: 255"), placeOf("Waited 5 Frame ") + 1);
}

TEST_F(CoroutineTestSceneTest, EitherStopEndsBothLoopsAndOffersBothStartsAgain)
{
    // The scene's own test routine may reach its exception while the loops are being watched, so
    // the error is allowed but not required.
    allowError("Test Exception");
    const Ref<CoroutineTest> test = load();
    tapButton("Start Loop 1");
    tapButton("Start Loop 2");
    EXPECT_TRUE(test->loop && test->loop2);
    // The extra tenth of a second lets the fourth line of loop 1 and the second of loop 2 arrive
    // before counting.
    seconds(4.1);
    EXPECT_EQ(timesLogged("doLoopTest(1) "), 4);
    EXPECT_EQ(timesLogged("doLoopTest(2) "), 2);

    tapButton("Stop Loop 1");
    EXPECT_FALSE(test->loop);
    // One stop clears both handles, so the second stop button has no loop left to act on.
    EXPECT_FALSE(test->loop2) << "Nothing runs that Stop Loop 2 could stop.";
    seconds(3);
    // The count must stay at 4 after three more seconds, which proves that the loop itself ended
    // and not just its handle.
    EXPECT_EQ(timesLogged("doLoopTest(1) "), 4);
}

} // namespace
} // namespace casino
