/*
 * Works out how many whole player panels fit across the screen once the arrows and the lower right
 * buttons have taken their share, then sizes the background to them and centres it. The panel
 * count goes out through the callback last, when the background already has its final width and
 * place.
 */
#include "lobby/PlayerScroller.h"

#include "core/scene/CommonTransform.h"
#include "dialogs/scrollers/PageScroller.h"
#include "platform/base/Format.h"
#include "platform/base/Rounding.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "sdk/logging/CustomLog.h"
#include "ui/MobileUIUtil.h"
#include "ui/WidgetExt.h"
#include "ui/layout/small/SmallDeviceSpriteScaler.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(PlayerScroller, Component);

namespace {

constexpr float PADDING = 16;
constexpr float SMALL_DEVICE_PADDING = 24;

// Falls back to 1 for a null part, on devices that aren't small and where no scaler is attached,
// so callers can multiply by it unconditionally.
float widthScale(const Ref<Component>& part)
{
    const auto scaler = part && MobileUIUtil::isSmallMobile() ? part->component<SmallDeviceSpriteScaler>() : nullptr;
    return scaler ? scaler->scaleX : 1;
}

} // namespace

void PlayerScroller::describe(Description<PlayerScroller>& type)
{
    type.field("pageScroller", &PlayerScroller::pageScroller)
        .field("background", &PlayerScroller::background)
        .field("lowerRightButtons", &PlayerScroller::lowerRightButtons)
        .field("bottomRightButtonSizer", &PlayerScroller::bottomRightButtonSizer)
        .field("loadingLabel", &PlayerScroller::loadingLabel);
}

void PlayerScroller::updateSize(const PageScrollerInitDelegate& pageScrollerInitCallback)
{
    const bool isSmall = MobileUIUtil::isSmallMobile();
    if (isSmall)
        CommonTransform::setHeight(background->transform(), SMALL_DEVICE_BACKGROUND_HEIGHT);

    const float fullWidth = WidgetExt::uiScreenWidth();
    // The background's left inset is counted twice, once for each side, and follows the arrow's
    // scale on small devices.
    const float arrowButtonSpace =
        2 * background->transform()->localPosition().x * widthScale(pageScroller->decrementButton);
    // Reads the first two entries, so the list needs at least two buttons; the absolute value lets
    // them stand in either order.
    const float buttonPitch =
        std::abs(lowerRightButtons[1]->localPosition().x - lowerRightButtons[0]->localPosition().x);
    const float rightButtonsSpace = buttonPitch * widthScale(bottomRightButtonSizer) * lowerRightButtons.count();
    const float newWidth = fullWidth - arrowButtonSpace - rightButtonsSpace;
    CustomLog::Log::log(
        formatText("PlayerScroller.fullWidth: {0}, newWidth: {1}, arrowButtonSpace: {2}, rightButtonsSpace: {3}",
            fullWidth, newWidth, arrowButtonSpace, rightButtonsSpace));

    const float spacing = pageScroller->effectiveSpacingX();
    // Only whole panels count: a newWidth of 1000 with a spacing of 180 gives 5, and with the
    // normal padding the background is 16 + 900 = 916 wide.
    const int visiblePanels = truncateToInt(newWidth / spacing);
    const float backgroundWidth = (isSmall ? SMALL_DEVICE_PADDING : PADDING) + visiblePanels * spacing;
    CommonTransform::setWidth(background->transform(), backgroundWidth);
    // The padding can make the background wider than newWidth: 905 still gives 5 panels and 916,
    // and the offset of -6 is raised to 0. For 1000 it is 42.
    CommonTransform::setX(transform(), std::max(0.0f, std::floor((newWidth - backgroundWidth) / 2)));
    loadingLabel->setActive(true);
    pageScrollerInitCallback(visiblePanels);
}

} // namespace casino
