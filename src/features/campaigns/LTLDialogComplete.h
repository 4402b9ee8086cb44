#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

/// Tells the player that the likely-to-lapse target is reached; the gift opens once it has closed.
class LTLDialogComplete : public DialogBase {
public:
    static constexpr const char* dialogKey = "likely_to_lapse_complete";

    static void describe(Description<LTLDialogComplete>& type);
    static void showDialog(Shared<Dict> args, bool bShowImmediately);

    void init() override;
    void closeClicked();

protected:
    void update() override;
};

} // namespace casino
