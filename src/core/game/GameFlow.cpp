#include "core/game/GameFlow.h"

#include "core/Prelude.h"
#include "platform/device/Device.h"
#include "platform/render/Texture.h"

namespace casino {

void GameFlow::memoryCleanup()
{
    Texture::releaseUnused();
    Device::releaseFreeMemory();
}

} // namespace casino
