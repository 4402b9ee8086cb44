#pragma once

#include "lobby/options/LobbyOptionButtonLockable.h"

namespace casino {

class Throbamatic;

/// The lobby tile of a machine with a mystery gift or a big slice. While the event that raises its gift's chance runs
/// it shows the chance icon, and while mystery gifts come more often the glow behind the icon throbs.
class LobbyOptionButtonMysteryGift : public LobbyOptionButtonLockable {
public:
    static void describe(Description<LobbyOptionButtonMysteryGift>& type);

    static constexpr float THROB_DELAY = 1.0f;
    static constexpr float THROB_SCALE = 1.5f;
    static constexpr float THROB_SECONDS = 0.5f;

    using LobbyOptionButtonLockable::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;

    Ref<SceneObject> mysteryGiftIncreasedChanceIcon;
    Ref<SceneObject> mysteryGiftIncreasedChanceIconGlowSizer;
    Shared<Throbamatic> flameThrobber;

protected:
    void update() override;
};

} // namespace casino
