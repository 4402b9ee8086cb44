#pragma once

#include "lobby/options/LobbyOptionButton.h"
#include "platform/base/StaticHeld.h"

namespace platform {
class Animator;
class RichText;
} // namespace platform

namespace casino {

/// The main lobby's door to the themed lobby: the campaign's jackpot or state, and a lock until the player's level
/// reaches the campaign's.
class LobbyOptionButtonVOZ : public LobbyOptionButton {
public:
    static void describe(Description<LobbyOptionButtonVOZ>& type);

    /// The portal tile that was set up last.
    static Held<LobbyOptionButtonVOZ> instance() { return current; }

    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void OnClick() override;
    void refresh() override;

    Ref<SceneObject> lockElements;
    Ref<RichText> lockLevelLabel;
    Ref<RichText> jackpotLabel;
    Ref<Animator> jackpotAnimator;

private:
    static inline StaticHeld<LobbyOptionButtonVOZ> current;
};

} // namespace casino
