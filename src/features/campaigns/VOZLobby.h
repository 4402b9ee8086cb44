#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// The lobby of the themed campaign.
class VOZLobby {
public:
    // TODO(campaigns): not built yet; these members answer as an inactive feature would.
    static inline Ref<SceneObject> optionTemplatePortal;
    // TODO(campaigns): the intro and the completion celebration of the themed lobby.
    static inline bool didFinishIntro = false;
    static bool doShowCelebration() { return false; }
    static Held<VOZLobby> instance() { return nullptr; }
    void backClicked() {}
    bool isTransitioning = false;
    void playLobbyInstanceMusic() {}
    static List<std::string> templatePaths() { return {}; }
    static inline Ref<SceneObject> lobbyTemplate;
    static void bundleLoadSuccess(std::string assetPath, Value loaded, Shared<Dict> data) {}
    static void bundleLoadFailure(std::string assetPath, Shared<Dict> data) {}
};

} // namespace casino
