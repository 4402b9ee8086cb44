#pragma once

#include "tests/support/GameTest.h"

namespace casino {

/// The whole game in debug mode, with the developer panel within reach.
class DevPanelTest : public GameTest {
public:
    DevPanelTest();
    ~DevPanelTest() override;

    /// Three fingers down at once, as a tester opens and closes the panel on a device.
    void touchWithThreeFingers();
    /// Taps the first control of the last pass that shows this text, and draws once more. Fails the test when there is
    /// none.
    void tapControl(const std::string& text);
    bool showsControl(const std::string& text) const;
    /// Taps the text field that follows the label, and types into it.
    void typeInto(const std::string& label, const std::string& text);
    /// Opens the panel if it is closed, and goes to the page with this label on the path from the main page.
    void openPage(const List<std::string>& path);
};

} // namespace casino
