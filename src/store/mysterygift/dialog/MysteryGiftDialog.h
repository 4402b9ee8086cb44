#pragma once

#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"

namespace casino {

/// The mystery gift in its plain gift boxes and stars, with the twelve-wedge wheel.
class MysteryGiftDialog : public MysteryGiftBaseDialog {
public:
    static void describe(Description<MysteryGiftDialog>& type) {}
};

} // namespace casino
