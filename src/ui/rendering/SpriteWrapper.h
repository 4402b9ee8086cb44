#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Material;
class Renderer;
class Sprite;
} // namespace platform

namespace casino {

/// The colour and alpha of either a sprite or a renderer.
class SpriteWrapper {
public:
    static void describe(Description<SpriteWrapper>& type);
    Ref<SceneObject> sceneObject() const;
    Color color() const;
    void setColor(Color color);
    float alpha() const;
    void setAlpha(float alpha);

    Ref<Sprite> widget;
    Ref<Renderer> renderer;

private:
    const List<Shared<Material>>& materials() const;

    mutable List<Shared<Material>> m_materials;
};

} // namespace casino
