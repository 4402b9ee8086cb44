#pragma once

#include "lobby/options/LobbyOptionButtonLockable.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class LobbyOption;

/// The base of the tiles of machines with three jackpots.
class LobbyOptionButtonMultiProgressive : public LobbyOptionButtonLockable {
public:
    static void describe(Description<LobbyOptionButtonMultiProgressive>& type);

    using LobbyOptionButton::setup;

    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;

    List<Ref<RichText>> jackpotLabels;
};

} // namespace casino
