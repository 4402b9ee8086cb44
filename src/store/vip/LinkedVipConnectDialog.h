#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
class TextInput;
} // namespace platform

namespace casino {

class JSON;

/// Asks for the e-mail address that links the player's VIP status across the maker's games.
class LinkedVipConnectDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "linked_vip_connect";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/linked_vip/Linked_VIP_Connect_BG.png";
    static constexpr const char* KINGDOM = "linked_vip";
    static constexpr const char* PHYLUM = "network_sign_up";

    static void describe(Description<LinkedVipConnectDialog>& type);
    static void showDialog(bool showImmediately = false);
    static void connectCallback(Shared<JSON> response);

    void init() override;
    /// Both fields report here as they are typed into.
    virtual void OnInputChanged();
    bool checkInput();
    void sendClicked();
    void closeClicked();
    void networkHelpClicked();

    Ref<TextInput> emailInput;
    Ref<TextInput> confirmEmailInput;
    Ref<SceneObject> helpButton;
    Ref<RichText> getCoinsTitle;
    Ref<RichText> errorFeedbackLabel;
    std::string initialInputText;
    std::string initialConfirmationText;

protected:
    void update() override;
};

} // namespace casino
