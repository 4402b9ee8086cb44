#pragma once

#include "store/mysterygift/pieces/MysteryGiftBasePickem.h"

namespace casino {

/// The plain gift box: a scratch card, a wheel, a double bet or a multiplier inside.
class MysteryGiftPickemGift : public MysteryGiftBasePickem {
public:
    static void describe(Description<MysteryGiftPickemGift>& type) {}

    enum class Content { SCRATCH_CARD, WHEEL, BET_MULTIPLIER, MULTIPLIER, INVALID };
    /// Tested in this order, so a wheel with a bet multiplier is still the wheel.
    static Content contentOf(const WheelPick& data);

    Routine pick(Shared<WheelPick> data) override;
    void reveal(Shared<WheelPick> data) override;
    void hideAll() override;
};

} // namespace casino
