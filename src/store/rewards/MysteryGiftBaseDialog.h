#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The dialog in which a mystery gift is opened.
class MysteryGiftBaseDialog {
public:
    // TODO(mystery gifts): there is no dialog yet, so it never shows.
    static inline bool isShowing = false;
    /// An initial bet of 0 stands for the base game's current bet.
    // TODO(mystery gifts): once the dialog credits the gift, it runs RaceToRichesMapDialog::reShowIfNecessary with
    // the win, so that the race's map that gave it comes back.
    static void showDialog(const Shared<JSON>& outcome, int64_t initialBet) {}
};

} // namespace casino
