#pragma once

#include "store/mysterygift/selectbet/MysteryGiftBaseSelectBetDialog.h"

namespace platform {
class Renderer;
}

namespace casino {

/// The select-bet dialog in the sweets theme, under the sweet surprise's logo.
class SweetSurprizeSelectBetDialog : public MysteryGiftBaseSelectBetDialog {
public:
    static void describe(Description<SweetSurprizeSelectBetDialog>& type);

    /// The first image that the select-bet dialog fetches.
    static constexpr const char* LOGO_PATH = "misc_dialogs/sweet_surprize/Sweet_Surprize_Logo.png";

    void init() override;

private:
    Ref<Renderer> logoRenderer;
};

} // namespace casino
