#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class ClipPlayer;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class UISpriteAnimator;

/// One closed book of the cauldron bonus, which opens on a credit value, an ingredient or the cat.
class MagicCauldronButton : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<MagicCauldronButton>& type);

    enum class IngredientEnum { Bottle = 0, Chalice = 1, Wing = 2 };
    static const List<std::string> INGREDIENT_SPRITE_NAMES;

    bool isRevealed() const;
    void hideBook();
    void disableCollider();
    void showRandomIngredient();
    void revealValue(int64_t credits, bool isPick);
    void revealMultiplier(bool isPick);
    void revealCat(bool isPick);
    Routine playReveal();
    Routine playPickMeAnimation();

    Ref<Label> amountText;
    Ref<Sprite> ingredientSprite;
    Ref<SceneObject> colliderObj;
    Ref<SceneObject> bookObj;
    Ref<UISpriteAnimator> revealAnimator;
    Ref<Sprite> backgroundSprite;
    Ref<Sprite> catSprite;
    Ref<ClipPlayer> pickMeAnim;
};

} // namespace casino
