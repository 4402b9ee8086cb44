// The lobby carousel's files: a version file, and the slide file that it names, beside the slides' pictures.

#include "platform/base/Files.h"
#include "standin/core/Registry.h"

namespace standin {

namespace {

constexpr const char* folder = "/server/assets/Images/lobby_carousel";

Response carouselFile(World& world, const Request& request)
{
    const std::string name = Files::nameOf(request.path);
    const auto path = name.ends_with(".txt") ? Files::pathInside(world.content.folder() + folder, name) : std::nullopt;
    const auto text = path ? Files::read(*path) : std::nullopt;
    if (!text)
        throw Refusal("There is no carousel file " + request.path, Refusal::notFound);
    return {.body = *text, .contentType = "text/plain"};
}

} // namespace

STANDIN_FEATURE(Carousel)
{
    registry.get("/carousel/*", carouselFile);
}

} // namespace standin
