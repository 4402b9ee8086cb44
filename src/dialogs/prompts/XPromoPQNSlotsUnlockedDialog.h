#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Thanks the player for installing our other slot app, and tells the server, which grants the unlock.
class XPromoPQNSlotsUnlockedDialog : public DialogBase {
public:
    static void describe(Description<XPromoPQNSlotsUnlockedDialog>& type);

    static constexpr const char* BACKGROUND_TEXTURE_URL = "xpromo_game_unlock/Pqn_Slots_Xpromo_Congrats_Panel.jpg";
    static constexpr const char* PQN_APP_ID = "pqn_slots";

    static void showDialog();
    void init() override;
    void okClicked();
    void closeClicked();

protected:
    void update() override;

private:
    static void count(const std::string& family);

    Ref<Renderer> ozBackground;
    Ref<SceneObject> priorDownloadParent;
    Ref<SceneObject> newDownloadParent;
};

} // namespace casino
