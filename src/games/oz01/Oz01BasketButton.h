#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Button;
class ColorTween;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class oz01FreeSpins;

/// One basket of the free spins' basket pick: it shines while it can be picked, and once picked it stays so for
/// the rest of the run.
class Oz01BasketButton : public RuxoCoroutineBehaviour {
public:
    static constexpr float FADE_TIME = 0.25f;
    static constexpr const char* REVEAL_SOUND = "totoarf";

    static void describe(Description<Oz01BasketButton>& type);

    void setParent(Ref<oz01FreeSpins> parent, int id);
    void doBasketShine(bool isEnabled);
    void toggleButton(bool canClick);
    void showButton();
    void hideButton();
    void reveal(const std::string& text);
    /// The button's click.
    void onClick();

    Ref<oz01FreeSpins> parent;
    int id = 0;
    Ref<Sprite> background;
    Ref<Label> label;
    Ref<Sprite> shine;
    bool beenPicked = false;
    Ref<Button> button;
    Ref<ColorTween> shineElementColor;

protected:
    void onCreate() override;
};

} // namespace casino
