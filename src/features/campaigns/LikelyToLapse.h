#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The event for players who are likely to stop playing.
class LikelyToLapse : public Counted {
public:
    // TODO(challenges): run the event. Until then these members answer as an inactive feature would.
    explicit LikelyToLapse(const Shared<JSON>& data) {}
    static bool isActive() { return false; }
    static Ref<SceneObject> loadInGameIconTemplate(const Ref<SceneObject>& anchor) { return nullptr; }
    static bool isInGameSelectionMode() { return false; }
};

} // namespace casino
