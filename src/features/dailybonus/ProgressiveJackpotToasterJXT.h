#pragma once

#include "features/dailybonus/ProgressiveJackpotToaster.h"

namespace casino {

/// The JXT edition's notice, which names the machine of the jackpot.
class ProgressiveJackpotToasterJXT : public ProgressiveJackpotToaster {
public:
    static void describe(Description<ProgressiveJackpotToasterJXT>& type);

    void init(Shared<ProtoToaster> proto) override;
    void updateAnimateFade(float alpha) override;

private:
    Ref<RichText> gameInfo;
};

} // namespace casino
