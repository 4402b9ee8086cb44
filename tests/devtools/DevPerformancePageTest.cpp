/*
 * Checks the performance page, first its plain functions for frame rate steps and texture lists,
 * then its buttons in a running game. The frame rate, the warning count and the cameras are shared
 * with the rest of the program, so the tests compare with earlier values or put back what they
 * changed.
 */
#include "devtools/DevGUIMenuPerformance.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "tests/devtools/DevPanelTest.h"

namespace casino {

namespace {

TEST(DevGUIMenuPerformanceTest, TheFrameRateStepsByFiveUpToSixtyAndThenUnlimited)
{
    struct Case {
        int rate, lowered, raised;
    };
    // A rate of -1 means unlimited. Raising 58 would give 63 and is held at 60, and 60 goes on to
    // -1. Lowering 7 stops at 5, while 3 and 1 are already below that and stay as they are.
    for (const Case& c : {Case{-1, 60, -1}, Case{58, 53, 60}, Case{60, 55, -1}, Case{7, 5, 12}, Case{5, 5, 10},
             Case{3, 3, 8}, Case{1, 1, 6}}) {
        EXPECT_EQ(DevGUIMenuPerformance::lowerFrameRate(c.rate), c.lowered) << c.rate;
        EXPECT_EQ(DevGUIMenuPerformance::raiseFrameRate(c.rate), c.raised) << c.rate;
    }
}

class DevPerformancePageTest : public DevPanelTest {
public:
    ~DevPerformancePageTest() override { Screen::setTargetFrameRate(rateBefore); }

    // Read while the fixture is built, before a test can change the rate; the destructor sets it
    // again.
    const int rateBefore = Screen::targetFrameRate();
};

TEST_F(DevPerformancePageTest, TexturesAreCountedInSixtyFourBitsAndListedLargestFirst)
{
    // 30000 * 30000 * 4 is 3,600,000,000 bytes, more than a signed 32-bit number holds, and about
    // 3433.2 MB at 1,048,576 bytes each.
    const Shared<Texture> big = Texture::painted({30000, 30000}, {});
    big->name = "huge";
    const Shared<Texture> small = Texture::painted({2, 3}, {});
    small->name = "tiny";

    const std::string stats = DevGUIMenuPerformance::textureStats();
    // Skips to the number after the first "; "; stod stops by itself at the unit behind it.
    const double megabytes = std::stod(stats.substr(stats.find("; ") + 2));
    EXPECT_GT(megabytes, 3433) << "30000 x 30000 x 4 bytes are past what 32 bits hold: " << stats;
    EXPECT_TRUE(stats.ends_with(" MB  "));

    const std::string list = DevGUIMenuPerformance::getTextureList();
    EXPECT_TRUE(list.starts_with("LARGEST TEXTURES:\nName: huge (30000x30000), 3,600,000,000 bytes\n")) << list;
    // Searched for anywhere in the list, since other textures may stand between the two. Its size
    // is 2 * 3 * 4 = 24 bytes.
    EXPECT_NE(list.find("Name: tiny (2x3), 24 bytes\n"), std::string::npos);
}

TEST_F(DevPerformancePageTest, ThePageCountsWarningsStepsTheFrameRateAndRestoresTheCamerasItSwitchedOff)
{
    const int warnings = DevGUIMenuPerformance::memoryWarningCount;
    startToLobby();
    openPage({"Performance"});
    tapControl("MemWarn");
    EXPECT_EQ(DevGUIMenuPerformance::memoryWarningCount, warnings + 1);
    EXPECT_EQ(timesLogged("Just forced a memory cleanup."), 1);

    // From 58 the first +5 lands on the limit of 60, and the second lifts the limit.
    Screen::setTargetFrameRate(58);
    frames();
    tapControl("+5");
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_TRUE(showsControl("Framerate limit: 60 FPS"));
    tapControl("+5");
    EXPECT_TRUE(showsControl("Framerate limit: Unlimited"));

    List<Ref<Camera>> on;
    for (const Ref<Camera>& camera : Scenes::findComponents<Camera>())
        if (camera->isEnabled())
            on.push_back(camera);
    ASSERT_FALSE(on.empty());
    // One camera is switched off by hand and taken out of the list, so the rest can be checked for
    // coming back and this one for staying off.
    on.front()->setEnabled(false);
    const Ref<Camera> wasOff = on.front();
    on.erase(on.begin());
    // The label tells the present state, so a tap on "Rendering: On" switches the cameras off.
    tapControl("Rendering: On");
    for (const Ref<Camera>& camera : on)
        EXPECT_FALSE(camera->isEnabled());
    tapControl("Rendering: Off");
    for (const Ref<Camera>& camera : on)
        EXPECT_TRUE(camera->isEnabled());
    EXPECT_FALSE(wasOff->isEnabled()) << "A camera that was off stays off.";
    wasOff->setEnabled(true);

    tapControl("Extra Info: Off");
    frames();
    screenshot("devpanel/performance.png");
}

} // namespace
} // namespace casino
