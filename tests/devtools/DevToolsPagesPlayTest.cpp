/*
 * Exercises the panel's Tools and Audio pages: time scale, error logging, account reset, collider
 * outlines and the tracking of sounds. Tests tap a control and then check the engine, the server
 * or the tracking log. Much of this state is static, so the fixture's destructor resets the
 * switches, the log and the time scale. The static helpers search the controls on show and the
 * audio log for a piece of text.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/input/ColliderVisualizer.h"
#include "devtools/DevGUI.h"
#include "devtools/DevGUIMenuAudio.h"
#include "devtools/DevGUIMenuTools.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/device/OtherApps.h"
#include "platform/engine/Time.h"
#include "platform/gui/Gui.h"
#include "sdk/logging/CustomLog.h"
#include "tests/devtools/DevPanelTest.h"

#include <algorithm>

namespace casino {

namespace {

class DevToolsPagesPlayTest : public DevPanelTest {
public:
    // Runs after a failed test too, so a changed time scale or a switch left on does not reach the
    // next test.
    ~DevToolsPagesPlayTest() override
    {
        DevGUIMenuTools::customLogErrors = false;
        DevGUIMenuAudio::trackAudio = DevGUIMenuAudio::logAllAudio = false;
        DevGUIMenuAudio::audioTrackingLog.clear();
        Time::setScale(1);
    }

    /// The first control below the rows of the path, which end in an empty spacer label.
    static std::string firstPageControl()
    {
        const List<Gui::ShownControl>& controls = Gui::shownControls();
        // Stops one short of the end, so that a control after the spacer exists. Without a spacer,
        // or with nothing below it, the result is an empty string.
        for (int i = 0; i + 1 < controls.count(); ++i) {
            if (controls[i].text.empty())
                return controls[i + 1].text;
        }
        return {};
    }

    static bool anyControlContains(const std::string& text)
    {
        return std::ranges::any_of(Gui::shownControls(),
            [&](const Gui::ShownControl& control) { return control.text.find(text) != std::string::npos; });
    }

    static bool logHas(const std::string& text)
    {
        return DevGUIMenuAudio::audioTrackingLog.find(text) != std::string::npos;
    }
};

TEST_F(DevToolsPagesPlayTest, TheToolsPageSetsTheTimeScaleAndRoutesLogLinesAndSurvivesAThrow)
{
    startToLobby();
    openPage({"Tools"});
    EXPECT_EQ(firstPageControl(), "Animation Speed");
    tapControl("10");
    EXPECT_EQ(Time::scale(), 10);
    // Set directly because the page's own control does not offer this value.
    Time::setScale(0.05f);
    frames(2);
    EXPECT_EQ(firstPageControl(), "Reset Player") << "Out of the slider's range the row is left out.";
    Time::setScale(1);
    frames();

    tapControl("Log Errors: Off");
    EXPECT_TRUE(DevGUIMenuTools::customLogErrors);
    EXPECT_TRUE(showsControl("Log Errors: On"));
    expectError("Testing a generic error logging");
    tapControl("Log Error");
    CustomLog::Log::setIsActive(true);
    frames(2);
    EXPECT_TRUE(anyControlContains("Testing a generic error logging")) << "The on-screen log shows the error.";
    // The on-screen log is switched off again before the page's controls are examined further.
    CustomLog::Log::setIsActive(false);
    frames();

    expectError("Testing a generic exception throwing");
    tapControl("Throw Exception");
    frames(2);
    // This row must be there although the tap before it threw while the page was being handled.
    EXPECT_TRUE(showsControl("Disable PTR Auto Surfacing: Off")) << "The next pass draws the whole page.";
}

TEST_F(DevToolsPagesPlayTest, ResetPlayerStartsTheAccountOverOnTheServer)
{
    startToLobby();
    // An unusual balance serves as a marker: if it is still there after the restart, the account
    // was not reset.
    server.setCredits(123'456'789);
    openPage({"Tools"});
    tapControl("Reset Player");
    EXPECT_FALSE(DevGUI::isActive());
    exchangeBatch();
    EXPECT_TRUE(server.received("refusal").empty());
    // The restart makes the client load the account again, so its credits can be compared with the
    // server's.
    restart();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    EXPECT_NE(server.credits(), 123'456'789);
}

TEST_F(DevToolsPagesPlayTest, CollidersAreOutlinedWhileEitherSwitchIsOn)
{
    startToLobby();
    openPage({"Tools"});
    tapControl("Visualize All Colliders");
    frames(5);
    EXPECT_TRUE(ColliderVisualizer::instance()->active);
    EXPECT_FALSE(ColliderVisualizer::instance()->allColliderRenderers->empty());
    screenshot("devpanel/colliders.png");
    tapControl("Visualize All Colliders");
    frames(2);
    EXPECT_FALSE(ColliderVisualizer::instance()->active);
}

TEST_F(DevToolsPagesPlayTest, TheAudioPageLogsATrackedSoundFromPlayToEnd)
{
    startToLobby();
    openPage({"Audio"});
    // The name is set before tracking is enabled, because enabling writes the name to the log at
    // once.
    DevGUIMenuAudio::audioToTrack = "menu_click";
    tapControl("Enable Audio Tracking. This must be enabled for anything to work.");
    EXPECT_TRUE(logHas("Tracking menu_click\nTWELM ID NOT FOUND \n"));

    tapControl("Play Audio");
    EXPECT_TRUE(logHas("Audio Play called menu_click at "));
    EXPECT_TRUE(logHas("Audio menu_click has started at "));
    // Long enough for the click to play out, which writes the end line and lets go of the tracked
    // sound.
    seconds(3);
    EXPECT_TRUE(logHas("Audio menu_click has reached its end at time "));
    EXPECT_FALSE(DevGUIMenuAudio::trackedAudioInfo);

    // The second play is cut short, so it takes the other way out and logs a stop, not an end.
    // Only the beginning of the duration is compared, because its last digits depend on timing.
    const Ref<PlayingAudio> again = Audio::play("menu_click");
    Audio::stopSound(again);
    frames();
    EXPECT_TRUE(logHas("Audio menu_click has stopped at "));
    EXPECT_TRUE(logHas("Play Duration : 00:00:0"));

    // The padding makes the log long, so that a mail carrying only part of it would fail. The text
    // is compared from its start, which leaves room for more after the log.
    DevGUIMenuAudio::audioTrackingLog += std::string(40000, '.');
    tapControl("Email audio log");
    ASSERT_FALSE(OtherApps::current().requests.empty());
    const AppRequest& mail = OtherApps::current().requests.back();
    EXPECT_TRUE(mail.extras.valueOr("subject").starts_with("Audio Log for Jax trelle Android Client Version "));
    EXPECT_TRUE(mail.extras.valueOr("text").starts_with(DevGUIMenuAudio::audioTrackingLog)) << "The whole log goes.";

    // This sound is not the tracked one, so it leaves no line until logging of all sounds is
    // switched on. The same call is then made again.
    Audio::play("other_click");
    EXPECT_FALSE(logHas("other_click")) << "Other sounds are logged only when all are.";
    tapControl("Log All Audio");
    Audio::play("other_click");
    EXPECT_TRUE(logHas("Audio Play called other_click"));
    screenshot("devpanel/audio.png");
}

} // namespace
} // namespace casino
