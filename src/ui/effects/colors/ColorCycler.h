#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Turns the hue of a material round and round, for all who share it.
class ColorCycler : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ColorCycler>& type);

protected:
    void update() override;

private:
    float speed = 0;
    float cycle = 0;
};

} // namespace casino
