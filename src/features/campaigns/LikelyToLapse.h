#pragma once

#include "core/Prelude.h"
#include "platform/base/Value.h"
#include "platform/scene/SceneObject.h"

namespace casino {

class LobbyOptionButtonActive;
class Dict;
class JSON;

/// The event for players who are likely to stop playing.
class LikelyToLapse : public Counted {
public:
    // TODO(challenges): run the event. Until then these members answer as an inactive feature would.
    explicit LikelyToLapse(const Shared<JSON>& data) {}
    static bool isActive() { return false; }
    static Ref<SceneObject> loadInGameIconTemplate(const Ref<SceneObject>& anchor) { return nullptr; }
    static bool isInGameSelectionMode() { return false; }
    static Shared<LikelyToLapse> instance() { return nullptr; }
    static bool isGameLTLUnlocked(const std::string& key) { return false; }
    // TODO(feature): the event claims no machine's lobby footer yet.
    static bool lobbyIconFooterEnabled(const std::string& gameKey) { return false; }
    static std::string getLTLBundleDefaultResourcePath() { return {}; }
    static void lobbyBundleLoadSuccess(std::string assetPath, Value loaded, Shared<Dict> data) {}
    static void lobbyBundleLoadFailure(std::string assetPath, Shared<Dict> data) {}
    void incrementSpinProgress() {}
    void loadLobbySelectInfoTemplate() {}
    void deleteMachineSelectTemplate(const Ref<SceneObject>& lobbyOption) {}
    void addGameSelectToLobbyOption(const Ref<SceneObject>& lobbyOption) {}
    void addLTLProgressIconToLobbyOption(const Ref<SceneObject>& lobbyOption) {}
    void enableSelectedStateVisuals(const Ref<LobbyOptionButtonActive>& button, bool doEnable) {}
    std::string gameKey;
    bool isSlotGameSelected = false;
};

} // namespace casino
