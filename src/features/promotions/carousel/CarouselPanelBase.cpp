/*
 * Loads the pictures of carousel slides and handles their failure for all panel types. A renderer
 * first gets its own black material; when the texture arrives, textureCallback sets it and turns
 * the colour white. A missing texture or a refused name goes to pictureFailed, which takes the
 * slide out of the carousel.
 */
#include "features/promotions/carousel/CarouselPanelBase.h"

#include "core/collections/Dict.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "media/assets/DisplayAsset.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(CarouselPanelBase, RuxoCoroutineBehaviour);

void CarouselPanelBase::describe(Description<CarouselPanelBase>& type)
{
    type.field("panelType", &CarouselPanelBase::panelType);
}

const Shader* CarouselPanelBase::imageShader()
{
    // A function-local static, so the shader is looked up on the first call only.
    static const Shader* const shader = Shader::find("Unlit/Transparent Colored");
    return shader;
}

// A new material per renderer keeps the colour and texture of one picture from changing another.
void CarouselPanelBase::prepareRenderer(const Ref<Renderer>& imageRenderer)
{
    const auto material = makeShared<Material>(imageShader());
    material->setColor(Color::black());
    imageRenderer->setMaterial(material);
}

void CarouselPanelBase::loadTexture(
    const Ref<Renderer>& imageRenderer, const std::string& url, const std::string& fallbackUrl)
{
    prepareRenderer(imageRenderer);
    const Held<LobbyCarousel> carousel = LobbyCarousel::instance();
    // The renderer travels with the request, so one callback can serve a panel with several
    // pictures loading at once.
    const Shared<Dict> arguments = Dict::create(D::OPTION, imageRenderer);
    const TextureDelegate callback{this, &CarouselPanelBase::textureCallback};
    if (carousel)
        carousel->StartCoroutine(DisplayAsset::loadTextureFromBundle(url, callback, arguments, fallbackUrl));
    else
        StartCoroutine(DisplayAsset::loadTextureFromBundle(url, callback, arguments, fallbackUrl));
}

bool CarouselPanelBase::loadCarouselImage(const Ref<Renderer>& imageRenderer, const std::string& name)
{
    if (!CarouselData::isSafeResourceName(name)) {
        logWarning("Carousel Slide: refused the image name: " + name);
        pictureFailed();
        return false;
    }
    // The folder is added only where it is missing: "a.png" becomes "lobby_carousel/a.png", and a
    // name that already starts with the folder stays as it is.
    loadTexture(imageRenderer, name.starts_with(CAROUSEL_FOLDER) ? name : CAROUSEL_FOLDER + name);
    return true;
}

void CarouselPanelBase::setTexture(const Ref<Renderer>& imageRenderer, const Shared<Texture>& texture)
{
    prepareRenderer(imageRenderer);
    // Uses the same path as a download, so a null texture takes the slide out here too.
    textureCallback(texture, Dict::create(D::OPTION, imageRenderer));
}

void CarouselPanelBase::textureCallback(Shared<Texture> tex, Shared<Dict> texData)
{
    if (!tex)
        return pictureFailed();
    const auto imageRenderer = texData ? texData->get<Ref<Renderer>>(D::OPTION) : nullptr;
    if (!imageRenderer)
        return;
    const Shared<Material> material = imageRenderer->material();
    material->setMainTexture(tex);
    material->setColor(Color::white());
}

void CarouselPanelBase::pictureFailed()
{
    // Taking out the default slide would make deactivate create another whenever the list became
    // empty, and its picture could fail in the same way.
    if (data && !data->isDefault)
        data->deactivate();
}

} // namespace casino
