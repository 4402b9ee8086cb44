#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class FramesPerSecond;

/// The read-out of frame rate and memory, hidden until the developer panel shows it.
class DebuggingFPSMemoryComponent : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DebuggingFPSMemoryComponent>& type);
    static Ref<DebuggingFPSMemoryComponent> Singleton();
    static void ClearSingleton();

private:
    void onCreate() override;
    void onStart() override;
    void update() override;

    Ref<RichText> label;
    Ref<FramesPerSecond> framesPerSecond;
};

} // namespace casino
