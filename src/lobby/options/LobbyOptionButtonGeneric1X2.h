/*
 * Declares a lockable cabinet whose setup ends in refresh for game options, so the unlock level is
 * worked out in one place.
 */
#pragma once

#include "lobby/options/LobbyOptionButtonLockable.h"

namespace casino {

class LobbyOption;

/// The ordinary cabinet of the list lobby.
class LobbyOptionButtonGeneric1X2 : public LobbyOptionButtonLockable {
public:
    static void describe(Description<LobbyOptionButtonGeneric1X2>& type);

    using LobbyOptionButton::setup;

    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void refresh() override;

    // Shown for deluxe games only.
    Ref<SceneObject> deluxeTopper;
};

} // namespace casino
