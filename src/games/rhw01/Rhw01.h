#pragma once

#include "slots/games/variants/ThreeReelBonusGame.h"

namespace casino {

/// The hot-rod base game: a bonus is greeted by the racer's voice and the bonus symbols of reels 1, 3 and 5.
class Rhw01 : public ThreeReelBonusGame {
public:
    static constexpr const char* FREESPIN_SOUND = "BonusInit3FreespinRedezer";
    static constexpr const char* PICKEM_SOUND = "BonusInit3PhonePickRedezer";

    static void describe(Description<Rhw01>& type);

    Rhw01();
    void touchKey(KeyCode keyCode) override;

protected:
    void onCreate() override;
};

} // namespace casino
