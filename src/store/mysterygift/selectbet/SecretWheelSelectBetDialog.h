#pragma once

#include "store/mysterygift/selectbet/MysteryGiftBaseSelectBetDialog.h"

namespace casino {

class LobbyOptionButtonMysteryGift;

/// The select-bet dialog of the secret wheel's machine, beside that machine's lobby cabinet.
class SecretWheelSelectBetDialog : public MysteryGiftBaseSelectBetDialog {
public:
    static void describe(Description<SecretWheelSelectBetDialog>& type);

    void init() override;

private:
    Ref<LobbyOptionButtonMysteryGift> cabinet;
};

} // namespace casino
