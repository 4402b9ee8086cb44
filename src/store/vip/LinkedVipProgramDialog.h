#pragma once

#include "dialogs/DialogBase.h"
#include "platform/scene/Routine.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class JSON;

/// Presents the linked VIP program behind a pair of curtains, and leads to joining it or to the link's status.
class LinkedVipProgramDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "linked_vip_program";
    static constexpr const char* NETWORK_GAMES_IMAGE_PATH = "misc_dialogs/Linked_VIP_Network_Games_IconsOnly.png";
    static constexpr const char* CURTAIN_PATH = "vip_curtain/Curtain.png";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/linked_vip/Linked_VIP_Connect_BG.png";
    static constexpr const char* KINGDOM = "linked_vip";
    static constexpr const char* PHYLUM = "intro_linked_vip";
    static constexpr float CURTAIN_SECONDS = 2;

    static void describe(Description<LinkedVipProgramDialog>& type);
    /// From the program's message of the day: the intro, or what suits a link that is already made or waiting.
    static void showDialog(const std::string& motdKey);
    /// After the app resumes while a link waits: a confirmed link is congratulated.
    static void onUnpauseCheck(Shared<JSON> response);

    void init() override;
    void onFadeInComplete() override;
    virtual void showContentBehindCurtain() {}
    void signUpClicked();
    void closeClicked();
    void openHelpShift();

    Ref<RichText> freeWelcomeCoins;
    Ref<Renderer> midScreenRenderer;
    Ref<SceneObject> animationParent;
    Ref<SceneObject> contentParent;
    Ref<SceneObject> helpButton;
    List<Ref<Renderer>> curtainRenderers;

private:
    static void refreshBottomBar();
    Routine startAfterLoadingScreen();
};

class LinkedVipProgramDialogMVL : public LinkedVipProgramDialog {
public:
    static void describe(Description<LinkedVipProgramDialogMVL>& type);

    void init() override;
    void showContentBehindCurtain() override;
    void showNext();

    Ref<Renderer> ulmaryDenRenderer;
    Ref<SceneObject> introScreen;
};

class LinkedVipProgramDialogJXT : public LinkedVipProgramDialog {
public:
    static void describe(Description<LinkedVipProgramDialogJXT>& type);

    void init() override;
    void showContentBehindCurtain() override;

    Ref<Renderer> backgroundRenderer;
};

} // namespace casino
