#pragma once

#include "lobby/options/LobbyOptionButtonActive.h"

namespace casino {

class LobbyOption;

/// A tile that stays chained until its machine is both unlocked and played.
class LobbyOptionButtonPremium : public LobbyOptionButtonActive {
public:
    static void describe(Description<LobbyOptionButtonPremium>& type);

    using LobbyOptionButton::setup;

    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;

    List<Ref<SceneObject>> premiumLocks;
};

} // namespace casino
