/*
 * Holds two stateless helpers for free-spin picks: one tweens a pick object's parent into place,
 * the other reads the prize from the server's reveals.
 */
#include "slots/modules/picks/FreeSpinCountPick.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/Reveal.h"

namespace casino {

namespace {

const Vec3 entrancePosition{0, 100, 1};

} // namespace

void FreeSpinCountPick::flyIn(const Ref<SceneObject>& pickObject, float time)
{
    const Ref<SceneObject> holder = pickObject->parent();
    // Both are read before the holder is shrunk and moved, as they are the tweens' targets. A
    // second call during the entrance would take a half-way state for home.
    const Vec3 homeScale = holder->transform()->localScale();
    const Vec3 home = holder->transform()->localPosition();

    pickObject->setActive(true);
    holder->transform()->setLocalScale({});
    holder->transform()->setLocalPosition(entrancePosition);

    const TweenOptions entrance{.time = time, .ease = Ease::Linear, .local = true};
    Tween::moveTo(holder, Axes::xy(home.x, home.y), entrance);
    Tween::scaleTo(holder, homeScale, entrance);
}

int FreeSpinCountPick::pickedAmount(const List<Shared<Reveal>>& reveals)
{
    int amount = 0;
    for (const Shared<Reveal>& reveal : reveals) {
        // Reveals of 8, 12 (selected) and 15 give 12.
        if (reveal->selected)
            amount = reveal->value;
    }
    return amount;
}

} // namespace casino
