/*
 * Declares a lockable tile that adds a resizable frame, two frames for the lock state and a set of
 * feature headers to its base class.
 */
#pragma once

#include "lobby/options/LobbyOptionButtonLockable.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

class LobbyOption;
class Throbamatic;

/// The ordinary tile of the paged lobby, with a header for its machine's feature.
class LobbyOptionButtonGeneric : public LobbyOptionButtonLockable {
public:
    static void describe(Description<LobbyOptionButtonGeneric>& type);

    static constexpr float JACKPOT_THROB_FREQUENCY = 5;

    using LobbyOptionButton::setup;

    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void refresh() override;

    // Scaled and moved by setup when both width and height are above 0.
    Ref<Transform> frameSizer;
    Ref<Sprite> frameVisible;
    Ref<Sprite> frameVisibleLocked;
    Ref<SceneObject> jackpotHeader;
    Ref<SceneObject> highLimitHeader;
    Ref<SceneObject> mysteryGiftHeader;
    // Can be shown without a gift header, as on a high limit machine.
    Ref<SceneObject> mysteryGiftIncreasedChanceIcon;
    Ref<SceneObject> bigSliceHeader;

protected:
    void update() override;

private:
    void showLockedState();
    void showHeaders();

    // Null unless the current machine is progressive and the tile has a jackpot header.
    Shared<Throbamatic> jackpotHeaderThrobber;
};

} // namespace casino
