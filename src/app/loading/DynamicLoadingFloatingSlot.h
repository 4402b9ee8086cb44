#pragma once

#include "app/loading/LoadingScreenData.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Material;
class Renderer;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// One of the pictures of machines, each with a banner, that float on the MVL loading screen.
class DynamicLoadingFloatingSlot : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DynamicLoadingFloatingSlot>& type);

    void init();
    void setAlpha(float alpha);
    void setupSlot(Shared<Texture> tex, LoadingScreenData::FloatingSlotData slotData);
    void setBannerText();
    void swapToDynamic();
    void setToDefault();

private:
    Ref<RichText> bannerLabel;
    Ref<Renderer> meshRenderer;
    List<Ref<Sprite>> sprites;

    Shared<Material> defaultMaterial;
    LoadingScreenData::FloatingSlotData data;
    Shared<Texture> dynamicTexture;
};

} // namespace casino
