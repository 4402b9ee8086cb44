#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace platform {
class Renderer;
}

namespace casino {

/// Gives a renderer's own materials an alpha or a colour. A renderer on a layer of `ignoreMask` is left alone.
class CommonRenderer {
public:
    static void alphaRenderer(const Ref<Renderer>& renderer, float alpha);
    static void colorRenderer(const Ref<Renderer>& renderer, Color color, int ignoreMask = 0);
    static void colorRendererBySlot(const Ref<Renderer>& renderer, Color color, int slot = 0, int ignoreMask = 0);
};

} // namespace casino
