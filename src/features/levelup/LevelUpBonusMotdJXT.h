#pragma once

#include "features/levelup/LevelUpBonusMotd.h"

namespace casino {

/// The JXT edition's announcement, with a glowing copy of the multiplier.
class LevelUpBonusMotdJXT : public LevelUpBonusMotd {
public:
    static constexpr const char* IMAGE_PATH = "motd/MOTD_LevelUpBonus_JXT.png";

    static void describe(Description<LevelUpBonusMotdJXT>& type);

    void init() override;

    Ref<RichText> multiplierGlowLabel;
};

} // namespace casino
