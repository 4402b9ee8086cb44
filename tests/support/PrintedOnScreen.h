#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "tests/support/GameTest.h"

#include <optional>

namespace casino {

/// Where a label's letters show on the screen, in pixels from the bottom left, through the first camera that draws it.
inline Bounds printedOnScreen(const Ref<SceneObject>& label)
{
    const Bounds letters = label->component<RichText>()->bounds();
    Bounds printed{GameTest::drawnAt(label, label->transform()->toWorld(letters.min())), {}};
    printed.include(GameTest::drawnAt(label, label->transform()->toWorld(letters.max())));
    return printed;
}

/// The span that the letters of the label at that path cover across the screen at their widest, looked at every
/// tenth of a second for that many tenths, as a title that pulses or grows in.
inline Bounds widestPrintedOnScreen(GameTest& test, const std::string& path, int tenths)
{
    std::optional<Bounds> widest;
    for (int step = 0; step < tenths; ++step) {
        test.seconds(0.1);
        const Bounds printed = printedOnScreen(GameTest::find(path));
        widest ? widest->include(printed) : void(widest = printed);
    }
    return widest.value_or(Bounds{});
}

} // namespace casino
