#include <vector>

#include "dialogs/Dialog.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class ReturnToLobbyPlayTest : public GameTest {
public:
    /// Closes every dialog the lobby opens, and tells how many of them asked the guest to connect.
    int connectPromptsWhileClosing()
    {
        int prompts = 0;
        seconds(1);
        for (int i = 0; i < 20 && Dialog::isShowing(); ++i) {
            if (Dialog::currentTypeKey() == "antisocial")
                ++prompts;
            if (!Dialog::isAnimating())
                Dialog::close();
            seconds(1);
        }
        return prompts;
    }
};

// A guest is asked to connect the first time the lobby wakes after a spin, and left alone on every later return and
// after a restart, so that a tap meant for a machine never lands on the prompt.
TEST_F(ReturnToLobbyPlayTest, AGuestIsAskedToConnectOnceAndNotOnEveryReturn)
{
    startToLobby();
    closeDialogs();
    std::vector<int> prompts;
    for (int visit = 0; visit < 3; ++visit) {
        openMachine("ani04");
        spinALoss("ani04");
        returnToLobby();
        prompts.push_back(connectPromptsWhileClosing());
    }
    // Having been asked is kept with the device's settings.
    restart();
    closeDialogs();
    openMachine("ani04");
    spinALoss("ani04");
    returnToLobby();
    prompts.push_back(connectPromptsWhileClosing());
    EXPECT_EQ(prompts, (std::vector<int>{1, 0, 0, 0}));
}

} // namespace

} // namespace casino
