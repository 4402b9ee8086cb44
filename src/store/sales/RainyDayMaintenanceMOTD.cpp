/*
 * Shows a notice with a downloaded picture and a single button, and records that the player has
 * had it. showDialog passes the message key in the dialog arguments, init does the recording, and
 * okClicked closes the notice and counts that as a close click.
 */
#include "store/sales/RainyDayMaintenanceMOTD.h"

#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(RainyDayMaintenanceMOTD, DialogBase);

void RainyDayMaintenanceMOTD::describe(Description<RainyDayMaintenanceMOTD>& type)
{
    type.field("backgroundRenderer", &RainyDayMaintenanceMOTD::backgroundRenderer)
        .method("okClicked", &RainyDayMaintenanceMOTD::okClicked);
}

void RainyDayMaintenanceMOTD::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_IMAGE_PATH, Dict::create(D::MOTD_KEY, motdKey), true, false);
}

void RainyDayMaintenanceMOTD::init()
{
    downloadedTextureToRenderer(backgroundRenderer, 0);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view", 1);
    // Stored when the notice opens rather than on the click, so a player who quits without
    // pressing the button still counts as having been shown it.
    CustomPlayerData::setValue("rainy_day_maintenance_has_showed", true);
    MOTDFramework::markMotdSeen(dialogArgs);
}

void RainyDayMaintenanceMOTD::okClicked()
{
    Dialog::close(this);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "close", "click", 1);
}

} // namespace casino
