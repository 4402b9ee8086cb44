/*
 * Shows a loading screen with replaceable artwork, pulsing slots, particles and a random tip.
 * LoadingScreenData leaves downloaded textures in the public fields and calls swapWhenReady, which
 * puts them on the renderers only while alpha is 0. If the screen can be seen, isWaitingForSwap
 * keeps the request until showMe or finishHiding tries again. showMe therefore swaps first, then
 * sets texts, meter and particles, and raises alpha last.
 */
#include "app/loading/LoadingMVL.h"

#include "app/Glb.h"
#include "app/loading/DynamicLoadingFloatingSlot.h"
#include "app/loading/LoadingScreenData.h"
#include "core/data/Data.h"
#include "core/math/CommonMath.h"
#include "core/scene/CommonRenderer.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Texture.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/layout/Anchor.h"
#include "sdk/logging/CustomLog.h"
#include "ui/UIMeterWidget.h"
#include "ui/WidgetExt.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

namespace {

// Aspect ratios between which the slots' scale goes from SCALE_AT_NARROWEST to SCALE_AT_WIDEST.
constexpr float narrowestRatio = 4.0f / 3;
constexpr float widestRatio = 16.0f / 9;
constexpr float pulseScale = 1.02f;
constexpr float pulseSpeed = 5;
constexpr float pulsePhaseStep = 0.1f;

/// Makes the image transparent when there is no texture, and tells whether there is one.
bool showDownloaded(const Ref<Renderer>& image, const Shared<Texture>& texture)
{
    if (!texture) {
        image->material()->setColor(Color::clear());
        return false;
    }

    // Works on a copy, so the downloaded texture is not written into the material that other users
    // share.
    const Shared<Material> material = image->sharedMaterial()->copy();
    CustomLog::Log::log("using existing material: " + material->name);
    material->setMainTexture(texture);
    material->setColor(Color::white());
    image->setMaterial(material);
    return true;
}

// Leaves an image alone if it already has a texture, so downloaded artwork is not covered by the
// default.
void fallBackTo(const Shared<Material>& material, const Ref<Renderer>& image)
{
    if (!image->sharedMaterial()->mainTexture())
        image->setMaterial(material);
}

// Tips from the screen data come first, then the numbered facts, and the plain "loading" key if
// there are neither.
std::string chooseFactKey(const Shared<LoadingScreenData>& data)
{
    if (data && !data->tips.empty())
        return data->tips[Random::range(0, data->tips.count())];
    if (Glb::NUMBER_OF_RANDOM_FACTS >= 1)
        return formatText("random_fact_{0}", Random::range(0, Glb::NUMBER_OF_RANDOM_FACTS));
    return "loading";
}

} // namespace

REGISTER_COMPONENT(LoadingMVL, Loading);

// loadingParticleSys is not listed, because init and swapWhenReady point it at one of the two
// systems named here.
void LoadingMVL::describe(Description<LoadingMVL>& type)
{
    type.field("loadingParticleSysSnow", &LoadingMVL::loadingParticleSysSnow)
        .field("loadingParticleSysSparkle", &LoadingMVL::loadingParticleSysSparkle)
        .field("floatingSlots", &LoadingMVL::floatingSlots)
        .field("dynamicLogosParent", &LoadingMVL::dynamicLogosParent)
        .field("backgroundRenderer", &LoadingMVL::backgroundRenderer)
        .field("overlayRenderer", &LoadingMVL::overlayRenderer)
        .field("logoRenderer", &LoadingMVL::logoRenderer)
        .field("defaultBackgroundMaterial", &LoadingMVL::defaultBackgroundMaterial)
        .field("defaultOverlayMaterial", &LoadingMVL::defaultOverlayMaterial);
}

void LoadingMVL::init()
{
    // The slots note their materials before the base fades them.
    for (const auto& slot : floatingSlots)
        slot->init();
    Loading::init();
    dynamicLogosParent->setActive(false);
    // Sparkle is the effect until downloaded data names another.
    loadingParticleSys = loadingParticleSysSparkle;
    loadingParticleSys->sceneObject()->setActive(true);
    // Comes last because it can start loading cached artwork. The swap that follows may change the
    // particle system and switch on dynamicLogosParent, which the lines above would undo.
    LoadingScreenData::init();
}

void LoadingMVL::adjustForResolution()
{
    // A ratio of 1.5 lies 0.375 of the way from 4:3 to 16:9, which gives a scale of 1.1375. The
    // clamp holds wider or narrower screens at 1.2 and 1.1.
    const float width = clamp01(CommonMath::normalizedValue(narrowestRatio, widestRatio, WidgetExt::aspectRatio()));
    const float scale = mix(SCALE_AT_NARROWEST, SCALE_AT_WIDEST, width);
    for (const auto& slot : floatingSlots) {
        // The scale goes on the slot's parent, since update keeps overwriting the slot's own scale
        // with the pulse.
        const Ref<Anchor> anchor = slot->transform()->parent()->component<Anchor>();
        if (anchor && anchor->isEnabled())
            anchor->transform()->setLocalScale(Vec3::one() * scale);
    }
}

void LoadingMVL::update()
{
    Loading::update();
    if (!isFullyShown())
        return;
    for (int i = 0; i < floatingSlots.count(); ++i) {
        // Neighbouring slots are one step apart, so the pulse runs along the row: three slots get
        // phases 0.3, 0.2 and 0.1.
        const float phase = (floatingSlots.count() - i) * pulsePhaseStep;
        floatingSlots[i]->transform()->setLocalScale(
            Vec3::one() * CommonEffects::pulsateBetween(1, pulseScale, pulseSpeed, phase));
    }
}

// An overlay or logo that the downloaded artwork lacks is held at 0, or the fade would bring its
// empty image into view.
void LoadingMVL::setAlpha(float alpha)
{
    Loading::setAlpha(alpha);
    CommonRenderer::alphaRenderer(backgroundRenderer, alpha);
    CommonRenderer::alphaRenderer(overlayRenderer, isHidingOverlay ? 0 : alpha);
    CommonRenderer::alphaRenderer(logoRenderer, isHidingLogo ? 0 : alpha);
    for (const auto& slot : floatingSlots)
        slot->setAlpha(alpha);
}

void LoadingMVL::cancelDownloadClicked()
{
    // The base handles the cancelling; the meter is then emptied so that it doesn't keep the
    // progress of the dropped download.
    Loading::cancelDownloadClicked();
    meter->setState(0, 1);
}

Routine LoadingMVL::showMe(LoadingTransactionTarget target)
{
    if (isLoading())
        co_return;
    co_yield StartCoroutine(Loading::showMe(target));
    // The extra frames are waited until a first hiding has finished, which clears isFirstTime.
    if (isFirstTime)
        co_yield RuxoWaitForEndOfFrame(FRAMES_TO_WAIT_AT_LOAD);

    // Has to come before setAlpha(1) below, as a swap is put off while alpha is above 0.
    if (isWaitingForSwap)
        swapWhenReady();
    for (const auto& slot : floatingSlots)
        slot->setBannerText();
    meter->setState(0, 1);
    setRandomFact();
    if (loadingParticleSys) {
        loadingParticleSys->sceneObject()->setActive(true);
        loadingParticleSys->play();
    }
    // Follows the swap, so the defaults fill in only where there is still no texture.
    fallBackTo(defaultBackgroundMaterial, backgroundRenderer);
    fallBackTo(defaultOverlayMaterial, overlayRenderer);
    setAlpha(1);
}

// The chosen text is kept in randomFact, so setDownloadingStatus can bring the same one back. With
// screen data the text may come from its cache, before the game's texts are loaded; if none is
// found, a fixed English text stands in.
void LoadingMVL::setRandomFact()
{
    const Shared<LoadingScreenData> data = LoadingScreenData::currentData;
    const std::string key = chooseFactKey(data);
    randomFact = data ? data->getLocalizedText(key, false) : Localize::textOr(key, "");
    if (randomFact.empty())
        randomFact = "Loading...";
    loadingLabel->setText(randomFact);
}

void LoadingMVL::setDownloadingStatus(bool downloading, std::string loadingMessage)
{
    Loading::setDownloadingStatus(downloading, std::move(loadingMessage));
    // Puts the tip back after a download, over the message the base was given.
    if (!downloading && Data::isGlobalDataSet)
        loadingLabel->setText(randomFact);
}

void LoadingMVL::finishHiding()
{
    Loading::finishHiding();
    stopParticles();
    // Second chance for artwork that arrived while the screen was showing.
    if (isWaitingForSwap)
        swapWhenReady();
    // Looks for new artwork once, after the first showing has gone, and not at later hidings.
    if (isFirstTime) {
        LoadingScreenData::checkForUpdates();
        isFirstTime = false;
    }
}

// Does nothing for the "none" effect, which leaves no system. Clearing removes the particles
// already in the air, which stopping alone would leave.
void LoadingMVL::stopParticles()
{
    if (!loadingParticleSys)
        return;
    loadingParticleSys->clear();
    loadingParticleSys->stop();
    loadingParticleSys->sceneObject()->setActive(false);
}

// A name other than "none" and "snow" gives sparkle.
Ref<Particles> LoadingMVL::particlesNamed(const std::string& effect) const
{
    if (effect == "none")
        return nullptr;
    return effect == "snow" ? loadingParticleSysSnow : loadingParticleSysSparkle;
}

void LoadingMVL::swapWhenReady()
{
    // Notes the request again if the screen can be seen, and drops it once the swap goes ahead.
    isWaitingForSwap = alpha() > 0;
    if (isWaitingForSwap)
        return;

    // Read below without a null test: LoadingScreenData sets currentData before it starts the
    // loads that lead here.
    const Shared<LoadingScreenData> data = LoadingScreenData::currentData;
    showDownloaded(backgroundRenderer, dynamicBackgroundTexture);
    // The flags matter beyond this call, as setAlpha uses them at each later fade.
    isHidingOverlay = !showDownloaded(overlayRenderer, dynamicOverlayTexture);
    isHidingLogo = !showDownloaded(logoRenderer, dynamicLogoTexture);
    if (data->shouldUseFloatingSlots) {
        for (const auto& slot : floatingSlots)
            slot->swapToDynamic();
        dynamicLogosParent->setActive(true);
    }

    // The old system must be stopped before the pointer changes, as nothing would reach it
    // afterwards. The new one starts with the next showMe.
    stopParticles();
    loadingParticleSys = particlesNamed(data->particleEffect);
}

} // namespace casino
