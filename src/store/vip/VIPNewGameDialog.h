#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class Dict;
class LobbyOptionButtonVIPJXT;

/// Announces a new machine of the VIP room, with the level that opens it, and leads to the room.
class VIPNewGameDialog : public DialogBase {
public:
    static void describe(Description<VIPNewGameDialog>& type);

    static constexpr const char* TYPE_KEY = "vip_new_game";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/VIP_EA_BG.jpg";

    /// Takes the message of the day's arguments: its data, its key and the machine.
    static void showDialog(const Shared<Dict>& args);

    void init() override;
    void close() override {}
    void clickClose();
    void clickVIPRoom();

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> messageLabel;
    Ref<RichText> gameDescriptionLabel;
    Ref<LobbyOptionButtonVIPJXT> cabinet;
};

} // namespace casino
