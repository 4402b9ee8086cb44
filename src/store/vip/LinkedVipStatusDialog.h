#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class JSON;

/// Shows how the player's VIP status is linked, and connects, disconnects, resends the e-mail or cancels a link.
class LinkedVipStatusDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "linked_vip_status";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/linked_vip/Linked_VIP_Connect_BG.png";
    static constexpr const char* KINGDOM = "linked_vip_status";
    /// Shown when the server's reply names no address.
    static constexpr const char* PLACEHOLDER_EMAIL = "your e-mail address";

    static void describe(Description<LinkedVipStatusDialog>& type);
    /// Asks for the link's state first, and opens with the reply.
    static void checkNetworkStateAndShowDialog();
    static void showDialog(Shared<JSON> data);

    void init() override;
    void onFadeInComplete() override;
    /// Redraws from a reply; a reply that comes after the dialog has gone changes nothing.
    void updateButtons(Shared<JSON> response);

    void connectClicked();
    void disconnectClicked();
    void resendClicked();
    void cancelClicked();
    void closeClicked();
    void networkHelpClicked();

    List<Ref<RichText>> emailLabels;
    Ref<SceneObject> connectedParent;
    Ref<SceneObject> pendingParent;
    Ref<SceneObject> anonymousParent;
    Shared<JSON> data;

protected:
    void update() override;

private:
    static void count(const char* phylum, const char* family, const char* genus);
};

class LinkedVipStatusDialogMVL : public LinkedVipStatusDialog {
public:
    static void describe(Description<LinkedVipStatusDialogMVL>& type) {}
};

class LinkedVipStatusDialogJXT : public LinkedVipStatusDialog {
public:
    static void describe(Description<LinkedVipStatusDialogJXT>& type);

    void init() override;

    Ref<Renderer> backgroundRenderer;
};

} // namespace casino
