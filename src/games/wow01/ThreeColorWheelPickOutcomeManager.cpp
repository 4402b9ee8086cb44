/*
 * Ties each of the seven combinations of red, green and blue pointers to the scene object that
 * shows it, for PickOutcomePlacer to work with, and recolours a result's sprites when it is to be
 * dimmed.
 */
#include "games/wow01/ThreeColorWheelPickOutcomeManager.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(ThreeColorWheelPickOutcomeManager, PickOutcomePlacer);

void ThreeColorWheelPickOutcomeManager::describe(Description<ThreeColorWheelPickOutcomeManager>& type)
{
    type.field("resultOfAll", &ThreeColorWheelPickOutcomeManager::resultOfAll)
        .field("resultOfRedGreen", &ThreeColorWheelPickOutcomeManager::resultOfRedGreen)
        .field("resultOfBlue", &ThreeColorWheelPickOutcomeManager::resultOfBlue)
        .field("resultOfRed", &ThreeColorWheelPickOutcomeManager::resultOfRed)
        .field("resultOfGreen", &ThreeColorWheelPickOutcomeManager::resultOfGreen)
        .field("resultOfGreenBlue", &ThreeColorWheelPickOutcomeManager::resultOfGreenBlue)
        .field("resultOfRedBlue", &ThreeColorWheelPickOutcomeManager::resultOfRedBlue);
}

List<PickOutcomePlacer::Result> ThreeColorWheelPickOutcomeManager::results() const
{
    // The masks are pointer bits joined together, so red with blue is 1 | 4 = 5. The entries cover
    // 1 to 7 once each; 0, with no pointer lit, has no result.
    return {{resultOfAll, RED | GREEN | BLUE}, {resultOfRedGreen, RED | GREEN}, {resultOfBlue, BLUE},
        {resultOfRed, RED}, {resultOfGreen, GREEN}, {resultOfGreenBlue, GREEN | BLUE}, {resultOfRedBlue, RED | BLUE}};
}

void ThreeColorWheelPickOutcomeManager::dim(const Ref<SceneObject>& result)
{
    // The colour replaces whatever tint each sprite had, and nothing here keeps the old one.
    for (const Ref<Sprite>& sprite : result->componentsInChildren<Sprite>())
        sprite->setColor(DIMMED);
}

} // namespace casino
