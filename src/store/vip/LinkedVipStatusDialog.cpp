/*
 * Shows a connected, pending or anonymous panel according to the server's latest reply.
 * checkNetworkStateAndShowDialog requests the state and passes the reply through showDialog to
 * init, which draws it. Disconnecting, resending and cancelling each send a request whose reply
 * comes back to updateButtons. That method also writes the shared flags in LinkedVipProgram, so
 * other dialogs see the same state as this one.
 */
#include "store/vip/LinkedVipStatusDialog.h"

#include "app/Glb.h"
#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/NetworkAction.h"
#include "store/vip/LinkedVipConnectDialog.h"
#include "store/vip/LinkedVipProgram.h"

namespace casino {

REGISTER_COMPONENT(LinkedVipStatusDialog, DialogBase);
REGISTER_COMPONENT(LinkedVipStatusDialogMVL, LinkedVipStatusDialog);
REGISTER_COMPONENT(LinkedVipStatusDialogJXT, LinkedVipStatusDialog);

void LinkedVipStatusDialog::describe(Description<LinkedVipStatusDialog>& type)
{
    type.field("emailLabels", &LinkedVipStatusDialog::emailLabels)
        .field("connectedParent", &LinkedVipStatusDialog::connectedParent)
        .field("pendingParent", &LinkedVipStatusDialog::pendingParent)
        .field("anonymousParent", &LinkedVipStatusDialog::anonymousParent)
        .method("connectClicked", &LinkedVipStatusDialog::connectClicked)
        .method("disconnectClicked", &LinkedVipStatusDialog::disconnectClicked)
        .method("resendClicked", &LinkedVipStatusDialog::resendClicked)
        .method("cancelClicked", &LinkedVipStatusDialog::cancelClicked)
        .method("closeClicked", &LinkedVipStatusDialog::closeClicked)
        .method("networkHelpClicked", &LinkedVipStatusDialog::networkHelpClicked);
}

void LinkedVipStatusDialog::checkNetworkStateAndShowDialog()
{
    NetworkAction::getNetworkState(&LinkedVipStatusDialog::showDialog);
}

void LinkedVipStatusDialog::showDialog(Shared<JSON> data)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        DIALOG_TYPE, BACKGROUND_PATH, Dict::create(D::DATA, data), false, false);
}

void LinkedVipStatusDialog::count(const char* phylum, const char* family, const char* genus)
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, phylum, "", family, genus, 1);
}

void LinkedVipStatusDialog::init()
{
    const Value given = dialogArgs->getWithDefault(D::DATA, nullptr);
    // The type is checked before the cast, so a missing argument or one of another type leaves
    // data null, and onFadeInComplete then closes the dialog.
    data = given.is<Shared<JSON>>() ? given.as<Shared<JSON>>() : nullptr;
    if (data)
        updateButtons(data);
    count("", "", "view");
    LinkedVipProgram::playFeatureMusic();
}

void LinkedVipStatusDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // Without a reply there is no state to show, so the dialog closes as soon as its fade-in is
    // done.
    if (data)
        return;
    Dialog::close(this);
    // Started on the RoutineRunner instead of this dialog, so that restoring the music does not
    // depend on a dialog that has just been closed.
    RoutineRunner::instance()->StartCoroutine(Glb::restoreMusic(0));
}

void LinkedVipStatusDialog::update()
{
    // Checked on each update, so that the back button takes the same path as the close button,
    // with its count, sound and music.
    AndroidUtil::checkBackButton(GenericDelegate{this, &LinkedVipStatusDialog::closeClicked});
}

void LinkedVipStatusDialog::updateButtons(Shared<JSON> response)
{
    // An unset anonymousParent or a null reply stops everything here, so the shared flags also
    // keep their values.
    if (!anonymousParent || !response)
        return;
    const std::string status = response->getString("network_state.status", "nothing");
    const std::string email = response->getString("network_state.email", PLACEHOLDER_EMAIL);
    // A status other than CONNECTED or PENDING clears both flags and brings up the anonymous
    // panel. For a pending link, the anonymous and connected panels are switched off and the
    // pending one on.
    LinkedVipProgram::isConnected = status == NetworkAction::CONNECTED;
    LinkedVipProgram::isPending = status == NetworkAction::PENDING;
    const bool connected = LinkedVipProgram::isConnected;
    const bool pending = LinkedVipProgram::isPending;
    anonymousParent->setActive(!connected && !pending);
    SafeSet::sceneObjectActive(connectedParent, connected && !pending);
    SafeSet::sceneObjectActive(pendingParent, pending && !connected);
    // Each label gets the address, including those in panels that are hidden now.
    for (const Ref<RichText>& label : emailLabels)
        SafeSet::labelText(label, email);
}

void LinkedVipStatusDialog::connectClicked()
{
    count("connect_network", "theme", "click");
    LinkedVipConnectDialog::showDialog(false);
    Dialog::close(this);
    RoutineRunner::instance()->StartCoroutine(Glb::restoreMusic(0));
}

void LinkedVipStatusDialog::disconnectClicked()
{
    count("log_out_network", "theme", "click");
    // The click itself changes no panel. The display and the flags follow only when the reply
    // reaches updateButtons, as they do for resending and cancelling.
    NetworkAction::disconnectNetwork({this, &LinkedVipStatusDialog::updateButtons});
}

void LinkedVipStatusDialog::resendClicked()
{
    count("resend_email_network", "theme", "click");
    NetworkAction::networkResendAuthorization({this, &LinkedVipStatusDialog::updateButtons});
}

void LinkedVipStatusDialog::cancelClicked()
{
    count("cancel_network", "theme", "click");
    NetworkAction::cancelPendingNetwork({this, &LinkedVipStatusDialog::updateButtons});
}

void LinkedVipStatusDialog::closeClicked()
{
    count("", "close", "click");
    Dialog::close(this);
    Audio::play("QuitFeatureUD");
    RoutineRunner::instance()->StartCoroutine(Glb::restoreMusic(1));
}

void LinkedVipStatusDialog::networkHelpClicked()
{
    LinkedVipProgram::openHelpUrl();
}

void LinkedVipStatusDialogJXT::describe(Description<LinkedVipStatusDialogJXT>& type)
{
    type.field("backgroundRenderer", &LinkedVipStatusDialogJXT::backgroundRenderer);
}

void LinkedVipStatusDialogJXT::init()
{
    LinkedVipStatusDialog::init();
    // Index 0 is BACKGROUND_PATH, the one texture that showDialog requests.
    downloadedTextureToRenderer(backgroundRenderer, 0);
}

} // namespace casino
