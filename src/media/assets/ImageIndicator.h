#pragma once

#include "core/Prelude.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace casino {

class Dict;

/// The spinner on a widget whose image is loading, and the icon that says that it failed.
class ImageIndicator {
public:
    static void forgetAll();

    /// Does nothing unless the data names an image transform that has no spinner yet.
    explicit ImageIndicator(const Shared<Dict>& data);
    void remove();
    void showBrokenImage();

private:
    static Ref<SceneObject> addIndicatorIcon(
        const Ref<Transform>& image, const std::string& templatePath, bool isLowerPosition);

    static inline List<Ref<Transform>> imageTransforms;

    Ref<Transform> imageTransform;
    Ref<SceneObject> spinner;
};

} // namespace casino
