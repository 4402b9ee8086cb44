#include <vector>

#include "dialogs/Dialog.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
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

// A machine left behind lets go of its templates and of the scenes made from its record, which its next visit makes
// again; what was put in place by hand stays.
TEST_F(ReturnToLobbyPlayTest, AMachineLeftLetsGoOfItsTemplatesAndScenes)
{
    Resources::put("machines/ani04/kept", DataNode::object({{"kept", true}}));
    startToLobby();
    closeDialogs();
    for (int visit = 0; visit < 2; ++visit) {
        openMachine("ani04");
        const Ref<SceneObject> baseGame = Templates::load("machines/ani04/base_game");
        const Shared<const DataNode> scene = Resources::data("machines/ani04/base_game");
        ASSERT_TRUE(baseGame);
        ASSERT_TRUE(scene);
        spinALoss("ani04");
        returnToLobby();
        EXPECT_FALSE(baseGame) << visit;
        EXPECT_NE(Resources::data("machines/ani04/base_game"), scene) << visit;
        EXPECT_TRUE(Resources::data("machines/ani04/kept")) << visit;
    }
}

} // namespace

} // namespace casino
