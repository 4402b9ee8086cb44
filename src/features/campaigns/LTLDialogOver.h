#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Tells the player that the likely-to-lapse event ran out of time, and sends one back to the lobby from a machine
/// that only the event had opened.
class LTLDialogOver : public DialogBase {
public:
    static constexpr const char* dialogKey = "likely_to_lapse_over";
    static constexpr const char* OVER_TEXT =
        "Thanks for spinning towards a Sweet Surprize!\nUnfortunately time has run out.";
    static constexpr const char* RETURN_TEXT = " You will now be returned to the Lobby.";

    static void describe(Description<LTLDialogOver>& type);
    static void showDialog(bool bShowImmediately);

    void init() override;
    void closeClicked();

    Ref<RichText> userMessage;

protected:
    void update() override;
};

} // namespace casino
