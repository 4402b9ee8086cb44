/*
 * Shows one character's art on a pick and plays its animations. setCharacterObject comes first,
 * because playAnimation uses the stored index to choose the animator and both labels.
 */
#include "games/osa06/Osa06WheelPickCharacterItem.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Osa06WheelPickCharacterItem, RuxoCoroutineBehaviour);

void Osa06WheelPickCharacterItem::describe(Description<Osa06WheelPickCharacterItem>& type)
{
    type.field("characterObjects", &Osa06WheelPickCharacterItem::characterObjects)
        .field("objectAnimators", &Osa06WheelPickCharacterItem::objectAnimators)
        .field("revealNumberText", &Osa06WheelPickCharacterItem::revealNumberText)
        .field("notSelectedNumberText", &Osa06WheelPickCharacterItem::notSelectedNumberText);
}

// Exactly the matching object is left active; -1 matches no index and hides them all.
void Osa06WheelPickCharacterItem::setCharacterObject(int character)
{
    currentCharacter = character;
    for (int i = 0; i < characterObjects.count(); ++i) {
        if (characterObjects[i])
            characterObjects[i]->setActive(i == character);
    }
}

void Osa06WheelPickCharacterItem::playAnimation(Osa06CharacterItemAnimEnum anim, int64_t creditValue)
{
    const int art = currentCharacter;
    // The enum value indexes ANIMATION_NAMES, so both must keep the same order: RevealNumber is 3,
    // "reveal_number".
    if (objectAnimators.hasIndex(art) && objectAnimators[art])
        objectAnimators[art]->play(ANIMATION_NAMES[static_cast<int>(anim)]);
    // Both labels are rewritten on every call, even with 0 for PickMe, so a number animation needs
    // its real amount passed again.
    const std::string amount = CreditsEconomy::convertCredits(creditValue);
    if (revealNumberText.hasIndex(art) && revealNumberText[art])
        revealNumberText[art]->setText(amount);
    if (notSelectedNumberText.hasIndex(art) && notSelectedNumberText[art])
        notSelectedNumberText[art]->setText(amount);
}

} // namespace casino
