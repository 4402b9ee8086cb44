#pragma once

#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"

namespace platform {
class TextureWidget;
}

namespace casino {

class SharingButtons;

/// The mystery gift in sweets: chocolate boxes, cupcakes, an eight-wedge wheel, its own sounds and backgrounds, and a
/// share row on the summary.
class SweetSurprizeDialog : public MysteryGiftBaseDialog {
public:
    static void describe(Description<SweetSurprizeDialog>& type);

    // The backgrounds that the gift's dialog fetches, in the order of their textures.
    static constexpr const char* MATCH_BG_PATH = "misc_dialogs/JXT/sweet_surprize_match_bg.jpg";
    static constexpr const char* PICKEM_BG_PATH = "misc_dialogs/JXT/sweet_surprize_pickem_bg.jpg";
    static constexpr const char* WHEEL_BG_PATH = "misc_dialogs/JXT/sweet_surprize_wheel_bg.jpg";
    static constexpr const char* INTRO_BG_PATH = "misc_dialogs/JXT/sweet_surprize_intro_bg.jpg";

    void init() override;
    void onFadeInComplete() override;
    Routine spinWheel() override;

    void facebookButtonClick(Shared<Dict> args);
    void nativeShareButtonClick(Shared<Dict> args);

protected:
    void update() override;

private:
    Ref<TextureWidget> matchBackgroundTexture;
    Ref<TextureWidget> pickemBackgroundTexture;
    Ref<TextureWidget> wheelBackgroundTexture;
    Ref<TextureWidget> introTextureTexture;
    Ref<SharingButtons> shareButtons;
};

} // namespace casino
