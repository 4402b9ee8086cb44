#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// The full-screen sprite that darkens what lies behind it.
class ShroudScript : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ShroudScript>& type);

    void updateFade(float alpha);

    Ref<Sprite> sprite;
};

} // namespace casino
