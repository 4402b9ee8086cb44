#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// One pay envelope of the raise bonus: its closed picture, what it holds once opened, and the sheen of its cue.
class EnvelopePackage : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<EnvelopePackage>& type);

    void revealWinAmount(int64_t valueToReveal);
    /// For an envelope that the player left: its amount stands still, grey, where the envelope was.
    void stripAnimation();
    Routine playPickMeAnimation();
    void onUpdateOfSheen(float newAlpha);
    void pickMeAnimComplete() { isPlayingPickMeAnim = false; }

    Ref<Label> winAmount;
    Ref<Label> endLabel;
    Ref<Label> raiseLabel;
    Ref<Sprite> envelopeSprite;
    Ref<Sprite> shineEffect;
    Ref<SceneObject> effectCorrector;
    bool enablingSheen = true;
    bool isPlayingPickMeAnim = false;

private:
    Routine waitUntilApex();
    Routine tweenSheen(float from, float to);
};

} // namespace casino
