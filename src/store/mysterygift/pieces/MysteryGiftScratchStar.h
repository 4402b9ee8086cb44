/*
 * Declares a match piece that supplies its own pick and reveal and registers no fields beyond the
 * base's.
 */
#pragma once

#include "store/mysterygift/pieces/MysteryGiftBaseMatch.h"

namespace casino {

/// The plain scratch-card star.
class MysteryGiftScratchStar : public MysteryGiftBaseMatch {
public:
    static void describe(Description<MysteryGiftScratchStar>& type) {}

    Routine pick(Shared<PickemPick> data) override;
    void reveal(Shared<PickemPick> data) override;
};

} // namespace casino
