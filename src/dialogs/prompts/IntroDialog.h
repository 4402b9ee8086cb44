#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
class TextureWidget;
} // namespace platform

namespace casino {

/// Welcomes a new player, and decides whether start-up dialogs may surface at all.
class IntroDialog : public DialogBase {
public:
    static void describe(Description<IntroDialog>& type);

    static constexpr const char* IMAGE_PATH = "misc_dialogs/velvet_rope_background.jpg";

    static bool shouldShowStartupDialogs();
    static std::string noShowStartupDialogsReason();

    /// The step that follows the lobby's first appearance.
    static void onFirstStarted();
    static void showDialog();

    /// `hasShownMOTD` is about the run of the app, and so outlasts a reset.
    static void resetStaticClassData() {}

    void init() override;
    void clickPlay();
    void clickClose();

    static inline bool hasShownMOTD = false;

protected:
    void update() override;

private:
    Ref<RichText> subheadingLabel;
    Ref<TextureWidget> imageTexture;
};

} // namespace casino
