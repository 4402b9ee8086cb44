/*
 * Shows a one-picture notice and reports how the player answered it. showDialog has the background
 * downloaded before the dialog opens, so init can put it on the renderer straight away, count the
 * view and mark the notice as seen. Both buttons and the Android back button do no more than count
 * a click and close the dialog.
 */
#include "store/charms/CharmAnnounceDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/StatsManager.h"

namespace casino {

REGISTER_COMPONENT(CharmAnnounceDialog, DialogBase);

namespace {

constexpr const char* KINGDOM = "deferred_charm_redemption";

void count(const char* family, const char* genus)
{
    StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, KINGDOM, "", "", family, genus, 1);
}

} // namespace

void CharmAnnounceDialog::describe(Description<CharmAnnounceDialog>& type)
{
    type.field("backgroundRenderer", &CharmAnnounceDialog::backgroundRenderer)
        .method("acceptAndClose", &CharmAnnounceDialog::acceptAndClose)
        .method("closeClicked", &CharmAnnounceDialog::closeClicked);
}

void CharmAnnounceDialog::showDialog(const std::string& motdKey, bool)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "charm_announce", BACKGROUND_PATH, Dict::create(D::MOTD_KEY, motdKey), false, false);
}

void CharmAnnounceDialog::init()
{
    // Index 0 is the picture at BACKGROUND_PATH, the single texture that showDialog requests.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    count("", "view");
    Audio::play("minimenuopen0");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void CharmAnnounceDialog::acceptAndClose()
{
    count("okay", "click");
    Dialog::close(Ref<DialogBase>(this));
}

void CharmAnnounceDialog::closeClicked()
{
    count("close", "click");
    Dialog::close(Ref<DialogBase>(this));
}

void CharmAnnounceDialog::update()
{
    // Back is counted as "okay", not as "close", because it runs acceptAndClose.
    AndroidUtil::checkBackButton(GenericDelegate{this, &CharmAnnounceDialog::acceptAndClose});
}

} // namespace casino
