/*
 * Declares a game unlocked dialog with its own reveal sequence and share handlers; shareButtons
 * may be unset, and init() then wires no handlers.
 */
#pragma once

#include "features/unlocks/GameUnlockedDialog.h"

namespace casino {

class Dict;
class SharingButtons;

class GameUnlockedDialogJXT : public GameUnlockedDialog {
public:
    static void describe(Description<GameUnlockedDialogJXT>& type);

    void init() override;

protected:
    Routine animateDialog() override;

private:
    void nativeShareButtonClick(Shared<Dict> args);
    void facebookButtonClick(Shared<Dict> args);

    Ref<SharingButtons> shareButtons;
};

} // namespace casino
