#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
class ScrollCentering;
} // namespace platform

namespace casino {

/// One entry of the age gate's list.
class AgeBox : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AgeBox>& type);

    void init(int initAge);

    /// 0 is a blank spacer, which cannot be touched.
    int age() const { return m_age; }
    void setAge(int age);
    void select(bool shouldSelect);

    /// Scrolls the list until this box is in the middle of the window.
    void center();

private:
    Ref<RichText> ageLabel;
    Ref<SceneObject> crossHairs;
    Ref<ScrollCentering> centerComponent;
    int m_age = 0;
};

} // namespace casino
