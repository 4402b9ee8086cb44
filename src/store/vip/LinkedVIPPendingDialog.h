#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Tells a player who has asked to link their VIP status to confirm the address from the network's e-mail.
class LinkedVIPPendingDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "linked_vip_program_pending";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/linked_vip/Linked_VIP_Connect_BG.png";
    static constexpr const char* KINGDOM = "linked_vip";
    static constexpr const char* PHYLUM = "intro_linked_vip";

    static void describe(Description<LinkedVIPPendingDialog>& type);
    static void showDialog(Shared<Dict> dialogArgs);
    static bool shouldShowDialog();

    void init() override;
    void closeClicked();
    void networkHelpClicked();

    Ref<RichText> emailToCheck;
    Ref<RichText> clickTheLinkText;
    Ref<SceneObject> helpButton;
    Ref<Renderer> backgroundRenderer;

protected:
    void update() override;
};

} // namespace casino
