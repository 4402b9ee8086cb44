#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
}

namespace casino {

class Dict;

/// Asks a player who has not connected to the social network to connect, for a bonus, or to skip. It stands in for the
/// social dialogs until the player connects.
class AntisocialDialog : public DialogBase {
public:
    static void describe(Description<AntisocialDialog>& type);

    /// Keeps the arguments meant for the dialog it replaces, and adds the answer callback.
    static void showDialog(const Shared<Dict>& args);

    void init() override;

    void loginClicked();
    void skipClicked();

protected:
    void update() override;

private:
    Ref<RichText> coinsLabel;
};

} // namespace casino
