#pragma once

#include "dialogs/toasters/Toaster.h"

namespace platform {
class Particles;
class RichText;
} // namespace platform

namespace casino {

/// Tells every player that someone's purchase has taken the buy-credits jackpot, and how much it held.
class BuyCreditsProgressiveToaster : public Toaster {
public:
    static void describe(Description<BuyCreditsProgressiveToaster>& type);

    void init(Shared<ProtoToaster> proto) override;

    Ref<RichText> poolAmountLabel;
    Ref<Particles> coins;
};

} // namespace casino
