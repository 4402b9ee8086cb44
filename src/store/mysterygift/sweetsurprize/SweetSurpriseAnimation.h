#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The rush of the sweet surprise over the machine: while mystery gifts drop more often, its icon and flash slide in
/// and pop every eleven seconds or so, in the look of a bet that qualifies for the gift or of one that does not.
class SweetSurpriseAnimation : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SweetSurpriseAnimation>& type);

    static constexpr Vec3 VERY_SMALL{0.01f, 0.01f, 0.01f};

    void prepareAnimation(bool isQualifiedBet);
    void resetAnimation(bool isHardReset);
    void setAnimationPieces();
    Routine loopAnimation();

    Ref<SceneObject> parent;
    Ref<SceneObject> rushIcon;
    Ref<SceneObject> rushFlash;

protected:
    void onStart() override;

private:
    /// Out of view, above the overlay.
    float hiddenY() const;

    Ref<SceneObject> qualifiedElementsParent;
    Ref<SceneObject> nonQualifiedElementsParent;
    Ref<SceneObject> rushImageQualified;
    Ref<SceneObject> rushImageNonQualified;
    Ref<SceneObject> rushFlashQualified;
    Ref<SceneObject> rushFlashNonQualified;
    Ref<Transform> backgroundSprite;
};

} // namespace casino
