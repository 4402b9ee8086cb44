#pragma once

#include "core/Prelude.h"
#include "platform/render/Shader.h"

namespace casino {

/// A lobby tile that can be played.
class LobbyOptionButtonActive {
public:
    // TODO(lobby): not built yet; these members answer as an inactive feature would.
    static const Shader* optionShader() { return Shader::standard(); }
};

} // namespace casino
