/*
 * Drives the panel through injected touches, as a tester would, and finds its controls in what the
 * last GUI pass drew. A control must therefore have been drawn before it can be tapped, and frames
 * are run after input so that the next lookup sees the result. openPage is built from the
 * three-finger touch and tapControl.
 */
#include "tests/devtools/DevPanelTest.h"

#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "devtools/DevGUIMenu.h"
#include "platform/gui/Gui.h"
#include "platform/input/RawInput.h"

#include <algorithm>

namespace casino {

namespace {

constexpr Vec2 fingers[] = {{400, 300}, {500, 300}, {600, 300}};

} // namespace

DevPanelTest::DevPanelTest()
{
    Data::isDebugModeForced = true;
}

DevPanelTest::~DevPanelTest()
{
    Data::isDebugModeForced = false;
}

void DevPanelTest::touchWithThreeFingers()
{
    // All three fingers go down before a frame runs, so the game sees them together.
    for (int finger = 0; finger < 3; ++finger)
        RawInput::injectTouchDown(fingers[finger], finger);
    frames();
    for (int finger = 0; finger < 3; ++finger)
        RawInput::injectTouchUp(fingers[finger], finger);
    frames(2);
}

void DevPanelTest::tapControl(const std::string& text)
{
    for (const Gui::ShownControl& control : Gui::shownControls()) {
        if (control.text == text) {
            tapAt(control.screenPoint);
            // The press is taken as the pass draws, so the next pass shows what it changed.
            frames();
            return;
        }
    }
    ADD_FAILURE() << "The panel shows no control " << text;
}

bool DevPanelTest::showsControl(const std::string& text) const
{
    return std::ranges::any_of(
        Gui::shownControls(), [&](const Gui::ShownControl& control) { return control.text == text; });
}

void DevPanelTest::typeInto(const std::string& label, const std::string& text)
{
    // A field is found by its place, as the control right after its label; a label that comes last
    // has no field and fails the test.
    const List<Gui::ShownControl> controls = Gui::shownControls();
    const auto found = std::ranges::find(controls, label, &Gui::ShownControl::text);
    if (found == controls.end() || std::next(found) == controls.end()) {
        ADD_FAILURE() << "The panel shows no field after " << label;
        return;
    }
    tapAt(std::next(found)->screenPoint);
    typeText(text);
    frames();
}

void DevPanelTest::openPage(const List<std::string>& path)
{
    if (!DevGUI::isActive())
        touchWithThreeFingers();
    frames();
    // The panel reopens on its last page, so the path starts from the main page to be the same
    // each time.
    tapControl(DevGUIMenu::mainMenu->name);
    for (const std::string& name : path) {
        tapControl(name);
        frames();
    }
}

} // namespace casino
