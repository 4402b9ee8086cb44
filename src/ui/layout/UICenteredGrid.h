/*
 * Declares a grid component that lays out its children at start and again on request.
 */
#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// A grid that centres its active children on its origin.
class UICenteredGrid : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UICenteredGrid>& type);

    enum class Arrangement { Horizontal, Vertical };

    static int SortByName(const Ref<Transform>& a, const Ref<Transform>& b);
    void reposition();

    Arrangement arrangement = Arrangement::Horizontal;
    /// 0 for no limit.
    int maxPerLine = 0;
    // The step from one cell to the next; children are moved by it, not resized.
    float cellWidth = 200;
    float cellHeight = 200;
    // Set this to have the next update lay the grid out once.
    bool repositionNow = false;
    // When set, inactive children take up no cell.
    bool hideInactive = true;

protected:
    void onStart() override { reposition(); }
    void update() override;

private:
    Vec2 firstCell() const;
};

ENUM_NAMES(UICenteredGrid::Arrangement, Horizontal, Vertical);

} // namespace casino
