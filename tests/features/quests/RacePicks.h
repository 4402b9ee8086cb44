#pragma once

#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/GameTest.h"

namespace casino {

/// Taps the first box of the race's pick game that still takes a pick, as a player would, and tells whether there was
/// one. The boxes already opened, and all of them while a pick plays out, take none.
inline bool tapAnOpenRacePick(GameTest& test)
{
    for (const Ref<Transform>& box : GameTest::find("Sizer/Main/Grid")->transform()->children()) {
        if (box->sceneObject()->component<TouchArea>()->isEnabled()) {
            test.tapAt(test.screenPointOf(box->sceneObject()));
            return true;
        }
    }
    return false;
}

} // namespace casino
