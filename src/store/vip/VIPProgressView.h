#pragma once

#include "core/Prelude.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class VIPLevel;
class VIPNewIcon;

/// The overview of the JXT VIP dialogs: the player's badge and the next level's with a bar between them that fills
/// toward the next level, or the top level's badge alone.
struct VIPProgressView {
    static constexpr float FILL_TIME = 3;

    Ref<SceneObject> gemProgressParent;
    Ref<SceneObject> gemMaxLevelParent;
    Ref<VIPNewIcon> gemCurrent;
    Ref<VIPNewIcon> gemNext;
    Ref<VIPNewIcon> gemMaxLevel;
    Ref<SceneObject> fill;
    Ref<RichText> percentLabel;

    /// Shows the player's standing on the level given. A level the ladder lacks shows neither group of badges.
    void show(const Shared<VIPLevel>& level, const char* who) const;
};

} // namespace casino
