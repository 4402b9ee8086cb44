#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace casino {

class LobbyOption;
class LobbyOptionButton;

/// Shows two options, one above the other, in the space of a tall tile.
class LobbyOption1X1Container : public Component {
public:
    static void describe(Description<LobbyOption1X1Container>& type);

    static constexpr float SPACING_Y = -376;

    /// Takes at most two options.
    void setup(const List<Shared<LobbyOption>>& options);

private:
    void createPanel(const Ref<SceneObject>& panelTemplate, int index);

    Ref<SceneObject> optionTemplateGeneric;
    Ref<SceneObject> optionTemplateComingSoon;
    List<Ref<LobbyOptionButton>> buttons{nullptr, nullptr};
    bool isComingSoon[2] = {false, false};
};

} // namespace casino
