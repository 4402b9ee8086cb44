/*
 * Turns PNG, JPEG and SVG bytes into pictures, and pictures back into PNG or JPEG bytes. decode()
 * first has declaredSize() vet the size, then picks a loader by the leading bytes and takes
 * whatever is neither PNG nor JPEG for SVG. The loaders' surfaces all pass through imageFrom(),
 * which frees them and leaves plain RGBA pixels. Failure shows as an empty optional, an empty
 * string or false.
 */
#include "platform/render/Image.h"

#include "platform/base/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include <SDL_image.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace platform {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the bytes where they lie, so they must outlive it.
Stream streamOver(std::string_view bytes)
{
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG");
}

bool isJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xff\xd8");
}

// Both limits are inclusive: a side may be from 1 to 4096.
bool isAcceptable(PixelSize size)
{
    return size.width > 0 && size.height > 0 && size.width <= Image::largestSide && size.height <= Image::largestSide;
}

/// The text of an attribute of `tag` and whatever follows it, or nothing.
std::string attributeOf(std::string_view tag, const std::string& name)
{
    // A match counts only after white space, so that looking for "width" passes over
    // `stroke-width="2"`. The value starts two characters past the name, beyond the equals sign
    // and the opening quote.
    for (size_t at = tag.find(name + "="); at != tag.npos; at = tag.find(name + "=", at + 1)) {
        const size_t valueStart = at + name.size() + 2;
        if (at > 0 && SDL_isspace(tag[at - 1]) && valueStart < tag.size())
            return std::string(tag.substr(valueStart));
    }
    return {};
}

std::optional<PixelSize> svgSize(std::string_view text)
{
    const size_t start = text.find("<svg");
    if (start == text.npos)
        return std::nullopt;
    // With no closing bracket the length is huge, and substr() cuts it to the rest of the text.
    const std::string_view tag = text.substr(start, text.find('>', start) - start);

    // Only the leading number is read, so "48px" gives 48. A missing attribute gives 0, which
    // leads on to the viewBox.
    double width = std::strtod(attributeOf(tag, "width").c_str(), nullptr);
    double height = std::strtod(attributeOf(tag, "height").c_str(), nullptr);
    // Skips the first two numbers: "0 0 24 32" gives 24 by 32. Both sides are taken from here even
    // if just one was missing. If nothing can be read, the zero stays and fails the check below.
    if (width == 0 || height == 0)
        std::sscanf(attributeOf(tag, "viewBox").c_str(), "%*f%*[ ,]%*f%*[ ,]%lf%*[ ,]%lf", &width, &height);
    // Asked as a negated "all in range" because strtod() can return NaN, for which every
    // comparison is false.
    if (!(width >= 1 && height >= 1 && width <= Image::largestSide && height <= Image::largestSide))
        return std::nullopt;
    // A side of 24.5 becomes 25. Rounding up cannot pass the limit, which is itself a whole
    // number.
    return PixelSize{static_cast<int>(SDL_ceil(width)), static_cast<int>(SDL_ceil(height))};
}

// Takes ownership of the surface, so it is freed on every way out. Null means that the loader
// failed.
std::optional<Image> imageFrom(SDL_Surface* loaded)
{
    Surface original(loaded, SDL_FreeSurface);
    if (!original || !isAcceptable({original->w, original->h}))
        return std::nullopt;
    // Pixels of a palette, or a colour that stands for clear, take a converted copy to become plain colours; others go
    // straight into the picture, so that a large one is held twice on the way rather than three times.
    if (SDL_ISPIXELFORMAT_INDEXED(original->format->format) || SDL_HasColorKey(original.get())) {
        // The conversion reads the old surface before reset() frees it.
        original.reset(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!original)
            return std::nullopt;
    }

    Image image(original->w, original->h);
    // Source rows may be padded, hence the surface's own pitch; the picture's rows are packed.
    // Writing straight into it relies on a Pixel being four bytes in the order r, g, b, a.
    if (SDL_ConvertPixels(image.width(), image.height(), original->format->format, original->pixels, original->pitch,
            SDL_PIXELFORMAT_RGBA32, image.pixels().data(), image.width() * sizeof(Pixel))
        != 0)
        return std::nullopt;
    return image;
}

} // namespace

bool Image::isSvg(std::string_view bytes)
{
    // PNG and JPEG are ruled out first, since "<svg" may also turn up somewhere inside their data.
    // SVG text without a usable size does not count either.
    return !isPng(bytes) && !isJpeg(bytes) && svgSize(bytes);
}

std::optional<PixelSize> Image::declaredSize(std::string_view bytes)
{
    if (!isPng(bytes) && !isJpeg(bytes))
        return svgSize(bytes);

    PixelSize size;
    const auto* start = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (!stbi_info_from_memory(start, static_cast<int>(bytes.size()), &size.width, &size.height, nullptr))
        return std::nullopt;
    return isAcceptable(size) ? std::optional(size) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    // Downloaded pictures come through here, so the size is checked before any memory is taken for it.
    if (!declaredSize(bytes))
        return std::nullopt;
    // The loader leaves the stream open, and the temporary closes it at the end of the statement,
    // after the pixels have been copied.
    if (isPng(bytes))
        return imageFrom(IMG_LoadPNG_RW(streamOver(bytes).get()));
    if (isJpeg(bytes))
        return imageFrom(IMG_LoadJPG_RW(streamOver(bytes).get()));
    return fromSvg(bytes);
}

std::optional<Image> Image::fromSvg(std::string_view text, PixelSize size)
{
    // Only a size of 0 by 0 asks for the drawing's own size. One such as 0 by 64 is taken as given
    // and then refused.
    const std::optional<PixelSize> target = size == PixelSize{} ? svgSize(text) : size;
    if (text.empty() || !target || !isAcceptable(*target))
        return std::nullopt;
    std::optional<Image> image = imageFrom(IMG_LoadSizedSVG_RW(streamOver(text).get(), target->width, target->height));
    // The rasteriser keeps the drawing's proportions and rounds up.
    if (image && image->size() != *target)
        return image->resized(*target);
    return image;
}

std::string Image::encodePng() const
{
    std::string bytes;
    const auto append = [](void* target, void* chunk, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(chunk), length);
    };
    // The writer hands over its output in chunks, which the callback gathers in `bytes`. An empty
    // picture leaves the string empty.
    if (!m_pixels.empty())
        stbi_write_png_to_func(append, &bytes, width(), height(), sizeof(Pixel), m_pixels.data(), 0);
    return bytes;
}

std::string Image::encodeJpeg(int quality) const
{
    std::string bytes;
    const auto append = [](void* target, void* chunk, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(chunk), length);
    };
    if (!m_pixels.empty()) {
        stbi_write_jpg_to_func(
            append, &bytes, width(), height(), sizeof(Pixel), m_pixels.data(), std::clamp(quality, 1, 100));
    }
    return bytes;
}

std::optional<Image> Image::load(const std::string& path)
{
    const std::optional<std::string> bytes = Files::read(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

bool Image::savePng(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary);
    file << encodePng();
    // Closed before the state is read, so that an error in writing out the last buffered bytes
    // counts too. An empty picture still creates the file, but the answer is false.
    file.close();
    return !m_pixels.empty() && file.good();
}

} // namespace platform
