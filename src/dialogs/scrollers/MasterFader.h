#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Renderer;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// Gives one alpha to a set of texts, sprites and meshes.
class MasterFader : public Component {
public:
    static void describe(Description<MasterFader>& type);

    void setAlpha(float newAlpha);

    /// May be written directly; it shows from the next frame.
    float alpha = 1;
    List<Ref<RichText>> labels;
    List<Ref<Sprite>> sprites;
    List<Ref<Renderer>> renderers;

protected:
    void onCreate() override { setAlpha(alpha); }
    void update() override;

private:
    float lastAlpha = -1;
};

} // namespace casino
