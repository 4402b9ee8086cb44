#pragma once

#include "core/Prelude.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

class DialogBase;
class ListScrollerItem;
class SwipeArea;

/// A column, row or grid of any length that follows the finger, and reuses the panels that leave the view.
///
/// Its own object is the one that moves. A panel's origin is its top left corner.
class ListScroller : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ListScroller>& type);

    using Item = Shared<ListScrollerItem>;

    void setItemMap(List<Item> items);
    void removeItem(Item item);

    /// -1 for an item that is not in the list.
    int getItemIndex(const Item& item) const { return itemMap.indexOf(item); }
    void forEachListItem(const ListScrollerItemDelegateVoid& callback);
    void spaceItems();
    void scrollToTop();

    void scrollToItem(const Item& item) { setScroll(basePos - (isHorizontal ? item->x : item->y)); }
    void setScroll(float position);
    void setPositionVariables();

    /// As a slider would have it: 0 is the left end of a row, but the bottom of a column.
    float normalizedScroll();
    void setNormalizedScroll(float value);
    Routine animateScroll(float normalizedScrollTo, float time, GenericDelegate finishedCallback = {});

    void updateAnimateScroll(float value) { setNormalizedScroll(value); }

    void refreshPanels();

    /// The band is given in viewport sizes behind and ahead of the leading edge, and reaches `alsoBehind` further
    /// behind it.
    bool isInView(const Item& item, float startMultiplier, float endMultiplier, float alsoBehind = 0) const;
    void createItemPanel(Item item);
    void destroyItemPanel(const Item& item);
    void setPanelsAlpha(float alpha);
    void setPanelsScale(Vec3 scale);

    /// The panels in sight change one after another, and the rest at once.
    void fadePanels(float alpha, float time, float delayBetweenEach);
    void scalePanels(Vec3 scale, float time, float delayBetweenEach);

    float listPosCoord() const { return isHorizontal ? listPos.x : listPos.y; }
    void setListPosCoord(float value) { (isHorizontal ? listPos.x : listPos.y) = value; }
    float scrollPos() const { return isHorizontal ? transform()->localPosition().x : transform()->localPosition().y; }
    float visibleSize() const { return isHorizontal ? viewportWidth() : viewportHeight(); }
    float viewportWidth() const;
    float viewportHeight() const;
    float touchPos() const;
    float dragDistance() const;

    int itemsPerRowOrColumn = 1;
    bool isHorizontal = false;
    /// When set, only the drags that begin in it count.
    Ref<SwipeArea> swipeArea;
    Ref<Sprite> viewportSizer;
    Vec2 offset;
    /// Empty for a list outside the dialogs.
    Ref<DialogBase> dialog;

    List<Item> itemMap;
    /// Added to the position each frame while the list glides.
    float momentum = 0;
    bool isDragging = false;
    bool isAnimatingScroll = false;
    /// The positions that show the first and the last item.
    float basePos = 0;
    float maxScroll = 0;
    float maxItemPosition = 0;
    /// How far behind its window's leading edge the list still shows, as the lobby's rows do in the hall above their
    /// window: the panels kept behind reach that much further, so that a row coming in there is drawn at once.
    float shownBehind = 0;

protected:
    void update() override;

private:
    List<Item> shownItems() const;
    /// How far the item is past the leading edge; it grows along the list.
    float aheadOf(const Item& item) const;
    /// Where the band of `isInView` begins, behind the leading edge.
    float bandStart(float startMultiplier, float alsoBehind) const;
    void noticeDrag();
    void followDrag();
    /// Scrolls by the mouse wheel when the mouse rests on the list; false when the wheel did nothing.
    bool followWheel();
    bool isUnderMouse() const;
    void glide();

    OrderedMap<Ref<SceneObject>, List<Ref<SceneObject>>> panelPool;
    /// The items given a panel that has not been parked since, so that a refresh need not walk the whole list.
    List<Item> itemsGivenPanels;
    Vec3 listPos;
    bool didSetZ = false;
    float refreshPos = 0;
    float touchScrollPos = 0;
    float lastTouchPos = 0;
    float beforeLastTouchPos = 0;
    float lastMomentumCheck = 0;
};

} // namespace casino
