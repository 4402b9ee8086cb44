/*
 * Shows the two clocks, the stored launch link and the player's log, each read again in every
 * pass. The install date is the one value that a tester can change here.
 */
#include "devtools/DevGUIMenuMain.h"

#include "app/Glb.h"
#include "core/data/PlayerResource.h"
#include "core/time/GameTimer.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/gui/Gui.h"
#include "platform/storage/Settings.h"

namespace casino {

namespace {

constexpr float gap = 10;

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuMain);

void DevGUIMenuMain::drawGuts()
{
    {
        const Gui::Row row;
        Gui::label(formatText("RTSS: {0:0.000}", Time::realTime()));
        Gui::label(formatText("SSSS: {0:0.000}", GameTimer::SSSS()));
    }
    Gui::textArea("Start URL: " + Settings::getString("previous_launchURL"), {.height = scaled(40)});
    Gui::space(gap);
    {
        const Gui::Row row;
        const DateTime installed = Glb::installDateTime();
        const DateTime chosen = dateInputField("Install Date", installed, 1);
        // The date is stored only when the field returns a different one, so merely drawing the
        // page writes nothing.
        if (chosen != installed)
            Glb::setInstallDateTime(chosen);
    }
    Gui::space(gap);
    PlayerResource::displayLog(isHiRes);
}

} // namespace casino
