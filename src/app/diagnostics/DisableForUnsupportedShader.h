#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Switches objects off on a weak device, or one that lacks their shaders, and then removes itself.
class DisableForUnsupportedShader : public Component {
public:
    static void describe(Description<DisableForUnsupportedShader>& type);

private:
    void onStart() override;
    bool shouldDisable() const;

    std::optional<List<std::string>> requiredShaderNames;
    List<Ref<SceneObject>> objectsToDisable;
};

} // namespace casino
