#include "platform/gui/Gui.h"
#include "platform/gui/GuiView.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

class TestView : public Component, public GuiView {
public:
    void onGui() override
    {
        const Gui::Window window(1, area, "Tools");
        {
            const Gui::Row row;
            Gui::label("Clicks", {.width = 120, .color = Color::yellow()});
            clicks += Gui::button("Add");
            const Gui::Enabled enabled(false);
            clicks += Gui::button("Locked");
        }
        isOn = Gui::toggle(isOn, "Sound");
        name = Gui::textField(name);
        choice = Gui::selectionGrid(choice, {"One", "Two", "Three"}, 2);
        const Gui::ScrollView view(scroll);
        for (int i = 0; i < 40; ++i)
            Gui::label("Line " + std::to_string(i));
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
    void tapControl(const std::string& text)
    {
        for (const Gui::ShownControl& control : Gui::shownControls()) {
            if (control.text == text)
                return tapAt(control.screenPoint);
        }
        ADD_FAILURE() << "No control " << text;
    }

    Ref<TestView> view = spawn<TestView>();
};

TEST_F(GuiTest, ControlsAnswerToTapsAndTyping)
{
    frames(2);
    for (const char* text : {"Add", "Locked", "Sound", "Three", "Ann"})
        tapControl(text);
    typeText("ie");
    EXPECT_EQ(view->clicks, 1);
    EXPECT_TRUE(view->isOn);
    EXPECT_EQ(view->choice, 2);
    EXPECT_EQ(view->name, "Annie");

    drag({300, 612}, {350, 512});
    EXPECT_EQ(view->area, (Rect{150, 200, 400, 300}));
    view->scroll.y = 50;
    frames(2);
    EXPECT_EQ(view->scroll.y, 50);
    screenshot("gui.png");
}

TEST_F(GuiTest, AFaultInsideNestedGroupsCostsOnlyThatFrame)
{
    expectError("Broken view");
    view->failsOnce = true;
    frames(3);
    tapControl("Add");
    EXPECT_EQ(view->clicks, 1);
}

} // namespace
} // namespace casino
