#pragma once

#include "slots/display/BigWinEffect.h"

namespace casino {

/// A big win with a shadow that fades in and out beside it.
class Ted01BigWinEffect : public BigWinEffect {
public:
    static void describe(Description<Ted01BigWinEffect>& type);

    Ref<SceneObject> tedShadow;

protected:
    void onCreate() override;
    void rollupComplete() override;

private:
    void updateShadowFade(float alpha);

    static constexpr float shadowAlpha = 0.25f;
};

} // namespace casino
