#pragma once

#include "games/hot01/Hot01FreespinModule.h"

namespace casino {

/// Its sparkles fly straight to the spin count, facing it all the way.
class T102FreespinModule : public Hot01FreespinModule {
public:
    static void describe(Description<T102FreespinModule>& type) {}

protected:
    void animate(Ref<SceneObject> sparkleEffect) override;
};

} // namespace casino
