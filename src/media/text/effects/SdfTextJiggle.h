#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Rocks each character of a rich text at its own pace while `animateNow` is set.
class SdfTextJiggle : public Component {
public:
    static void describe(Description<SdfTextJiggle>& type);

    Ref<RichText> sdfText;
    bool animateNow = false;
    float minRotation = 5;
    float maxRotation = 10;
    float minSpeed = 50;
    float maxSpeed = 100;
    bool isAnimating = false;

protected:
    void onCreate() override;
    void update() override;
    void onDisable() override;

private:
    struct Rocker {
        float rotation;
        float limit;
        float velocity;
    };

    Routine jiggle();
    void show(const List<Rocker>& rockers);
};

} // namespace casino
