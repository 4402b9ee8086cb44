/*
 * Logs entries, opens the log panel with a key press, and checks the texts the GUI shows, tapping
 * controls by their text.
 */
#include "sdk/logging/CustomLog.h"

#include "core/data/Data.h"
#include "platform/gui/Gui.h"
#include "platform/input/KeyCode.h"
#include "platform/templates/Templates.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace casino {
namespace {

using CustomLog::Log;
using testing::ElementsAre;

class CustomLogTest : public SceneTest {
public:
    List<std::string> shownTexts()
    {
        frames(2);
        List<std::string> texts;
        for (const Gui::ShownControl& control : Gui::shownControls())
            texts.push_back(control.text);
        return texts;
    }

    // The text must be on screen. Calling shownTexts first refreshes the controls, so the index
    // found matches the list it is then used on.
    void click(const std::string& text)
    {
        const int index = shownTexts().indexOf(text);
        tapAt(Vec2(Gui::shownControls()[index].screenPoint));
    }
};

TEST_F(CustomLogTest, CountsRepeatsAndFiltersByTag)
{
    Log::log("not in debug mode");
    Data::debugMode = true;
    for (int i = 0; i < 3; ++i)
        Log::log("again", Color::cyan(), "  ");
    Log::log("spin", {"reels", Color::red()});
    instantiate(Templates::load("devtools/log_panel"));
    pressKey(KeyCode::BackQuote);
    // The entry logged before debug mode is absent, and the blank tag of "again" adds no button
    // beside "reels".
    EXPECT_THAT(shownTexts(), ElementsAre("Email", "Clear", "Log", "X", "Tags:", "reels", "(x3) again", "spin"));

    click("reels");
    EXPECT_FALSE(shownTexts().contains("(x3) again"));
    click("Clear");
    // An untagged entry shows again, so Clear has also lifted the "reels" filter.
    Log::log("untagged");
    EXPECT_TRUE(shownTexts().contains("untagged"));
}

} // namespace
} // namespace casino
