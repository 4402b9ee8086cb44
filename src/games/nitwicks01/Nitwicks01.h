#pragma once

#include "slots/games/variants/ThreeReelBonusGame.h"

namespace casino {

/// The goblin inventors' base game: a bonus is greeted by the inventors' voice and their bonus symbols.
class Nitwicks01 : public ThreeReelBonusGame {
public:
    static constexpr const char* FREESPIN_SOUND = "BonusInit3FreespinNitwicks";
    static constexpr const char* PICKEM_SOUND = "BonusInit3PickNitwicks";

    static void describe(Description<Nitwicks01>& type);

    Nitwicks01();
    void touchKey(KeyCode keyCode) override;

protected:
    void onCreate() override;
};

} // namespace casino
