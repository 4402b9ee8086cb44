#pragma once

#include "core/Prelude.h"
#include "lobby/overlay/XPUI.h"

namespace casino {

/// The MVL edition's meter, whose bar grows at a steady pace.
class XPUIMVL : public XPUI {
protected:
    float tweenDuration() const override { return widthToGo() / unitsPerSecond; }

private:
    static constexpr float unitsPerSecond = 50;
};

} // namespace casino
