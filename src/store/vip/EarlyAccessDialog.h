#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class TextureWidget;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class LobbyOptionButtonVIPJXT;
class VIPNewIcon;

/// Opens a new machine to VIPs before everyone else, and leads to the VIP room.
class EarlyAccessDialog : public DialogBase {
public:
    static void describe(Description<EarlyAccessDialog>& type);

    static constexpr const char* TYPE_KEY = "early_access";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/VIP_EA_BG.jpg";
    /// The early-access machine that the player was last told of, so that each is announced once.
    static constexpr const char* RECENT_KEY_SETTING = "recentEarlyAccessKey";

    /// Shows nothing while no machine is in early access.
    static void showDialog(const std::string& motdKey);

    void init() override;
    void close() override;
    void clickClose();
    void clickVIPRoom();
};

class EarlyAccessDialogMVL : public EarlyAccessDialog {
public:
    static void describe(Description<EarlyAccessDialogMVL>& type);

    void init() override;

    Ref<FacebookFriendInfo> playerBox;
    Ref<VIPNewIcon> vipIcon;
    Ref<TextureWidget> gameTexture;
};

class EarlyAccessDialogJXT : public EarlyAccessDialog {
public:
    static void describe(Description<EarlyAccessDialogJXT>& type);

    void init() override;

    Ref<Renderer> backgroundRenderer;
    Ref<LobbyOptionButtonVIPJXT> cabinet;
};

} // namespace casino
