#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/scene/Routine.h"

namespace platform {
class TextInput;
class TouchArea;
} // namespace platform

namespace casino {

/// Keeps the other fields of the phone form from being tapped while one is edited, and checks the field when it is
/// left.
class VIPPhoneCollectValueGuard : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VIPPhoneCollectValueGuard>& type);

    /// The iPhone's keyboard takes this long to go before another field may be tapped.
    static constexpr float IPHONE_RELEASE_DELAY = 0.3f;

    List<Ref<TouchArea>> inputfieldColliders;

protected:
    void update() override;

private:
    Routine releaseFields();

    Ref<TextInput> input;
    bool wasSelected = false;
};

} // namespace casino
