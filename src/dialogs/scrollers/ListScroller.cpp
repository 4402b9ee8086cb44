#include "dialogs/scrollers/ListScroller.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "dialogs/DialogBase.h"
#include "dialogs/scrollers/ListScrollerSpacer.h"
#include "dialogs/scrollers/ScrollerInput.h"
#include "platform/base/Delegate.h"
#include "platform/engine/Time.h"
#include "platform/input/RawInput.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/PointerRouter.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiCamera.h"
#include "ui/WidgetExt.h"
#include "ui/touch/SwipeArea.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(ListScroller, RuxoCoroutineBehaviour);

namespace {

// In viewport sizes from the leading edge.
constexpr float KEPT_BEHIND = 1.5f;
constexpr float KEPT_AHEAD = 2;
constexpr float SEEN_BEHIND = 0.25f;
constexpr float SEEN_AHEAD = 1;
/// How far the list moves before its panels are handed round again. A row may be as tall as the window, so a row that
/// lay just beyond what is kept behind must be given its panel before it has come that far, which is what is kept
/// behind less the height of the window: what shows behind the window is kept behind over and above that.
constexpr float REFRESH_STEP = KEPT_BEHIND - 1;

constexpr float RESTING_PIXELS = 2;
constexpr float DECAY_INTERVAL = 0.1f;
constexpr float DECAY_FACTOR = 0.75f;
/// In viewport sizes: how far one notch of a mouse wheel moves the list.
constexpr float WHEEL_NOTCH = 0.25f;

void showSpacers(const Ref<SceneObject>& panel, bool isMeasuring)
{
    for (const auto& spacer : panel->componentsInChildren<ListScrollerSpacer>(Include::Inactive))
        spacer->sceneObject()->setActive(spacer->doIgnoreForSpacing != isMeasuring);
}

Vec3 measure(const Ref<SceneObject>& panelTemplate)
{
    const Ref<SceneObject> copy = instantiate(panelTemplate);
    showSpacers(copy, true);
    const Vec3 size = CommonSceneObject::getObjectBounds(copy).size;
    destroyNow(copy);
    return size;
}

} // namespace

void ListScroller::describe(Description<ListScroller>& type)
{
    type.method("updateAnimateScroll", &ListScroller::updateAnimateScroll)
        .field("itemsPerRowOrColumn", &ListScroller::itemsPerRowOrColumn)
        .field("isHorizontal", &ListScroller::isHorizontal)
        .field("swipeArea", &ListScroller::swipeArea)
        .field("viewportSizer", &ListScroller::viewportSizer)
        .field("offset", &ListScroller::offset)
        .field("dialog", &ListScroller::dialog);
}

void ListScroller::setItemMap(List<Item> items)
{
    for (const Item& item : List(itemsGivenPanels))
        destroyItemPanel(item);
    itemsGivenPanels.clear();
    itemMap = std::move(items);
    spaceItems();
}

void ListScroller::removeItem(Item item)
{
    destroyItemPanel(item);
    itemMap.remove(item);
    spaceItems();
}

void ListScroller::forEachListItem(const ListScrollerItemDelegateVoid& callback)
{
    for (const Item& item : List(itemMap))
        callback(item);
}

void ListScroller::spaceItems()
{
    OrderedMap<Ref<SceneObject>, Vec3> sizes;
    const int lanes = std::max(1, itemsPerRowOrColumn);
    float position = 0;
    for (int i = 0; i < itemMap.count(); ++i) {
        ListScrollerItem& item = *itemMap[i];
        if (!sizes.contains(item.panelTemplate))
            sizes.add(item.panelTemplate, measure(item.panelTemplate));
        item.size = sizes.at(item.panelTemplate);

        const int lane = i % lanes;
        item.x = isHorizontal ? position : item.size.x * lane;
        item.y = isHorizontal ? -item.size.y * lane : position;
        item.placePanel();
        if (lane == lanes - 1 || i == itemMap.count() - 1)
            position += isHorizontal ? item.size.x : -item.size.y;
    }

    maxItemPosition = position;
    setPositionVariables();
    setScroll(listPosCoord());
    refreshPanels();
}

void ListScroller::scrollToTop()
{
    setPositionVariables();
    setScroll(basePos);
    refreshPanels();
}

void ListScroller::setScroll(float position)
{
    if (!didSetZ) {
        listPos.z = transform()->localPosition().z;
        didSetZ = true;
    }
    setListPosCoord(clampTo(position, std::min(basePos, maxScroll), std::max(basePos, maxScroll)));
    if (transform()->localPosition() != listPos)
        transform()->setLocalPosition(listPos);
}

void ListScroller::setPositionVariables()
{
    const float left = std::floor(viewportWidth() * -0.5f) + offset.x;
    const float top = std::floor(viewportHeight() * 0.5f) + offset.y;
    if (isHorizontal) {
        basePos = left;
        maxScroll = std::min(basePos - maxItemPosition + viewportWidth(), basePos);
        listPos.y = top;
    } else {
        basePos = top;
        maxScroll = std::max(basePos - maxItemPosition - viewportHeight(), basePos);
        listPos.x = left;
    }
}

float ListScroller::normalizedScroll()
{
    setPositionVariables();
    return isHorizontal ? unmix(basePos, maxScroll, listPos.x) : unmix(maxScroll, basePos, listPos.y);
}

void ListScroller::setNormalizedScroll(float value)
{
    setPositionVariables();
    setScroll(isHorizontal ? mix(basePos, maxScroll, value) : mix(maxScroll, basePos, value));
}

Routine ListScroller::animateScroll(float normalizedScrollTo, float time, GenericDelegate finishedCallback)
{
    isAnimatingScroll = true;
    Tween::value(sceneObject(), normalizedScroll(), normalizedScrollTo, {this, &ListScroller::updateAnimateScroll},
        {.time = time, .ease = Ease::InOutQuad});
    co_yield RuxoWaitForSeconds(time);
    if (finishedCallback)
        finishedCallback();
    isAnimatingScroll = false;
}

void ListScroller::refreshPanels()
{
    // Parking comes first, so that a jump in either direction finds its panels in the pool.
    // Panels are kept for what lies a window's length and what shows behind it, behind the leading edge, to two
    // windows' lengths ahead of it.
    const auto isKept = [this](const Item& item) { return isInView(item, KEPT_BEHIND, KEPT_AHEAD, shownBehind); };
    for (const Item& item : List(itemsGivenPanels)) {
        if (item->panel && !isKept(item))
            destroyItemPanel(item);
    }
    // The items lie in order along the list, so those in view are one run of them, however long the list is.
    const float behind = bandStart(KEPT_BEHIND, shownBehind);
    const auto first = std::ranges::partition_point(itemMap, [&](const Item& item) { return aheadOf(item) < behind; });
    for (auto next = first; next != itemMap.end() && isKept(*next); ++next) {
        if (!(*next)->panel && !itemsGivenPanels.contains(*next))
            createItemPanel(*next);
    }
    refreshPos = listPosCoord();
}

float ListScroller::aheadOf(const Item& item) const
{
    return isHorizontal ? listPos.x + item->x - basePos : basePos - listPos.y - item->y;
}

float ListScroller::bandStart(float startMultiplier, float alsoBehind) const
{
    return -visibleSize() * startMultiplier - alsoBehind;
}

bool ListScroller::isInView(const Item& item, float startMultiplier, float endMultiplier, float alsoBehind) const
{
    const float ahead = aheadOf(item);
    return ahead >= bandStart(startMultiplier, alsoBehind) && ahead <= visibleSize() * endMultiplier;
}

void ListScroller::createItemPanel(Item item)
{
    List<Ref<SceneObject>>& parked = panelPool[item->panelTemplate];
    Ref<SceneObject> panel = item->isBusy || parked.empty() ? nullptr : parked.takeAt(0);
    if (!panel) {
        panel = instantiate(item->panelTemplate, transform());
        panel->transform()->setLocalScale(Vec3::one());
        showSpacers(panel, false);
    }
    itemsGivenPanels.push_back(item);
    StartCoroutine(item->setupPanel(panel));
}

void ListScroller::destroyItemPanel(const Item& item)
{
    itemsGivenPanels.remove(item);
    if (!item->panel)
        return;
    if (isHorizontal)
        CommonTransform::setX(item->panel->transform(), -2 * item->size.x);
    else
        CommonTransform::setY(item->panel->transform(), 2 * item->size.y);
    panelPool[item->panelTemplate].push_back(std::exchange(item->panel, nullptr));
}

void ListScroller::setPanelsAlpha(float alpha)
{
    for (const Item& item : shownItems())
        item->setPanelAlpha(alpha);
}

void ListScroller::setPanelsScale(Vec3 scale)
{
    for (const Item& item : shownItems())
        item->setPanelScale(scale);
}

void ListScroller::fadePanels(float alpha, float time, float delayBetweenEach)
{
    int started = 0;
    for (const Item& item : shownItems()) {
        if (isInView(item, SEEN_BEHIND, SEEN_AHEAD))
            item->fadePanel(alpha, time, delayBetweenEach * started++);
        else
            item->setPanelAlpha(alpha);
    }
}

void ListScroller::scalePanels(Vec3 scale, float time, float delayBetweenEach)
{
    int started = 0;
    for (const Item& item : shownItems()) {
        if (isInView(item, SEEN_BEHIND, SEEN_AHEAD))
            item->scalePanel(scale, time, delayBetweenEach * started++);
        else
            item->setPanelScale(scale);
    }
}

float ListScroller::viewportWidth() const
{
    return viewportSizer ? viewportSizer->transform()->localScale().x : 0;
}

float ListScroller::viewportHeight() const
{
    return viewportSizer ? viewportSizer->transform()->localScale().y : 0;
}

float ListScroller::touchPos() const
{
    return isHorizontal ? TouchInput::position.x : TouchInput::position.y;
}

float ListScroller::dragDistance() const
{
    return isHorizontal ? TouchInput::dragDistanceX() : TouchInput::dragDistanceY();
}

void ListScroller::update()
{
    setPositionVariables();
    noticeDrag();
    if (isDragging)
        followDrag();
    else if (!followWheel())
        glide();

    if (std::abs(refreshPos - listPosCoord()) > visibleSize() * REFRESH_STEP)
        refreshPanels();
    beforeLastTouchPos = std::exchange(lastTouchPos, touchPos());
}

List<ListScroller::Item> ListScroller::shownItems() const
{
    List<Item> shown;
    std::ranges::copy_if(itemMap, std::back_inserter(shown), [](const Item& item) { return bool(item->panel); });
    return shown;
}

void ListScroller::noticeDrag()
{
    // A list with an area of its own follows only the drags that begin on it, whichever way they go.
    const bool isTouched =
        TouchInput::isDragging && (!swipeArea || swipeArea == TouchInput::swipeArea) && ScrollerInput::reaches(dialog);
    if (!isDragging && isTouched) {
        touchScrollPos = scrollPos();
        // The finger moves the list now, so it taps none of the rows when it is lifted.
        PointerRouter::instance().claimPresses();
    }
    if (!isDragging && (isTouched || TouchInput::isTouchDown))
        momentum = 0;
    isDragging = isTouched;
}

void ListScroller::followDrag()
{
    // A finger often rests for a frame just before it lifts.
    const float lastStep = touchPos() - lastTouchPos;
    momentum = std::abs(lastStep) > RESTING_PIXELS ? lastStep : touchPos() - beforeLastTouchPos;
    setScroll(dragDistance() / WidgetExt::pixelFactor() + touchScrollPos);
}

bool ListScroller::followWheel()
{
    const float notches = RawInput::scrollDelta().y;
    if (notches == 0 || !ScrollerInput::reaches(dialog) || !isUnderMouse())
        return false;
    momentum = 0;
    // A notch towards the player brings up what lies below, or to the right of, the view.
    setScroll(scrollPos() + (isHorizontal ? notches : -notches) * visibleSize() * WHEEL_NOTCH);
    return true;
}

bool ListScroller::isUnderMouse() const
{
    const Vec2 mouse = RawInput::mousePosition();
    const UiCamera::Hit hit = UiCamera::hitTest(mouse);
    for (Ref<SceneObject> object = hit.object; object; object = object->parent()) {
        if (object == sceneObject())
            return true;
    }
    if (!viewportSizer)
        return false;
    const Ref<Camera> camera = UiCamera::cameraShowing(*viewportSizer->sceneObject());
    if (!camera)
        return false;

    // Rows are mostly pictures and words that take no touch, so the mouse may find nothing there, or only what lies
    // behind the list: what holds it, or, for a list in the dialog on top, its dialog's shade.
    bool isBehindList = !hit.object || (dialog && hit.camera && hit.camera->sceneObject() == camera->sceneObject());
    for (Ref<SceneObject> object = sceneObject(); object && !isBehindList; object = object->parent())
        isBehindList = object == hit.object;
    if (!isBehindList)
        return false;
    const Ref<Transform> view = viewportSizer->transform();
    const Vec3 corner = camera->worldToScreenPoint(view->toWorld({-0.5f, -0.5f, 0}));
    const Vec3 opposite = camera->worldToScreenPoint(view->toWorld({0.5f, 0.5f, 0}));
    return mouse.x >= std::min(corner.x, opposite.x) && mouse.x <= std::max(corner.x, opposite.x)
        && mouse.y >= std::min(corner.y, opposite.y) && mouse.y <= std::max(corner.y, opposite.y);
}

void ListScroller::glide()
{
    setScroll(listPosCoord() + momentum);
    if (momentum == 0)
        return;
    if (Time::realTime() - lastMomentumCheck >= DECAY_INTERVAL) {
        momentum *= DECAY_FACTOR;
        lastMomentumCheck = Time::realTime();
    }
    if (std::abs(momentum) <= 1)
        momentum = 0;
}

} // namespace casino
