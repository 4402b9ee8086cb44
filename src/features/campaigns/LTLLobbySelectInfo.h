#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// The lobby's panel while the player picks the likely-to-lapse machine: a hint until one is marked, then Play.
class LTLLobbySelectInfo : public Component {
public:
    static void describe(Description<LTLLobbySelectInfo>& type);

    void enablePlayButton(bool isEnabled);
    void onPlayButtonPressed();

    Ref<SceneObject> playButton;
    Ref<SceneObject> unlockMsgFooter;

protected:
    void onCreate() override;
};

} // namespace casino
