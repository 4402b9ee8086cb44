#pragma once

#include "dialogs/toasters/Toaster.h"

namespace platform {
class RichText;
}

namespace casino {

/// Says that a subscriber's daily bonus has collected itself, and sends the top bar's coins flying.
class AutoCollectToaster : public Toaster {
public:
    static constexpr int64_t DEFAULT_AMOUNT = 1000;

    static void describe(Description<AutoCollectToaster>& type);

    void init(Shared<ProtoToaster> proto) override;
    void updateAnimateFade(float alpha) override;

    Ref<RichText> coinsAutoCollected;
    int64_t amount = 0;

private:
    bool hasSentCoins = false;
};

} // namespace casino
