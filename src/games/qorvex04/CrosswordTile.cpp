/*
 * Holds one letter of a crossword and shows it on a normal and a gray label, either of which may
 * be missing. It also records whether the letter has been revealed, which CrosswordWord reads to
 * tell when a word is complete.
 */
#include "games/qorvex04/CrosswordTile.h"

#include "media/text/LabelWrapper.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(CrosswordTile, RuxoCoroutineBehaviour);

void CrosswordTile::describe(Description<CrosswordTile>& type)
{
    type.field("characterLabel", &CrosswordTile::characterLabel)
        .field("characterLabelGray", &CrosswordTile::characterLabelGray)
        .field("animator", &CrosswordTile::animator)
        .field("isRevealed", &CrosswordTile::isRevealed);
}

void CrosswordTile::setLetter(char16_t c, bool isLetterJUsingCustomYPos, float customJYPos)
{
    character = c;
    const std::string text = toUtf8(std::u16string_view(&c, 1));
    for (const Shared<LabelWrapper>& label : {characterLabel, characterLabelGray}) {
        if (label)
            label->setText(text);
    }
    if (c != u'J' || !isLetterJUsingCustomYPos || !characterLabel)
        return;
    // Moves the parent of the label, not the label itself, and changes only its height.
    if (const Ref<Transform> transform = characterLabel->transform(); transform && transform->parent()) {
        const Vec3 place = transform->parent()->localPosition();
        transform->parent()->setLocalPosition({place.x, customJYPos, place.z});
    }
}

void CrosswordTile::playLetterRevealAnim(const std::string& animName)
{
    if (animator)
        animator->play(animName);
    // Set as the animation starts, not when it ends, and also when there is no animator, so a word
    // can still be completed.
    isRevealed = true;
}

} // namespace casino
