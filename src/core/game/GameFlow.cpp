#include "core/game/GameFlow.h"

#include "core/Prelude.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/System.h"
#include "platform/render/Texture.h"

#include <utility>

namespace casino {

namespace {

/// Runs a clean-up asked for during the frame after the frame has destroyed what it let go of: the scene objects that
/// a frame destroys keep their textures and blocks until its end.
class CleanupOnceFrameEnds final : public System {
public:
    void endFrame() override
    {
        if (std::exchange(isDue, false))
            GameFlow::memoryCleanup();
    }

    bool isDue = false;
};

} // namespace

REGISTER_SYSTEM(CleanupOnceFrameEnds);

void GameFlow::memoryCleanup()
{
    Texture::releaseUnused();
    Device::releaseFreeMemory();
}

void GameFlow::memoryCleanupOnceFrameEnds()
{
    if (Engine::exists())
        Engine::system<CleanupOnceFrameEnds>().isDue = true;
    else
        memoryCleanup();
}

} // namespace casino
