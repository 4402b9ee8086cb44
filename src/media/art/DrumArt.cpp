// The face of a drum that turns by its texture's offset: "drum/8#ff0000#0000ff" has eight panels side by side, in
// those colours by turns, each framed in gold. The texture repeats, so the drum turns on past its last panel.

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"

namespace casino {

using namespace platform;

namespace {

constexpr int panelPixels = 160;
constexpr int heightPixels = 240;

Shared<Texture> drumArt(const std::string& name)
{
    const List<std::string> parts = split(name, '#');
    const List<std::string> shape = split(parts[0], '/');
    if (parts.count() < 2 || shape.count() != 2 || shape[0] != "drum")
        return nullptr;
    const int count = tryParseInt(shape[1]).value_or(0);
    if (count < 2)
        return nullptr;
    const int width = count * 100;
    std::string svg =
        formatText(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="150" viewBox="0 0 {0} 150">)", width);
    for (int panel = 0; panel < count; ++panel) {
        svg +=
            formatText(R"(<rect x="{0}" y="0" width="100" height="150" fill="#{1}"/>)"
                       R"(<rect x="{2}" y="4" width="92" height="142" fill="none" stroke="#ffe27a" stroke-width="6"/>)"
                       R"(<rect x="{0}" y="0" width="100" height="30" fill="#000000" fill-opacity="0.25"/>)"
                       R"(<rect x="{0}" y="120" width="100" height="30" fill="#000000" fill-opacity="0.25"/>)",
                panel * 100, parts[1 + panel % (parts.count() - 1)], panel * 100 + 4);
    }
    svg += "</svg>";
    return Texture::fromSvg(svg, {count * panelPixels, heightPixels});
}

} // namespace

REGISTER_TEXTURE_SOURCE(drumArt);

} // namespace casino
