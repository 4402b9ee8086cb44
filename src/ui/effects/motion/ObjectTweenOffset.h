#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/widgets/tweens/WidgetTween.h"

namespace casino {

/// Slides its object away by an offset, and back.
class ObjectTweenOffset : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ObjectTweenOffset>& type);

    void slide(bool slideOff);

protected:
    void onStart() override { mPos = transform()->localPosition(); }

private:
    Vec3 tweenOffset;
    float duration = 0.2f;
    WidgetTween::Method method = WidgetTween::Method::EaseInOut;
    Vec3 mPos;
};

} // namespace casino
