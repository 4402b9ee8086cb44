#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class UILabelStyle;

/// A tray of the tray round: it turns grey when it was not picked, and shows the card that ends or the one that
/// goes on.
class Bride01Tray : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Bride01Tray>& type);

    void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle);
    void unGrayOut();
    void hideObjectsForOutcome(const std::string& outcomeType);

    List<Ref<Sprite>> revealSprites;
    Ref<Label> endText;
    Ref<SceneObject> round3GameOverRevealObject;
    Ref<SceneObject> round3ContinueRevealObject;
    Ref<UILabelStyle> oldLabelStyle;
};

} // namespace casino
