#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/effects/colors/ColorRing.h"

namespace casino {

/// Blends its renderer's own material through a list of colours.
class ColorCyclerUnlitGuiTexture : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ColorCyclerUnlitGuiTexture>& type);

protected:
    void onCreate() override;
    void update() override;

private:
    /// Changes of colour a second.
    float speed = 0;
    List<Color> colors;
    ColorRing ring;
    float cycle = 0;
};

} // namespace casino
