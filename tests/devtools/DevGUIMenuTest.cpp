/*
 * Tests the base of the developer menu pages: building a page tree from JSON, keeping the stack of
 * open pages, and the shared number, date and log fields. The fields are drawn anew each frame
 * from a value and return the new one, so the test views store the result and pass it in again on
 * the next frame. Input goes through taps and keys as it would from a user.
 */
#include "devtools/DevGUIMenu.h"
#include "core/json/JSON.h"
#include "devtools/DevGUIMenuMain.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiView.h"
#include "tests/support/SceneTest.h"

#include <limits>

namespace casino {

namespace {

/// A page that lets the test work its shared fields.
class DevGUIMenuProbe : public DevGUIMenu {
public:
    void drawGuts() override {}

    using DevGUIMenu::dateInputField;
    using DevGUIMenu::drawLog;
    using DevGUIMenu::intInputField;
};

// Registration lets the JSON name the class as Probe; the DevGUIMenu prefix is put on when it is
// looked up, as the error for NoSuchPage shows.
REGISTER_DEVGUI_MENU(DevGUIMenuProbe);

/// Draws one field a frame in a window of its own, as a page would.
class FieldView : public Component, public GuiView {
public:
    // The returned value is written back at once. Without that, a tap would be lost on the next
    // frame.
    void onGui() override
    {
        const Gui::Window window(1, area, "Fields");
        const Gui::Row row;
        if (isDate)
            date = page.dateInputField("Install Date", date, 1);
        else
            number = page.intInputField("Count", std::to_string(number), 5, 0, most);
    }

    DevGUIMenuProbe page;
    Rect area{0, 0, 600, 200};
    bool isDate = false;
    int number = 7;
    int most = 10;
    DateTime date{2026, 3, 1};
};

class DevGUIMenuTest : public SceneTest {
public:
    // Taps the first control with exactly this text, so a test must choose a text that is unique
    // on screen or comes first.
    void tapControl(const std::string& text)
    {
        for (const Gui::ShownControl& control : Gui::shownControls()) {
            if (control.text == text)
                return tapAt(control.screenPoint);
        }
        ADD_FAILURE() << "No control " << text;
    }

    static Shared<DevGUIMenu> build(const std::string& json) { return DevGUIMenu::create(JSON::parse(json), nullptr); }

    static List<std::string> names(const Shared<DevGUIMenu>& node)
    {
        List<std::string> all;
        for (const Shared<DevGUIMenu>& child : node->children)
            all.push_back(child->name);
        return all;
    }
};

TEST_F(DevGUIMenuTest, TheTreeTakesItsLabelsAndSkipsUnknownPagesWithTheirSubtrees)
{
    // The unknown page is reported once and dropped together with its child, so neither Lost nor
    // Below lost appears in the tree.
    expectError("Did not find DevGUI class: DevGUIMenuNoSuchPage");
    const Shared<DevGUIMenu> root = build(R"({"class_name": "Main", "name": "Top", "menus": [
        {"class_name": "Probe"},
        {"class_name": "Probe", "name": ""},
        {"class_name": "NoSuchPage", "name": "Lost", "menus": [{"class_name": "Probe", "name": "Below lost"}]},
        {"class_name": "Probe", "name": "Last", "is_in_lobby": "false", "is_in_game": "maybe", "specific_game_key": "nile01",
         "menus": [{"class_name": "Probe", "name": "Deep"}]}
    ]})");

    ASSERT_TRUE(root);
    EXPECT_TRUE(root.is<DevGUIMenuMain>());
    EXPECT_EQ(root->name, "Top");
    // Without a name the page is labelled by its class, Probe, whereas a name that is given but
    // blank is kept.
    EXPECT_EQ(names(root), (List<std::string>{"Probe", "", "Last"}));
    const Shared<DevGUIMenu> last = root->children[2];
    EXPECT_FALSE(last->isInLobby);
    EXPECT_TRUE(last->isInGame) << "Text that says neither leaves the default.";
    EXPECT_EQ(last->specificGameKey, "nile01");
    // The parent link is what setMenu needs to find its way from a page back to the root.
    EXPECT_EQ(last->children[0]->parent.get(), last.get());

    DevGUIMenu::setMenu(last->children[0]);
    // Opening Deep puts the whole path on the stack, root first: Top, Last, Deep.
    ASSERT_EQ(DevGUIMenu::stack.count(), 3);
    EXPECT_EQ(DevGUIMenu::stack[0].get(), root.get());
    EXPECT_EQ(DevGUIMenu::stack[2]->name, "Deep");
    // The stack is static, so clearing it also keeps these pages from reaching the next test.
    DevGUIMenu::setMenu(nullptr);
    EXPECT_TRUE(DevGUIMenu::stack.empty());
}

TEST_F(DevGUIMenuTest, TheNumberFieldClampsItsButtonsButNotWhatIsTyped)
{
    const Ref<FieldView> view = spawn<FieldView>();
    frames(2);
    // The step is 5 and the range 0 to 10: 7 + 5 would be 12 and stops at 10, and the tap below
    // then gives 5.
    tapControl("+");
    EXPECT_EQ(view->number, 10) << "7 and 5 is clamped to the top.";
    tapControl("-");
    EXPECT_EQ(view->number, 5);

    tapControl("5");
    // More backspaces than the single digit needs, which must do no harm.
    for (int i = 0; i < 3; ++i)
        pressKey(KeyCode::Backspace);
    typeText(" 99 ");
    // Typed text is read without its surrounding spaces and may exceed the maximum of 10; only the
    // buttons clamp.
    EXPECT_EQ(view->number, 99);
    typeText("x");
    EXPECT_EQ(view->number, 99) << "Text that is no number leaves the value.";
}

TEST_F(DevGUIMenuTest, AStepPastTheLargestIntStopsThere)
{
    const Ref<FieldView> view = spawn<FieldView>();
    view->most = std::numeric_limits<int>::max();
    // Two below the largest int, a step of 5 would overflow, so the sum must be limited before it
    // is formed or in a wider type.
    view->number = view->most - 2;
    frames(2);
    tapControl("+");
    EXPECT_EQ(view->number, view->most);
}

TEST_F(DevGUIMenuTest, TheDateFieldStepsByDaysAndIgnoresTyping)
{
    const Ref<FieldView> view = spawn<FieldView>();
    view->isDate = true;
    frames(2);
    tapControl("+");
    tapControl("+");
    tapControl("-");
    // One day forward twice and back once, from 1 March.
    EXPECT_EQ(view->date, DateTime(2026, 3, 2));
    // The control is found by the date it shows, and typing into it must change nothing.
    tapControl("3/2/2026");
    typeText("1");
    EXPECT_EQ(view->date, DateTime(2026, 3, 2));
}

TEST_F(DevGUIMenuTest, ThePageLogShowsTheLast32000CharactersAndRefreshesOnlyOnChange)
{
    std::string shown;
    size_t shownLength = 0;
    std::string log(40000, 'a');
    log += "end";
    // Draws the log for one frame in a window of its own and then removes the view, because the
    // view's draw function holds references to this test's locals.
    const auto drawOnce = [&] {
        struct OneLog : Component, GuiView {
            std::function<void()> draw;
            void onGui() override
            {
                Rect area{0, 0, 400, 400};
                const Gui::Window window(2, area, "Log");
                draw();
            }
        };
        const Ref<OneLog> view = spawn<OneLog>();
        view->draw = [&] { DevGUIMenuProbe::drawLog(log, shown, shownLength); };
        frames();
        destroy(view->sceneObject());
        frames();
    };
    drawOnce();
    // Of the 40003 characters only the tail is kept, so the newest text is what remains visible.
    EXPECT_EQ(shown.size(), DevGUIMenu::DISPLAY_LOG_LENGTH);
    EXPECT_TRUE(shown.ends_with("end"));
    // The length remembered is that of the full log, not of the part shown; it is what the next
    // draw compares with to notice a change.
    EXPECT_EQ(shownLength, log.size());

    // A log that has become shorter must count as changed too, or the old text would stay on
    // screen.
    log = "short";
    drawOnce();
    EXPECT_EQ(shown, "short");
}

} // namespace
} // namespace casino
