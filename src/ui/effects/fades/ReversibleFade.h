#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"

namespace casino {

struct AlphaRestoreData;

/// Fades a tree of objects out, and can put every alpha back as it was.
class ReversibleFade : public Counted {
public:
    Routine fadeOut(Ref<SceneObject> root, float duration);
    void restore(const Ref<SceneObject>& root);

    bool isFaded() const { return static_cast<bool>(alphas); }

private:
    Shared<AlphaRestoreData> alphas;
};

} // namespace casino
