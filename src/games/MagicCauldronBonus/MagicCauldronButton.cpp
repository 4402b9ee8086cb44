/*
 * Opens one book of the cauldron bonus in small steps that the caller combines: hide the cover,
 * switch off the collider, show the content and play an animation. The book keeps no revealed flag
 * of its own; the active state of its collider object serves as one. The credits, multiplier and
 * cat reveals share one pattern, in which the content is shown first and greyed when the player
 * did not pick it.
 */
#include "games/MagicCauldronBonus/MagicCauldronButton.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "media/text/Localize.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/animation/UISpriteAnimator.h"

namespace casino {

REGISTER_COMPONENT(MagicCauldronButton, RuxoCoroutineBehaviour);

// The order follows IngredientEnum (Bottle 0, Chalice 1, Wing 2), so a new ingredient needs its
// place in both.
const List<std::string> MagicCauldronButton::INGREDIENT_SPRITE_NAMES{"pickBottle_m", "pickChalice_m", "pickWing_m"};

void MagicCauldronButton::describe(Description<MagicCauldronButton>& type)
{
    type.field("amountText", &MagicCauldronButton::amountText)
        .field("ingredientSprite", &MagicCauldronButton::ingredientSprite)
        .field("colliderObj", &MagicCauldronButton::colliderObj)
        .field("bookObj", &MagicCauldronButton::bookObj)
        .field("revealAnimator", &MagicCauldronButton::revealAnimator)
        .field("backgroundSprite", &MagicCauldronButton::backgroundSprite)
        .field("catSprite", &MagicCauldronButton::catSprite)
        .field("pickMeAnim", &MagicCauldronButton::pickMeAnim);
}

// Only disableCollider turns this true; hiding the book or showing its content does not. A button
// without a collider object reports false even after it has opened.
bool MagicCauldronButton::isRevealed() const
{
    return colliderObj && !colliderObj->isActive();
}

void MagicCauldronButton::hideBook()
{
    if (bookObj)
        bookObj->setActive(false);
}

void MagicCauldronButton::disableCollider()
{
    if (colliderObj)
        colliderObj->setActive(false);
}

void MagicCauldronButton::showRandomIngredient()
{
    if (!ingredientSprite)
        return;
    // The count is passed as the upper bound, so this relies on range leaving it out: three names
    // give index 0, 1 or 2. The sprite is resized after the name is set, so that the size fits the
    // new image.
    ingredientSprite->setSpriteName(INGREDIENT_SPRITE_NAMES[Random::range(0, INGREDIENT_SPRITE_NAMES.count())]);
    ingredientSprite->makePixelPerfect();
    ingredientSprite->sceneObject()->setActive(true);
}

// Shows the credits exactly as passed, after the paidFor conversion. The cauldron's multiplier is
// not applied here, so a caller who wants the multiplied amount must pass it.
void MagicCauldronButton::revealValue(int64_t credits, bool isPick)
{
    if (amountText) {
        amountText->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
        amountText->sceneObject()->setActive(true);
    }
    if (!isPick) {
        EndReveal::greyOut(backgroundSprite);
        EndReveal::greyOut(amountText);
    }
}

void MagicCauldronButton::revealMultiplier(bool isPick)
{
    // A good ingredient's book reads 1X, whatever the multiplier has reached.
    if (amountText) {
        amountText->setText(Localize::text("{0}X", 1));
        amountText->sceneObject()->setActive(true);
    }
    if (!isPick) {
        EndReveal::greyOut(backgroundSprite);
        EndReveal::greyOut(amountText);
    }
}

void MagicCauldronButton::revealCat(bool isPick)
{
    if (catSprite)
        catSprite->sceneObject()->setActive(true);
    if (!isPick) {
        EndReveal::greyOut(backgroundSprite);
        EndReveal::greyOut(catSprite);
    }
}

Routine MagicCauldronButton::playReveal()
{
    if (!revealAnimator)
        co_return;
    revealAnimator->sceneObject()->setActive(true);
    co_yield StartCoroutine(revealAnimator->play());
    // The animator is tested again because it may have gone while the routine was suspended.
    if (revealAnimator)
        revealAnimator->sceneObject()->setActive(false);
}

// Ends at once when there is no animation or play() reports false. Otherwise it returns once the
// clip stops, and the reference is tested on each frame in case the clip player goes away first.
Routine MagicCauldronButton::playPickMeAnimation()
{
    if (!pickMeAnim || !pickMeAnim->play())
        co_return;
    while (pickMeAnim && pickMeAnim->isPlaying())
        co_yield nextFrame;
}

} // namespace casino
