/*
 * Declares a component whose references are bound by name through describe, and whose setters
 * write straight to those scene objects without keeping any state of their own.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// One numbered stop of the race's map, with the line that leads to it from the stop before.
class RaceToRichesMapNode : public Component {
public:
    // Highlighted art for the vault and valentine themes; the Std names below serve every other
    // theme.
    static constexpr const char* HILIGHTED_NODE_SPRITE_NAME = "Hilighted Node";
    static constexpr const char* HILIGHTED_CONNECTOR_SPRITE_NAME = "Node Connector Hilighted";
    static constexpr const char* STD_HILIGHTED_NODE_SPRITE_NAME = "Std Hilighted Node";
    static constexpr const char* STD_HILIGHTED_CONNECTOR_SPRITE_NAME = "Std Node Connector Hilighted";

    static void describe(Description<RaceToRichesMapNode>& type);

    void setIcon(const std::string& rewardType);
    void setNumberLabel(int index);
    void setConnector(Vec3 formerNodeVector);
    void setHighlighted();

    Ref<Sprite> nodeSprite;
    Ref<Sprite> rewardNodeSprite;
    // May be null, for a stop without a line: setConnector then does nothing and setHighlighted
    // skips it. The other references are needed by the setters.
    Ref<Sprite> connectorSprite;
    Ref<RichText> numberLabel;
    Ref<SceneObject> mysteryGiftIcon;
    Ref<SceneObject> coinQuestionMarkIcon;
    Ref<SceneObject> coinStackIcon;
    Ref<SceneObject> finishLineIcon;
};

} // namespace casino
