/*
 * Computes the stop angles that the base class looks up, overwriting whatever the list held at
 * creation. Stop 0 is a wide slice, and angles are measured from its centre.
 */
#include "bonus/modular/modules/wheel/WheelGameSetMillionDollarWheelStopsModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelGameSetMillionDollarWheelStopsModule, WheelGameSetCustomWheelStopsModule);

void WheelGameSetMillionDollarWheelStopsModule::describe(Description<WheelGameSetMillionDollarWheelStopsModule>& type)
{
    using M = WheelGameSetMillionDollarWheelStopsModule;
    type.field("DEGREES_PER_SLICE", &M::DEGREES_PER_SLICE).field("NUMBER_BIG_SLICES", &M::NUMBER_BIG_SLICES);
}

void WheelGameSetMillionDollarWheelStopsModule::onCreate()
{
    WheelGameSetCustomWheelStopsModule::onCreate();
    // The template gives the list its length; its angles always follow from the two numbers.
    validateStops();
}

float WheelGameSetMillionDollarWheelStopsModule::getAngleForWheelStopID(int wheelStopID) const
{
    // Without a period all slices are equally wide, and the division and remainder below would be
    // by zero.
    if (NUMBER_BIG_SLICES <= 0)
        return static_cast<float>(wheelStopID) * DEGREES_PER_SLICE;
    // Each completed period adds one slice width, and a narrow slice a further half. With 15
    // degrees and a period of 4, stop 1 is at 22.5, stop 4 at 60 + 15 = 75, and stop 5 at 75 + 15
    // + 7.5 = 97.5.
    float angle = static_cast<float>(wheelStopID) * DEGREES_PER_SLICE
        + DEGREES_PER_SLICE * static_cast<float>(wheelStopID / NUMBER_BIG_SLICES);
    if (wheelStopID % NUMBER_BIG_SLICES != 0)
        angle += DEGREES_PER_SLICE * 0.5f;
    return angle;
}

void WheelGameSetMillionDollarWheelStopsModule::validateStops()
{
    for (int i = 0; i < customAngles.count(); ++i)
        customAngles[i] = getAngleForWheelStopID(i);
}

} // namespace casino
