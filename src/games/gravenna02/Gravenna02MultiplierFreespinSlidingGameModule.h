#pragma once

#include "slots/modules/sliding/MultiplierFreespinSlidingGameModule.h"

namespace casino {

/// Gondola Glide's climbing-multiplier free spins, which close with the gondolier's summary.
class Gravenna02MultiplierFreespinSlidingGameModule : public MultiplierFreespinSlidingGameModule {
public:
    static void describe(Description<Gravenna02MultiplierFreespinSlidingGameModule>& type) {}

    static inline const std::string SUMMARY_VO_SOUND = "SummaryVOGV02";

protected:
    Routine playCustomGameEndedSound() override;
};

} // namespace casino
