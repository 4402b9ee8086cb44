#pragma once

#include "features/quests/RaceToRichesGame.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// The vault theme's pick game: the lit slots blow the vault open.
class RaceToRichesVaultGame : public RaceToRichesGame {
public:
    static constexpr float TIME_BETWEEN_EXPLOSIONS = 0.5f;
    static constexpr const char* INSIDE_VAULT_PATH = "misc_dialogs/RTR/Vault/Vault_Inside.jpg";

    static void describe(Description<RaceToRichesVaultGame>& type);

    void init() override;
    Routine animateAllMajorsPicked() override;

    Ref<Renderer> insideVaultRenderer;
    Ref<Animator> vaultAnimation;
};

} // namespace casino
