#pragma once

#include "store/mysterygift/pieces/MysteryGiftPickemGift.h"

namespace casino {

/// A box of chocolates, which opens as the plain gift box does. Each copy shows a box of its own.
class SweetSurprizeChocolate : public MysteryGiftPickemGift {
public:
    static void describe(Description<SweetSurprizeChocolate>& type);

    void setup(int index) override;

private:
    Ref<Sprite> giftSprite;
};

} // namespace casino
