#pragma once

#include "games/hi01/MechanicalReelGame.h"

namespace casino {

/// The base game of a three-reel machine of mechanical reels, which start with a clunk and hum while they spin.
class Hi01 : public MechanicalReelGame {
public:
    static void describe(Description<Hi01>& type);

    static constexpr const char* SPIN_START_SOUND = "mechreel03start";
    static constexpr const char* SPINNING_SOUND = "mechreel03loop";
    static constexpr int ANTICIPATION_TIER = 392;

protected:
    void onCreate() override;
    std::string spinStartSound() const override { return SPIN_START_SOUND; }
    std::string spinningSound() const override { return SPINNING_SOUND; }
};

} // namespace casino
