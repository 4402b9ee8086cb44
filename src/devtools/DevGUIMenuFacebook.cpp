/*
 * Gathers feed messages in a static text that grows by one line for each call of facebookLog().
 * The page shows the player's qid, hands the whole text to the shared log drawing and offers to
 * mail it.
 */
#include "devtools/DevGUIMenuFacebook.h"

#include "app/player/SlotsPlayer.h"
#include "platform/gui/Gui.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_DEVGUI_MENU(DevGUIMenuFacebook);

void DevGUIMenuFacebook::facebookLog(const std::string& msg)
{
    trackingLog += msg + "\n";
}

void DevGUIMenuFacebook::drawGuts()
{
    Gui::label("========== Facebook feed logging =============");
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const Shared<SocialMember> member = player ? player->socialMember : nullptr;
    Gui::label("qid : " + (member ? member->qId : std::string()));
    drawEmailButtonGuts("Email Facebook Log", [] { sendDebugEmail("FacebookFeed log", trackingLog); });
    drawLog(trackingLog, trackingDisplayLog, logBufferSize);
}

} // namespace casino
