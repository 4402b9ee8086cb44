#pragma once

#include "features/friends/BigWinDialog.h"

namespace casino {

/// The MVL edition's share offer, on a picture of its own.
class BigWinDialogMVL : public BigWinDialog {
public:
    static constexpr const char* BACKGROUND_URL = "misc_dialogs/Big_Win_Background_Coins.jpg";

    static void describe(Description<BigWinDialogMVL>& type) {}
};

} // namespace casino
