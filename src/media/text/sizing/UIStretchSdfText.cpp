/*
 * Resizes a sprite to surround a rich text. After onCreate has checked for the sprite, update
 * compares the text, offset and limit with those it last applied, and measures again when one
 * differs.
 */
#include "media/text/sizing/UIStretchSdfText.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(UIStretchSdfText, RuxoCoroutineBehaviour);

void UIStretchSdfText::describe(Description<UIStretchSdfText>& type)
{
    type.field("sprite", &UIStretchSdfText::sprite)
        .field("label", &UIStretchSdfText::label)
        .field("direction", &UIStretchSdfText::direction)
        .field("pixelOffset", &UIStretchSdfText::pixelOffset)
        .field("maxSize", &UIStretchSdfText::maxSize);
}

void UIStretchSdfText::onCreate()
{
    if (!sprite) {
        logWarning(sceneObject()->name() + " has no sprite for its UIStretchSdfText.");
        setEnabled(false);
    }
}

void UIStretchSdfText::update()
{
    if (!label || !sprite || (label->text() == lastText && pixelOffset == lastpixelOffset && maxSize == lastMaxSize))
        return;
    // With an offset of 130 and a limit of 600, a text 500 wide comes to 630 and is cut to 600. A
    // negative limit counts as none, like 0.
    const auto limited = [](float side, float limit) { return limit > 0 ? std::min(side, limit) : side; };
    const Vec2 size = label->bounds().size.xy() + pixelOffset;
    sprite->setEnabled(!label->text().empty());
    // The sprite's present size goes in so that a side outside the direction stays as it is.
    sprite->setSize(stretched(sprite->size(), {limited(size.x, maxSize.x), limited(size.y, maxSize.y)}, direction));
    lastText = label->text();
    lastpixelOffset = pixelOffset;
    lastMaxSize = maxSize;
}

} // namespace casino
