/*
 * Checks a GUI whose controls are declared anew on each pass of onGui and report through their
 * return values what the player did. The view keeps the state and hands it in again each time.
 * Tests find a control by its text among those last shown, so frames must have run before a tap,
 * and the resulting change is read from the view's fields after more frames.
 */
#include "platform/gui/Gui.h"
#include "platform/gui/GuiView.h"
#include "platform/input/RawInput.h"
#include "tests/support/SceneTest.h"

#include <functional>
#include <optional>

namespace casino {
namespace {

class TestView : public Component, public GuiView {
public:
    void onGui() override
    {
        // Window, Row, Enabled and ScrollView last as long as their objects, so the braces decide
        // what each one holds, and a fault closes them on its way out.
        const Gui::Window window(1, area, "Tools");
        {
            const Gui::Row row;
            Gui::label("Clicks", {.width = 120, .color = Color::yellow()});
            clicks += Gui::button("Add");
            // Declared after "Add", so only "Locked" is disabled; the end of the row lifts it for
            // the controls below.
            const Gui::Enabled enabled(false);
            clicks += Gui::button("Locked");
        }
        isOn = Gui::toggle(isOn, "Sound");
        name = Gui::textField(name);
        choice = Gui::selectionGrid(choice, {"One", "Two", "Three"}, 2);
        const Gui::ScrollView view(scroll);
        for (int i = 0; i < 40; ++i)
            Gui::label("Line " + std::to_string(i));
        // The flag is cleared before the throw, so a single pass fails, with the window and the
        // scroll view still open.
        if (std::exchange(failsOnce, false))
            throw Fault("Broken view");
    }

    Rect area{100, 100, 400, 300};
    Vec2 scroll;
    int clicks = 0;
    int choice = 0;
    bool isOn = false;
    bool failsOnce = false;
    std::string name = "Ann";
};

class GuiTest : public SceneTest {
public:
    // Gives the first control with this text, so texts that tests look for should be unique within
    // the view.
    static std::optional<Vec2> controlAt(const std::string& text)
    {
        for (const Gui::ShownControl& control : Gui::shownControls()) {
            if (control.text == text)
                return control.screenPoint;
        }
        // Marks the test as failed but lets it run on; the callers skip their tap when there is no
        // point.
        ADD_FAILURE() << "No control " << text;
        return std::nullopt;
    }

    void tapControl(const std::string& text)
    {
        if (const std::optional<Vec2> point = controlAt(text))
            tapAt(*point);
    }

    /// As a window hands over a click made with no pause, all of it between two frames.
    static void clickControlWithinOneFrame(const std::string& text)
    {
        if (const std::optional<Vec2> point = controlAt(text)) {
            RawInput::injectTouchMove(*point);
            RawInput::injectTouchDown(*point);
            RawInput::injectTouchUp(*point);
        }
    }

    Ref<TestView> view = spawn<TestView>();
};

TEST_F(GuiTest, ControlsAnswerToTapsAndTyping)
{
    frames(2);
    // The text field comes last, so that it has the focus when the typing starts.
    for (const char* text : {"Add", "Locked", "Sound", "Three", "Ann"})
        tapControl(text);
    typeText("ie");
    // "Locked" was tapped as well, but a disabled button adds nothing.
    EXPECT_EQ(view->clicks, 1);
    EXPECT_TRUE(view->isOn);
    EXPECT_EQ(view->choice, 2);
    EXPECT_EQ(view->name, "Annie");

    // The drag goes right by 50 and its y falls by 100, while the window's y grows from 100 to
    // 200: screen points count upwards, areas downwards.
    drag({300, 612}, {350, 512});
    EXPECT_EQ(view->area, (Rect{150, 200, 400, 300}));
    view->scroll.y = 50;
    frames(2);
    EXPECT_EQ(view->scroll.y, 50);
    screenshot("gui.png");
}

// A slow frame may bring a whole click, or two, or one after some typing: each is taken, once.
TEST_F(GuiTest, EveryQuickClickWithinOneSlowFrameIsTakenOnce)
{
    frameSeconds = 0.5;
    frames(2);
    const struct {
        const char* what;
        std::function<void()> withinOneFrame;
        int clicks;
        bool isOn;
    } cases[] = {
        {"one click", [] { clickControlWithinOneFrame("Add"); }, 1, false},
        {"a click on each of two controls",
            [] {
                clickControlWithinOneFrame("Add");
                clickControlWithinOneFrame("Sound");
            },
            1, true},
        {"two clicks on one button",
            [] {
                clickControlWithinOneFrame("Add");
                clickControlWithinOneFrame("Add");
            },
            2, false},
        {"a click after typing",
            [] {
                typeOnKeyboard("ok");
                clickControlWithinOneFrame("Add");
            },
            1, false},
    };
    for (const auto& one : cases) {
        view->clicks = 0;
        view->isOn = false;
        one.withinOneFrame();
        // A press and its release take separate frames, so two clicks on one button need four.
        frames(4);
        EXPECT_EQ(view->clicks, one.clicks) << one.what;
        EXPECT_EQ(view->isOn, one.isOn) << one.what;
        seconds(1);
    }
}

TEST_F(GuiTest, AFaultInsideNestedGroupsCostsOnlyThatFrame)
{
    expectError("Broken view");
    view->failsOnce = true;
    frames(3);
    // The tap lands only if the passes after the fault drew the window as usual, with no group
    // left open.
    tapControl("Add");
    EXPECT_EQ(view->clicks, 1);
}

} // namespace
} // namespace casino
