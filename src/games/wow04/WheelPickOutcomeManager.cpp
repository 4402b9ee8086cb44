/*
 * Ties each result object of the pick to the code of the pointers it stands for, and tints the
 * results that are to be dimmed.
 */
#include "games/wow04/WheelPickOutcomeManager.h"

#include "platform/math/Color.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(WheelPickOutcomeManager, PickOutcomePlacer);

void WheelPickOutcomeManager::describe(Description<WheelPickOutcomeManager>& type)
{
    type.field("resultOfThreeBlue", &WheelPickOutcomeManager::resultOfThreeBlue)
        .field("resultOfOneRed", &WheelPickOutcomeManager::resultOfOneRed)
        .field("resultOfOneBlueOneRed", &WheelPickOutcomeManager::resultOfOneBlueOneRed)
        .field("resultOfTwoBlueOneRed", &WheelPickOutcomeManager::resultOfTwoBlueOneRed)
        .field("resultOfOneBlueTwoRed", &WheelPickOutcomeManager::resultOfOneBlueTwoRed)
        .field("resultOfThreeRed", &WheelPickOutcomeManager::resultOfThreeRed);
}

List<PickOutcomePlacer::Result> WheelPickOutcomeManager::results() const
{
    // Each code is written red'blue: 0b010'011, or 19, is the red pointer of bit 4 with the blue
    // ones of bits 0 and 1.
    return {{resultOfThreeBlue, 0b000'111}, {resultOfOneRed, 0b010'000}, {resultOfOneBlueOneRed, 0b010'010},
        {resultOfTwoBlueOneRed, 0b010'011}, {resultOfOneBlueTwoRed, 0b011'010}, {resultOfThreeRed, 0b111'000}};
}

void WheelPickOutcomeManager::dim(const Ref<SceneObject>& result)
{
    constexpr Color DIMMED_TEXT{0.76f, 0.69f, 0.57f, 1};
    // The picture takes the shared DIMMED and the text a colour of its own; a result may lack
    // either.
    if (const Ref<Sprite> sprite = result->componentInChildren<Sprite>())
        sprite->setColor(DIMMED);
    if (const Ref<Label> label = result->componentInChildren<Label>())
        label->setColor(DIMMED_TEXT);
}

} // namespace casino
