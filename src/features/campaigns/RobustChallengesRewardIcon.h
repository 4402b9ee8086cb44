#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Renderer;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// One prize of a robust mission in its dialogs: an icon, or a machine's picture for an unlock, over its amount.
class RobustChallengesRewardIcon : public Component {
public:
    static void describe(Description<RobustChallengesRewardIcon>& type);

    /// Shows a prize of this type, scaled by the multiplier. An unknown type keeps the template's look.
    void setIcon(const std::string& type, const std::string& value, float multiplier);

    Ref<Sprite> icon;
    Ref<Sprite> charmIcon;
    Ref<RichText> desc;
    Ref<Renderer> gameIconRenderer;
};

} // namespace casino
