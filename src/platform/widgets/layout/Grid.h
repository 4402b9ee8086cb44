#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

/// Lays its children out in cells, rightwards and downwards from its origin, at its start and when asked.
class Grid : public casino::RuxoCoroutineBehaviour {
public:
    enum class Arrangement { Horizontal, Vertical };

    static void describe(Description<Grid>& type);

    void reposition();

    Arrangement arrangement = Arrangement::Horizontal;
    /// 0 is no limit.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    /// By name, in place of the order of the tree.
    bool sorted = false;
    bool hideInactive = true;
    /// Puts the middle of the cells, and not the first, at the origin.
    bool centered = false;
    /// With `centered` and `maxPerLine`, also centres each line along its length, a short last one too.
    bool centersEachLine = false;
    /// Asks for a layout in the next frame. Set in a template, it lays out what the first frame has left shown.
    bool repositionNow = false;

protected:
    void onStart() override { reposition(); }
    void update() override;
};

ENUM_NAMES(Grid::Arrangement, Horizontal, Vertical);

} // namespace platform
