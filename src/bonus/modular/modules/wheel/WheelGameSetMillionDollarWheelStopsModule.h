#pragma once

#include "bonus/modular/modules/wheel/WheelGameSetCustomWheelStopsModule.h"

namespace casino {

/// The stops of a wheel on which every so-manieth slice is twice as wide, worked out from the width of a slice.
class WheelGameSetMillionDollarWheelStopsModule : public WheelGameSetCustomWheelStopsModule {
public:
    static void describe(Description<WheelGameSetMillionDollarWheelStopsModule>& type);

    float getAngleForWheelStopID(int wheelStopID) const;
    /// Rewrites every entry of the list from the slice width and the period of the big slices.
    void validateStops();

    float DEGREES_PER_SLICE = 0;
    int NUMBER_BIG_SLICES = 0;

protected:
    void onCreate() override;
};

} // namespace casino
