#pragma once

#include "app/loading/Loading.h"

namespace platform {
class Material;
class Particles;
class Renderer;
class Texture;
} // namespace platform

namespace casino {

class DynamicLoadingFloatingSlot;

/// The loading screen of the MVL edition: artwork that the server can replace, and a tip under the meter.
class LoadingMVL : public Loading {
public:
    static constexpr float SCALE_AT_NARROWEST = 1.1f;
    static constexpr float SCALE_AT_WIDEST = 1.2f;
    static constexpr int FRAMES_TO_WAIT_AT_LOAD = 2;

    static void describe(Description<LoadingMVL>& type);

    void init() override;
    /// Puts the downloaded artwork in place as soon as nobody is looking.
    void swapWhenReady();

    List<Ref<DynamicLoadingFloatingSlot>> floatingSlots;
    Shared<Texture> dynamicBackgroundTexture;
    Shared<Texture> dynamicOverlayTexture;
    Shared<Texture> dynamicLogoTexture;

private:
    void adjustForResolution() override;
    void update() override;
    void setAlpha(float alpha) override;
    void cancelDownloadClicked() override;
    Routine showMe(LoadingTransactionTarget target) override;
    void finishHiding() override;
    void setDownloadingStatus(bool downloading, std::string loadingMessage) override;

    void setRandomFact();
    void stopParticles();
    Ref<Particles> particlesNamed(const std::string& effect) const;

    Ref<Particles> loadingParticleSysSnow;
    Ref<Particles> loadingParticleSysSparkle;
    Ref<SceneObject> dynamicLogosParent;
    Ref<Renderer> backgroundRenderer;
    Ref<Renderer> overlayRenderer;
    Ref<Renderer> logoRenderer;
    Shared<Material> defaultBackgroundMaterial;
    Shared<Material> defaultOverlayMaterial;

    Ref<Particles> loadingParticleSys;
    std::string randomFact;
    bool isWaitingForSwap = false;
    bool isFirstTime = true;
    bool isHidingOverlay = false;
    bool isHidingLogo = false;
};

} // namespace casino
