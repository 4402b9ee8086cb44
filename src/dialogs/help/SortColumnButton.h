#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// The heading of a table's column, which lights up while the table is sorted by it.
class SortColumnButton : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SortColumnButton>& type);

    bool isSorting() const { return m_isSorting; }
    void setIsSorting(bool isSorting);

private:
    Ref<Sprite> sprite;
    Color normalColor;
    Color sortingColor;
    Ref<Sprite> arrowSprite;
    bool m_isSorting = false;
};

} // namespace casino
