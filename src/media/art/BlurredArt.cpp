// The texture "blurred/🐬" is the picture "🐬" smeared along its height, as a reel spinning at full speed shows it:
// each pixel is the average of a run of the pixels above and below it, weighted by their alpha.

#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace casino {

using namespace platform;

namespace {

constexpr std::string_view PREFIX = "blurred/";
/// The run averaged, as a share of the picture's height.
constexpr float SMEAR = 0.22f;

Image smeared(const Image& sharp)
{
    const int width = sharp.width();
    const int height = sharp.height();
    const int reach = std::max(1, static_cast<int>(height * SMEAR / 2));
    const int run = 2 * reach + 1;
    Image blurred(width, height);
    for (int x = 0; x < width; ++x) {
        // Sums of colour times alpha, and of alpha, over the run that ends at the row read last.
        std::array<int64_t, 4> sums{};
        const auto add = [&](int y, int sign) {
            if (y < 0 || y >= height)
                return;
            const Pixel pixel = sharp.at(x, y);
            sums[0] += sign * pixel.r * pixel.a;
            sums[1] += sign * pixel.g * pixel.a;
            sums[2] += sign * pixel.b * pixel.a;
            sums[3] += sign * pixel.a;
        };
        for (int y = -reach; y < reach; ++y)
            add(y, 1);
        for (int y = 0; y < height; ++y) {
            add(y + reach, 1);
            if (sums[3] > 0) {
                const auto channel = [&](int64_t sum) { return static_cast<uint8_t>(sum / sums[3]); };
                blurred.at(x, y) = {
                    channel(sums[0]), channel(sums[1]), channel(sums[2]), static_cast<uint8_t>(sums[3] / run)};
            }
            add(y - reach, -1);
        }
    }
    return blurred;
}

Shared<Texture> blurredArt(const std::string& name)
{
    if (!name.starts_with(PREFIX))
        return nullptr;
    const Shared<Texture> sharp = Texture::tryFind(name.substr(PREFIX.size()));
    if (!sharp)
        return nullptr;
    return Texture::painted(sharp->size(), [sharp] { return smeared(sharp->image()); });
}

} // namespace

REGISTER_TEXTURE_SOURCE(blurredArt);

} // namespace casino
