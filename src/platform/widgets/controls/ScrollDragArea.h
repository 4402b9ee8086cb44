#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

class ScrollView;

/// Lets drags on its object's touch area scroll a scroll view.
class ScrollDragArea : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<ScrollDragArea>& type);

    /// The nearest above it unless set.
    Ref<ScrollView> scrollView;

private:
    bool findScrollView();
    void OnPress(bool isPressed);
    void OnDrag(Vec2 delta);
    void OnScroll(float wheelSteps);
};

} // namespace platform
