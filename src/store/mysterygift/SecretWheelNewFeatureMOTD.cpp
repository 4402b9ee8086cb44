/*
 * Shows a one-time style notice with a downloaded background and a lobby tile built for the big
 * slice game. showDialog passes the message key along in the dialog's arguments, and init hands
 * those arguments on to have the message marked as seen. Both buttons log their own click and then
 * close the dialog.
 */
#include "store/mysterygift/SecretWheelNewFeatureMOTD.h"

#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonMysteryGift.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(SecretWheelNewFeatureMOTD, DialogBase);

void SecretWheelNewFeatureMOTD::describe(Description<SecretWheelNewFeatureMOTD>& type)
{
    type.field("cabinet", &SecretWheelNewFeatureMOTD::cabinet)
        .field("backgroundRenderer", &SecretWheelNewFeatureMOTD::backgroundRenderer)
        .method("okClicked", &SecretWheelNewFeatureMOTD::okClicked)
        .method("closeClicked", &SecretWheelNewFeatureMOTD::closeClicked);
}

void SecretWheelNewFeatureMOTD::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_KEY, List<std::string>{BACKGROUND_PATH}, Dict::create(D::MOTD_KEY, motdKey), false, false);
}

void SecretWheelNewFeatureMOTD::init()
{
    // Index 0 is the place of BACKGROUND_PATH in the list that showDialog downloads; the two must
    // stay in step.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    StartCoroutine(LobbyOption::setupStandaloneCabinet(cabinet, LobbyGame::bigSliceGame));
    MOTDFramework::markMotdSeen(dialogArgs);
    count("", "view");
}

void SecretWheelNewFeatureMOTD::count(const std::string& family, const std::string& genus) const
{
    // The current game's theme fills two neighbouring places of the counter, so callers choose
    // just family and genus.
    const std::string theme = StatsManager::getGameTheme();
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, theme, theme, family, genus, 1);
}

void SecretWheelNewFeatureMOTD::okClicked()
{
    count("ok", "click");
    Dialog::close(this);
}

void SecretWheelNewFeatureMOTD::closeClicked()
{
    count("close", "click");
    Dialog::close(this);
}

} // namespace casino
