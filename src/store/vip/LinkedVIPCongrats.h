#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class JSON;

/// Congratulates a player who has joined the shared VIP program, and pays the incentive that the server offered.
class LinkedVIPCongrats : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "linked_vip_program_congratulations";
    static constexpr const char* NETWORK_GAMES_IMAGE_PATH = "misc_dialogs/Linked_VIP_Network_Games_IconsOnly.png";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/linked_vip/Linked_VIP_Connect_BG.png";
    static constexpr const char* KINGDOM = "linked_vip";
    static constexpr const char* PHYLUM = "intro_linked_vip";

    static void describe(Description<LinkedVIPCongrats>& type);
    static void showDialog(Shared<JSON> response, const std::string& motdKey, const std::string& eventId);
    static bool shouldShowDialog();

    void init() override;
    void close() override;
    void closeClicked();

    Ref<Renderer> centerRenderer;
    Ref<Renderer> backgroundRenderer;
    Ref<RichText> goldEmail;
    Ref<RichText> coinVal;
    Ref<SceneObject> collectCoinsButton;
    Ref<SceneObject> okButton;
    /// The server's event of the offer; empty when there is nothing to collect.
    std::string eventId;
};

} // namespace casino
