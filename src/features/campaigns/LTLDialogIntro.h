#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Asks the player to pick a machine and spin it for the likely-to-lapse gift.
class LTLDialogIntro : public DialogBase {
public:
    static constexpr const char* dialogKey = "likely_to_lapse_intro";

    static void describe(Description<LTLDialogIntro>& type);
    static void showDialog(bool bShowImmediately);

    void init() override;
    void closeClicked();

    Ref<RichText> spinMessageText;

protected:
    void update() override;
};

} // namespace casino
