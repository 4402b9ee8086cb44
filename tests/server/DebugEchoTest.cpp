/*
 * Raises a server event that carries the access key and exchanges a batch with debug logging
 * switched on, then opens the log panel and gathers the text of the controls on screen. The
 * switches are set before the exchange because the panel, opened afterwards, shows what was logged
 * during it.
 */
#include "core/data/Data.h"
#include "devtools/DevGUIMenuTools.h"
#include "platform/gui/Gui.h"
#include "platform/input/KeyCode.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Templates.h"
#include "tests/support/SessionTest.h"

#include <gmock/gmock.h>

namespace casino {
namespace {

using testing::HasSubstr;
using testing::Not;

using DebugEchoTest = SessionTest;

TEST_F(DebugEchoTest, ShowsTheExchangeButNotTheAccessKey)
{
    logIn();
    Data::debugMode = true;
    DevGUIMenuTools::customLogEditor = true;
    Settings::setInt("debugOptionalLogs", 1);
    server.raise("greeting", DataNode::object({{"access_key", Server::accessKey}}));
    exchangeBatch();
    DevGUIMenuTools::customLogEditor = false;

    instantiate(Templates::load("devtools/log_panel"));
    pressKey(KeyCode::BackQuote);
    frames(2);
    std::string shown;
    for (const Gui::ShownControl& control : Gui::shownControls())
        shown += control.text + '\n';
    // The masked field proves that the event's data was echoed, so the key's absence below is not
    // owed to a missing line.
    EXPECT_THAT(shown, HasSubstr("access_key=***"));
    EXPECT_THAT(shown, HasSubstr("greeting"));
    EXPECT_THAT(shown, Not(HasSubstr(Server::accessKey)));
}

} // namespace
} // namespace casino
