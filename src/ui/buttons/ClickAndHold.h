#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Sends a message once its button has been held down for a while.
class ClickAndHold : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ClickAndHold>& type);

    float holdTime = 1;
    Ref<SceneObject> target;
    std::string functionName;
    bool includeChildren = false;

protected:
    void update() override;

private:
    void OnPress(bool isPressed);
    void send();

    std::optional<float> startClickTime;
};

} // namespace casino
