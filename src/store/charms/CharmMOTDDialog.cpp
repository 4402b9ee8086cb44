/*
 * Shows a downloaded picture of the charm meter and leads on to the legend. showDialog puts the
 * key in the arguments and has the picture fetched first; init displays it, marks the key as seen
 * and lets the in-game meter take taps again. The info button swaps this dialog for the legend,
 * while the close button and Android back just dismiss it.
 */
#include "store/charms/CharmMOTDDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "store/charms/CharmsLegendDialog.h"
#include "store/charms/CharmsMeterInGame.h"

namespace casino {

REGISTER_COMPONENT(CharmMOTDDialog, DialogBase);

void CharmMOTDDialog::describe(Description<CharmMOTDDialog>& type)
{
    type.field("meterRenderer", &CharmMOTDDialog::meterRenderer)
        .method("moreInfoClicked", &CharmMOTDDialog::moreInfoClicked)
        .method("closeClicked", &CharmMOTDDialog::closeClicked);
}

void CharmMOTDDialog::showDialog(const std::string& motdKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "charm_motd", CHARM_METER_PATH, Dict::create(D::MOTD_KEY, motdKey), false, false);
}

void CharmMOTDDialog::init()
{
    // Index 0 is the picture at CHARM_METER_PATH, the single texture that showDialog requests.
    downloadedTextureToRenderer(meterRenderer, 0);
    MOTDFramework::markMotdSeen(dialogArgs);
    // The meter switched itself off when it opened this.
    if (const auto meter = CharmsMeterInGame::instance(); meter && meter->buttonCollider)
        meter->buttonCollider->setEnabled(true);
}

void CharmMOTDDialog::moreInfoClicked()
{
    CharmsLegendDialog::showDialog();
    Dialog::close(Ref<DialogBase>(this));
}

void CharmMOTDDialog::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
}

void CharmMOTDDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &CharmMOTDDialog::closeClicked});
}

} // namespace casino
