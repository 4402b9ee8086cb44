#include "platform/gui/Gui.h"
#include "platform/gui/GuiView.h"
#include "platform/input/RawInput.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/controls/CheckBox.h"
#include "platform/widgets/controls/ScrollCentering.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/TextInput.h"
#include "tests/support/UiTest.h"
#include "ui/WidgetExt.h"

#include <functional>

namespace casino {

namespace {

class ControlRecorder : public Component {
public:
    static void describe(Description<ControlRecorder>& type)
    {
        type.method("clicked", &ControlRecorder::clicked)
            .method("OnInputChanged", &ControlRecorder::changed)
            .method("OnSubmit", &ControlRecorder::submitted);
    }

    void clicked(Ref<SceneObject> button) { heard += button->name() + ";"; }
    void changed(Ref<TextInput> input) { heard += "~" + input->text() + ";"; }
    void submitted(std::string text) { heard += "=" + text + ";"; }

    std::string heard;
};
REGISTER_COMPONENT(ControlRecorder, Component);

/// A developer window in the top left corner, with a button and a label of its own straight on the screen.
class DeveloperView : public Component, public GuiView {
public:
    void onGui() override
    {
        {
            const Gui::Window window(1, area, "Tools");
            Gui::label("Nothing to press here");
        }
        clicks += Gui::button({Screen::width() - 200.0f, 0, 100, 40}, "Reset");
        Gui::label({Screen::width() - 200.0f, 100, 100, 40}, "Just a note");
    }

    Rect area{0, 0, 400, 300};
    int clicks = 0;
};
REGISTER_COMPONENT(DeveloperView, Component);

class ControlsTest : public UiTest {
public:
    void show(const std::string& children)
    {
        dialog = spawnUi(R"({"components": {"ControlRecorder": {}}, "children": {)" + children + "}}");
        frames();
    }

    std::string heard() { return std::exchange(dialog->component<ControlRecorder>()->heard, {}); }

    Ref<SceneObject> dialog;
};

} // namespace

TEST_F(ControlsTest, OnlyAPressAndReleaseOnAnOpenButtonIsAClick)
{
    show(R"("Ok": {"scale": 200, "components": {"Sprite": {"image": "White"}, "TouchArea": {}, "ImageButton": {},
        "ButtonScale": {}, "ClickMessage": {"functionName": "clicked"}}})");
    const Ref<SceneObject> ok = dialog->find("Ok");
    tapAt(onScreen(90, 90));
    drag(onScreen(0, 0), onScreen(300, 0));
    EXPECT_EQ(heard(), "Ok;");

    // Input that is switched off in mid-press still lets the button come back up.
    RawInput::injectTouchDown(onScreen(0, 0));
    seconds(0.2);
    EXPECT_EQ(ok->transform()->localScale().x, 190);
    WidgetExt::disableAllMouseInput();
    WidgetExt::disableAllMouseInput();
    RawInput::injectTouchUp(onScreen(0, 0));
    seconds(0.2);
    EXPECT_EQ(ok->transform()->localScale().x, 200);
    WidgetExt::enableAllMouseInput();

    ok->component<ImageButton>()->setClickable(false);
    tapAt(onScreen(0, 0));
    EXPECT_EQ(heard(), "");
    EXPECT_LT(ok->component<Sprite>()->color().r, 1);
    ok->component<ImageButton>()->setClickable(true);
    tap(ok);
    EXPECT_EQ(heard(), "Ok;");
    EXPECT_EQ(ok->component<Sprite>()->color(), Color::white());
}

// A window under load hands over all that came during a long frame at once: each quick press and release in it is
// still one click, on the button it was made on, and typing that came first does not hold it back or lose it.
TEST_F(ControlsTest, EveryQuickTapWithinOneSlowFrameIsOneClick)
{
    show(R"("Ok": {"position": [-150, 0], "scale": 200, "components": {"Sprite": {}, "TouchArea": {}, "ImageButton": {},
        "ClickMessage": {"functionName": "clicked"}}},
        "Other": {"position": [150, 0], "scale": 200, "components": {"Sprite": {}, "TouchArea": {}, "ImageButton": {},
        "ClickMessage": {"functionName": "clicked"}}})");
    frameSeconds = 0.5;
    const auto quickTap = [](Vec2 point) {
        RawInput::injectTouchMove(point);
        RawInput::injectTouchDown(point);
        RawInput::injectTouchUp(point);
    };
    const struct {
        const char* what;
        std::function<void()> withinOneFrame;
        std::string clicks;
    } cases[] = {
        {"one tap", [&] { quickTap(onScreen(-150, 0)); }, "Ok;"},
        {"a tap on each button",
            [&] {
                quickTap(onScreen(-150, 0));
                quickTap(onScreen(150, 0));
            },
            "Ok;Other;"},
        {"two taps on one button",
            [&] {
                quickTap(onScreen(150, 0));
                quickTap(onScreen(150, 0));
            },
            "Other;Other;"},
        {"a tap after typing",
            [&] {
                typeOnKeyboard("ok");
                quickTap(onScreen(-150, 0));
            },
            "Ok;"},
    };
    for (const auto& one : cases) {
        one.withinOneFrame();
        frames(4);
        EXPECT_EQ(heard(), one.clicks) << one.what;
        seconds(1);
    }
}

// A pressed button shrinks a little, and in a slow frame it has shrunk before the release is seen: a finger that
// pressed it near its edge and did not move still clicks it, unless something has since come over it.
TEST_F(ControlsTest, AButtonThatShrinksFromUnderAStillFingerIsStillClicked)
{
    show(R"("Ok": {"scale": 200, "components": {"Sprite": {}, "TouchArea": {}, "ImageButton": {}, "ButtonScale": {},
        "ClickMessage": {"functionName": "clicked"}}})");
    const Vec2 nearTheEdge = onScreen(98, 0);
    for (const double frame : {1.0 / 60, 0.5}) {
        frameSeconds = frame;
        RawInput::injectTouchDown(nearTheEdge);
        RawInput::injectTouchUp(nearTheEdge);
        frames(3);
        EXPECT_EQ(heard(), "Ok;") << frame;
    }

    RawInput::injectTouchDown(nearTheEdge);
    frames();
    const Ref<SceneObject> cover =
        spawnUi(R"({"position": [0, 0, -1], "scale": 400, "components": {"TouchArea": {}}})");
    RawInput::injectTouchUp(nearTheEdge);
    frames(2);
    EXPECT_EQ(heard(), "") << "released over what came over the button";
}

TEST_F(ControlsTest, AButtonsTintLeavesTheGamesOwnColourAndFadeAlone)
{
    show(R"("Ok": {"scale": 200, "components": {"Sprite": {}, "TouchArea": {}, "Button": {}}})");
    const Ref<Sprite> sprite = dialog->componentInChildren<Sprite>();
    sprite->setColor({1, 0, 0, 0});
    sprite->component<Button>()->setClickable(false);
    seconds(0.2);
    sprite->setAlpha(1);
    EXPECT_EQ(sprite->color(), (Color{0.5f, 0, 0, 1}));
    sprite->component<Button>()->setClickable(true);
    tap(sprite->sceneObject());
    seconds(0.2);
    EXPECT_EQ(sprite->color(), Color::red());
}

TEST_F(ControlsTest, AListScrollsWithinItsBoundsAndHiddenRowsTakeNoClicks)
{
    show(R"("List": {"components": {"Panel": {"clipSize": [200, 300]}, "ScrollView": {}}, "children": {"Row": {
        "position": [0, 100], "scale": [200, 100], "repeat": {"count": 10, "step": [0, -100]},
        "components": {"Sprite": {}, "TouchArea": {}, "ScrollDragArea": {}, "ClickMessage": {"functionName": "clicked"}}}}})");
    const Ref<Transform> list = dialog->find("List")->transform();
    tapAt(onScreen(0, -200));
    tapAt(onScreen(0, -100));
    EXPECT_EQ(heard(), "Row2;");

    drag(onScreen(0, 100), onScreen(0, -100));
    seconds(2);
    EXPECT_NEAR(list->localPosition().y, 0, 1);
    for (int i = 0; i < 5; ++i)
        drag(onScreen(0, -100), onScreen(0, 140));
    seconds(3);
    EXPECT_NEAR(list->localPosition().y, 700, 1);
    EXPECT_EQ(heard(), "");

    dialog->find("List/Row4")->addComponent<ScrollCentering>();
    seconds(2);
    tapAt(onScreen(0, 0));
    EXPECT_EQ(heard(), "Row4;");
}

TEST_F(ControlsTest, SlidersAndCheckBoxesFollowThePointer)
{
    show(R"("Slider": {"components": {"TouchArea": {"size": [400, 50]}, "Slider": {"thumb": {}}}},
        "Box": {"position": [0, 200], "components": {"TouchArea": {"size": [50, 50]}, "CheckBox": {"checkMark": {}}}})");
    const Ref<Slider> slider = dialog->componentInChildren<Slider>();
    tapAt(onScreen(100, 0));
    EXPECT_NEAR(slider->value(), 0.75f, 0.001f);
    drag(onScreen(0, 0), onScreen(-500, 80));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_NEAR(slider->thumb->localPosition().x, -200, 0.01f);

    const Ref<CheckBox> box = dialog->componentInChildren<CheckBox>();
    EXPECT_FALSE(box->checkMark->isActive());
    tap(box->sceneObject());
    EXPECT_TRUE(box->checkMark->isActive());
}

TEST_F(ControlsTest, ATextInputTakesTypingOnlyWhileSelected)
{
    show(R"("Name": {"components": {"TouchArea": {"size": [400, 50]},
        "TextInput": {"maxChars": 4, "label": {"scale": 30, "components": {"Label": {"text": "Your name"}}}}}})");
    const Ref<Label> label = dialog->componentInChildren<Label>();
    typeText("x");
    EXPECT_EQ(label->text(), "Your name");

    tap(dialog->find("Name"));
    typeText("Zoë\b[-]");
    EXPECT_EQ(label->processedText(), "Zo[-|");
    typeText("\b\bé\n");
    typeText("x");
    EXPECT_EQ(heard(), "~Zo[-;~Zoé;=Zoé;");
    EXPECT_EQ(label->text(), "Zoé");
}

TEST_F(ControlsTest, APressOnADeveloperWindowOrItsControlsIsNotAlsoTheGames)
{
    show(R"("Under": {"scale": 4000, "components": {"TouchArea": {}, "ClickMessage": {"functionName": "clicked"}}})");
    const Ref<DeveloperView> view = spawn<DeveloperView>();
    frames(2);
    const float top = Screen::height();
    const float right = Screen::width();

    // Points are from the bottom left, the window's from the top left.
    tapAt({200, top - 150});
    tapAt({right - 150, top - 20});
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(view->clicks, 1);

    // A label drawn on the screen lets the press through, as does the screen beside the window.
    tapAt({right - 150, top - 120});
    tapAt({420, top - 150});
    EXPECT_EQ(heard(), "Under;Under;");

    // A press that the game took and that is let go over the window is no click.
    drag({410, top - 150}, {390, top - 150});
    EXPECT_EQ(heard(), "");

    // Once the window has gone, the game has the whole screen again.
    view->sceneObject()->setActive(false);
    frames(2);
    tapAt({200, top - 150});
    EXPECT_EQ(heard(), "Under;");
}

} // namespace casino
