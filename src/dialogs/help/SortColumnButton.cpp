/*
 * Switches a column heading between two looks: `setIsSorting` stores the flag that `isSorting`
 * returns, recolours the sprite and shows or hides the arrow. It touches this heading alone, so
 * whoever moves the sort to another column must also call it with false on the old one.
 */
#include "dialogs/help/SortColumnButton.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(SortColumnButton, RuxoCoroutineBehaviour);

void SortColumnButton::describe(Description<SortColumnButton>& type)
{
    type.field("sprite", &SortColumnButton::sprite)
        .field("normalColor", &SortColumnButton::normalColor)
        .field("sortingColor", &SortColumnButton::sortingColor)
        .field("arrowSprite", &SortColumnButton::arrowSprite);
}

void SortColumnButton::setIsSorting(bool isSorting)
{
    m_isSorting = isSorting;
    sprite->setColor(isSorting ? sortingColor : normalColor);
    arrowSprite->sceneObject()->setActive(isSorting);
}

} // namespace casino
