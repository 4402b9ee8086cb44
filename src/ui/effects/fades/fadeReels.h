#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Fades all the renderers below it in or out, each between nothing and its own alpha.
class fadeReels : public Component {
public:
    static void describe(Description<fadeReels>& type);

    static Ref<fadeReels> instance();

    void FadeIn() { FadeIn(fadeTime); }
    void FadeIn(float newFadeTime);

    void FadeOut() { FadeOut(fadeTime); }
    void FadeOut(float newFadeTime) { FadeIn(-newFadeTime); }

    float MaxAlpha() const;

protected:
    void onCreate() override;

    void onStart() override { startRoutine(fadeOnStart()); }

private:
    Routine fadeOnStart();

    /// A negative time fades out.
    Routine FadeSequence(float fadingOutTime);

    float fadeDelay = 0;
    float fadeTime = 0.5f;
    bool fadeInOnStart = false;
    bool fadeOutOnStart = false;
    bool logInitialFadeSequence = false;
    OrderedMap<Ref<Renderer>, Color> colors;
};

} // namespace casino
