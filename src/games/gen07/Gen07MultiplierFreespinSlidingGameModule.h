#pragma once

#include "slots/modules/sliding/MultiplierFreespinSlidingGameModule.h"

namespace casino {

/// Closes its climbing-multiplier free spins with a summary voice-over.
class Gen07MultiplierFreespinSlidingGameModule : public MultiplierFreespinSlidingGameModule {
public:
    static void describe(Description<Gen07MultiplierFreespinSlidingGameModule>& type) {}

    static inline const std::string SUMMARY_VO_SOUND = "SummaryVOUnicorn";

protected:
    Routine playCustomGameEndedSound() override;
};

} // namespace casino
