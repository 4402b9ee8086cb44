#pragma once

#include "lobby/options/LobbyOptionButtonActive.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class LobbyOption;

/// A tile that stays chained until its machine is both unlocked and played.
class LobbyOptionButtonPremium : public LobbyOptionButtonActive {
public:
    static void describe(Description<LobbyOptionButtonPremium>& type);

    using LobbyOptionButton::setup;

    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;

    List<Ref<SceneObject>> premiumLocks;
    /// The tile's PLAY, which a machine that the player may not play yet does not show: its tap opens the lock.
    Ref<SceneObject> playPlate;
    /// Names the VIP level that opens the machine, on the padlock's plate; may be absent.
    Ref<RichText> vipLevelLabel;
};

} // namespace casino
