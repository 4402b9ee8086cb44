#pragma once

#include "features/levelup/LevelUpBonusMotd.h"

namespace casino {

/// The MVL edition's announcement, which lists the first levels of the pattern.
class LevelUpBonusMotdMVL : public LevelUpBonusMotd {
public:
    static constexpr const char* IMAGE_PATH = "level_up/MOTD_LevelUpBonus.png";

    static void describe(Description<LevelUpBonusMotdMVL>& type);

    void init() override;

    List<Ref<RichText>> numberLabels;
};

} // namespace casino
