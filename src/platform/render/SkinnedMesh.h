#pragma once

#include "platform/render/MeshRenderer.h"

namespace platform {

/// A mesh that belongs to a skeleton. It is drawn as it is: the bones do not bend it.
class SkinnedMesh : public MeshRenderer {
public:
    static void describe(Description<SkinnedMesh>& type);

    List<Ref<Transform>> bones;
};

} // namespace platform
