#pragma once

#include "games/rnx39/RNX39CabinetLightingModule.h"

namespace casino {

/// The cabinet lighting with what it keeps made public.
class LightingProbe : public RNX39CabinetLightingModule {
public:
    using RNX39CabinetLightingModule::anticipationLighting;
    using RNX39CabinetLightingModule::coloredLighting;
    using RNX39CabinetLightingModule::defaultLighting;
    using RNX39CabinetLightingModule::hasAllM1s;
    using RNX39CabinetLightingModule::updateMachine;
};

} // namespace casino
