/*
 * Puts a spinner beside a widget while its image loads, and a broken-image icon there on failure.
 * A static list of marked transforms is shared by all indicators: the first to mark a widget owns
 * its icons until remove() unmarks it.
 */
#include "media/assets/ImageIndicator.h"

#include "core/collections/Dict.h"
#include "platform/math/Vector.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widgets.h"

namespace casino {

// Clears only the marks; the spinners themselves are not destroyed here.
void ImageIndicator::forgetAll()
{
    imageTransforms.clear();
}

ImageIndicator::ImageIndicator(const Shared<Dict>& data)
{
    const auto image = data ? data->get<Ref<Transform>>(D::IMAGE_TRANSFORM) : nullptr;
    // The list outlives the widgets, so marks that no longer refer to one are dropped first.
    std::erase_if(imageTransforms, [](const Ref<Transform>& marked) { return !marked; });
    // A second load for the same widget leaves its own fields unset, so it shows no second
    // broken-image icon.
    if (!image || imageTransforms.contains(image))
        return;
    imageTransforms.push_back(image);
    imageTransform = image;
    spinner = addIndicatorIcon(image, "Prefabs/Misc/Loading Circle", false);
}

void ImageIndicator::remove()
{
    destroy(spinner);
    imageTransforms.remove(imageTransform);
}

void ImageIndicator::showBrokenImage()
{
    // remove() leaves imageTransform set, so this works after the spinner is gone.
    if (imageTransform)
        addIndicatorIcon(imageTransform, "Prefabs/Misc/Broken Image", true);
}

Ref<SceneObject> ImageIndicator::addIndicatorIcon(
    const Ref<Transform>& image, const std::string& templatePath, bool isLowerPosition)
{
    constexpr float bottomMargin = 10;
    // The icon becomes a sibling of the image, so both positions are in the same space.
    const Ref<SceneObject> parent = image->sceneObject()->parent();
    const Ref<SceneObject> original = Templates::load(templatePath);
    const Ref<SceneObject> icon = parent ? Widgets::addChild(parent, original) : instantiate(original);
    if (const auto sprite = icon->component<Sprite>())
        sprite->makePixelPerfect();

    Vec3 position{image->localPosition().x, image->localPosition().y, -1};
    // With an image scale of 200 and an icon of 50, the shift is (50 - 200) / 2 + 10 = -65, which
    // leaves the icon's lower edge 10 above the image's.
    if (isLowerPosition)
        position.y += (icon->transform()->localScale().y - image->localScale().y) / 2 + bottomMargin;
    icon->transform()->setLocalPosition(position);
    return icon;
}

} // namespace casino
