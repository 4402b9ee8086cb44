#pragma once

#include "core/Prelude.h"
#include "features/promotions/carousel/CarouselData.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Renderer;
class Texture;
struct Shader;
} // namespace platform

namespace casino {

class Dict;

/// The base of a carousel slide's panel. Its pictures are black until they arrive; a slide whose picture does not
/// come leaves the carousel, unless it is the default one.
class CarouselPanelBase : public RuxoCoroutineBehaviour {
public:
    static constexpr int PANEL_WIDTH = 914;
    static constexpr int PANEL_HEIGHT = 234;
    /// Names from the carousel file are taken only below these folders.
    static constexpr const char* CAROUSEL_FOLDER = "lobby_carousel/";

    static void describe(Description<CarouselPanelBase>& type);

    /// Called once, after `data` is set.
    virtual void init() = 0;

    void loadTexture(const Ref<Renderer>& imageRenderer, const std::string& url, const std::string& fallbackUrl = {});
    /// A name from the file, below the carousel's folder; false, with a warning and the slide taken out as for a
    /// picture that failed, when the name could lead elsewhere.
    bool loadCarouselImage(const Ref<Renderer>& imageRenderer, const std::string& name);
    void setTexture(const Ref<Renderer>& imageRenderer, const Shared<Texture>& texture);
    void textureCallback(Shared<Texture> tex, Shared<Dict> texData);

    CarouselData::Type panelType = CarouselData::Type::DEFAULT;
    Shared<CarouselData> data;

protected:
    /// The picture failed: the slide goes, unless it is the default one.
    void pictureFailed();

private:
    static const Shader* imageShader();
    void prepareRenderer(const Ref<Renderer>& imageRenderer);
};

} // namespace casino
