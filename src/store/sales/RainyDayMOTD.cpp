/*
 * Shows a message dialog once its picture has been downloaded, and counts the view and either way
 * out. showDialog puts the message key into the dialog arguments; init then places the picture on
 * the renderer and marks the message as seen from dialogArgs. From there okClicked leads on to the
 * purchase dialog, while closeClicked just ends this one.
 */
#include "store/sales/RainyDayMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"
#include "store/sales/RainyDayBuyDialog.h"

namespace casino {

REGISTER_COMPONENT(RainyDayMOTD, DialogBase);

void RainyDayMOTD::describe(Description<RainyDayMOTD>& type)
{
    type.field("background", &RainyDayMOTD::background)
        .method("okClicked", &RainyDayMOTD::okClicked)
        .method("closeClicked", &RainyDayMOTD::closeClicked);
}

void RainyDayMOTD::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, BG_IMAGE_PATH,
        Dict::create(D::IS_LOBBY_ONLY_DIALOG, GameState::isMainLobby(), D::MOTD_KEY, motdKey), true, false);
}

void RainyDayMOTD::init()
{
    downloadedTextureToRenderer(background, 0);
    Audio::play("minimenuopen0");
    MOTDFramework::markMotdSeen(dialogArgs);
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "", "view", 1);
}

void RainyDayMOTD::okClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "ok", "click", 1);
    Dialog::close(this);
    // The purchase dialog is asked for after this one has been told to close.
    RainyDayBuyDialog::showDialog();
}

void RainyDayMOTD::closeClicked()
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, "", "", "close", "click", 1);
    Dialog::close(this);
}

void RainyDayMOTD::update()
{
    // The back button runs closeClicked, so leaving that way is counted as a close click too.
    AndroidUtil::checkBackButton(GenericDelegate{this, &RainyDayMOTD::closeClicked});
}

} // namespace casino
