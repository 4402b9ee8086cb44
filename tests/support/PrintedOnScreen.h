#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "tests/support/GameTest.h"

namespace casino {

/// Where a label's letters show on the screen, in pixels from the bottom left, through the first camera that draws it.
inline Bounds printedOnScreen(const Ref<SceneObject>& label)
{
    const Bounds letters = label->component<RichText>()->bounds();
    Bounds printed{GameTest::drawnAt(label, label->transform()->toWorld(letters.min())), {}};
    printed.include(GameTest::drawnAt(label, label->transform()->toWorld(letters.max())));
    return printed;
}

} // namespace casino
