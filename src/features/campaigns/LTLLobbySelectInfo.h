#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The lobby's panel while the player picks the likely-to-lapse machine: a hint until one is marked, then Play. The
/// lobby hides its top bar meanwhile, so the panel shows the player's balance in its place.
class LTLLobbySelectInfo : public Component {
public:
    static void describe(Description<LTLLobbySelectInfo>& type);

    void enablePlayButton(bool isEnabled);
    void onPlayButtonPressed();

    Ref<SceneObject> playButton;
    Ref<SceneObject> unlockMsgFooter;
    /// Optional.
    Ref<RichText> balanceLabel;

protected:
    void onCreate() override;
    void update() override;

private:
    int64_t balanceShown = -1;
};

} // namespace casino
