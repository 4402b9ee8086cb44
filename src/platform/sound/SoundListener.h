#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// The place from which sounds are heard.
class SoundListener : public Component {
public:
    /// The first of those that are enabled, or none.
    static Ref<SoundListener> current();

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace platform
