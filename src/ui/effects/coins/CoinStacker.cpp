/*
 * Builds a picture of coin stacks from rows of counts and reveals it coin by coin. On creation,
 * setupStacks() parses the counts, creates the sprites inactive and shifts its own transform to
 * centre the coins. animateStacks() then starts one coroutine for each stack, so the stacks grow
 * side by side, and a tall one finishes later than a short one.
 */
#include "ui/effects/coins/CoinStacker.h"

#include "platform/base/Log.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/math/Bounds.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widgets.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(CoinStacker, RuxoCoroutineBehaviour);

namespace {

constexpr int STACK_SPACING_X = 100;
constexpr int STACK_SPACING_Y = 50;
constexpr int oddColumnRise = 10;
constexpr int depthPerRow = 20;
constexpr float COIN_STACK_DELAY = 0.1f;
constexpr const char* REFLECTION_SPRITE_NAMES[] = {"", "Coin Horizontal Small Reflection 1",
    "Coin Horizontal Small Reflection 2", "Coin Horizontal Small Reflection 3"};

// Unreadable text counts as 0 and is logged; empty text counts as 0 silently.
int parseCount(const std::string& text)
{
    const std::optional<int> count = tryParseInt(text);
    if (!count && !text.empty())
        logWarning("Invalid non-int value provided for CoinStacker: " + text);
    return count.value_or(0);
}

} // namespace

void CoinStacker::describe(Description<CoinStacker>& type)
{
    type.method("animateStacks", &CoinStacker::animateStacks)
        .field("startingDepth", &CoinStacker::startingDepth)
        .field("coinSpriteTemplate", &CoinStacker::coinSpriteTemplate)
        .field("stackData", &CoinStacker::stackData)
        .field("coinHeight", &CoinStacker::coinHeight);
}

void CoinStacker::animateStacks()
{
    for (const CoinStack& stack : stacks)
        StartCoroutine(animate(stack));
}

void CoinStacker::setupStacks()
{
    for (int row = 0; row < stackData.count(); ++row) {
        const List<std::string> counts = split(stackData[row], ' ');
        for (int column = 0; column < counts.count(); ++column)
            stacks.push_back({row, column, parseCount(counts[column])});
    }

    std::optional<Bounds> coins;
    for (CoinStack& stack : stacks) {
        build(stack);
        for (const Ref<Sprite>& sprite : stack.sprites) {
            // Flattening z keeps the centring below from moving the picture in depth.
            const Vec3 place = sprite->transform()->localPosition().withZ(0);
            coins = coins.value_or(Bounds{place});
            coins->include(place);
        }
    }
    // The centre is in this object's local units, so it is scaled before it is taken off the
    // position. Coins at x 0 and 100 under a scale of 2 move the object left by 100. With no coins
    // at all it stays put.
    if (coins)
        transform()->setLocalPosition(transform()->localPosition() - coins->center * transform()->localScale());
}

void CoinStacker::build(CoinStack& stack)
{
    // Odd rows shift half a space right and odd columns sit a little higher. Row 1, column 2 gives
    // x = 200 + 50 = 250 and y = -50; row 0, column 1 gives x = 100 and y = 10.
    const int x = STACK_SPACING_X * stack.column + (stack.row % 2) * STACK_SPACING_X / 2;
    const int y = -STACK_SPACING_Y * stack.row + (stack.column % 2) * oddColumnRise;
    // The reflection takes this depth and the coins the ones above it, so up to 19 coins fit
    // before the depths of the next row begin.
    const int depth = startingDepth + depthPerRow * stack.row;
    for (int i = 0; i < stack.coinCount; ++i) {
        stack.sprites.push_back(addSprite(x, y + i * coinHeight, depth + 1 + i));
        stack.sprites.back()->makePixelPerfect();
    }
    stack.reflectionSprite = addSprite(x, y - coinHeight, depth);
    stack.reflectionSprite->sceneObject()->setName("Reflection");
}

Ref<Sprite> CoinStacker::addSprite(int x, int y, int depth)
{
    const Ref<SceneObject> object = Widgets::addChild(sceneObject(), coinSpriteTemplate);
    object->setActive(false);
    object->transform()->setLocalPosition(
        {static_cast<float>(x), static_cast<float>(y), coinSpriteTemplate->transform()->localPosition().z});
    const Ref<Sprite> sprite = object->component<Sprite>();
    sprite->depth = depth;
    return sprite;
}

// Taking the stack by value keeps its sprite references in the coroutine across the waits. A stack
// without coins skips the loop, so its reflection stays inactive.
Routine CoinStacker::animate(CoinStack stack)
{
    for (int showing = 1; showing <= stack.sprites.count(); ++showing) {
        stack.sprites[showing - 1]->sceneObject()->setActive(true);
        setReflectionSprite(stack.reflectionSprite, showing);
        co_yield RuxoWaitForSeconds(COIN_STACK_DELAY);
    }
}

void CoinStacker::setReflectionSprite(const Ref<Sprite>& reflection, int coinsShowing)
{
    reflection->sceneObject()->setActive(true);
    // Three or more coins share the last reflection. Index 0 goes unused here, as animate() counts
    // from 1.
    reflection->setSpriteName(REFLECTION_SPRITE_NAMES[std::min(coinsShowing, 3)]);
    reflection->makePixelPerfect();
}

} // namespace casino
