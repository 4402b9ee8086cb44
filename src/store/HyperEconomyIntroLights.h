#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimer;

/// Lights up the other of two lights whenever the timer has run out, and starts it again.
void blinkHyperEconomyLights(const List<Ref<SceneObject>>& lights, int& lit, Shared<GameTimer>& timer, float seconds);

} // namespace casino
