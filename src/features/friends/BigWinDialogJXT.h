#pragma once

#include "features/friends/BigWinDialog.h"

namespace casino {

class SharingButtons;

/// The JXT edition's share offer: the machine's picture beside the win, and a row of share buttons.
class BigWinDialogJXT : public BigWinDialog {
public:
    static constexpr const char* BACKGROUND_URL = "misc_dialogs/JXT/Big_Win_BG.jpg";

    static void describe(Description<BigWinDialogJXT>& type);

    void init() override;
    void facebookButtonClick(Shared<Dict> args);

    Ref<Renderer> gameImageRenderer;
    Ref<SharingButtons> shareButtons;
};

} // namespace casino
