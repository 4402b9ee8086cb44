/*
 * Makes textures whose pixels come from a painter on demand, and keeps a table of those found by
 * name. A lookup by name tries the table, the content files, then the registered sources; find()
 * adds a placeholder as the last resort. image() paints when no pixels are held, and they can be
 * dropped only while the painter remains. edit() and setImage() remove the painter, which makes
 * the pixels permanent. Those two and repaint() raise the revision, which tells of changed pixels.
 */
#include "platform/render/Texture.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace platform {

namespace {

using TexturesByName = std::unordered_map<std::string, Shared<Texture>>;

// Holds owning handles, so a named texture lives until releaseUnused() or shutdown drops it.
TexturesByName namedTextures;
/// Kept so that each missing name is reported once.
TexturesByName standIns;
// Raised before use, so the first texture gets 1 and no texture has 0.
uint64_t lastId = 0;

/// By id, so that reports list them in the order in which they were made. Never freed, as textures may outlive statics.
std::map<uint64_t, const Texture*>& living()
{
    static auto* all = new std::map<uint64_t, const Texture*>;
    return *all;
}

void forgetTextures()
{
    namedTextures.clear();
    standIns.clear();
}

// A static inside the function, because REGISTER_TEXTURE_SOURCE adds to the list during static
// initialisation, whose order between files is not fixed.
List<Texture::Source>& sources()
{
    static List<Texture::Source> all;
    return all;
}

void reportUnreadable(const std::string& name)
{
    logError("Cannot read the image \"" + name + "\"");
}

Shared<Texture> placeholderNamed(std::string name)
{
    const Shared<Texture> texture = Texture::fromImage(Image::placeholder());
    texture->name = std::move(name);
    return texture;
}

Shared<Texture> loadContentFile(const std::string& name)
{
    // "coin" tries coin.png, coin.jpg, then coin.svg; "coin.jpg" tries coin.jpg.png first, then
    // coin.jpg itself. The first file that can be read ends the search: if its bytes are no image,
    // the result is the placeholder and no source is asked.
    for (const std::string ending : {".png", ".jpg", ".svg"}) {
        const auto path = Files::pathInside(Resources::folder(), name.ends_with(ending) ? name : name + ending);
        if (std::optional<std::string> bytes = path ? Files::read(*path) : std::nullopt)
            return Texture::fromBytes(std::move(*bytes), name);
    }
    return nullptr;
}

// Sources are asked in the order they were added, and the first that gives a texture wins. The
// name asked for replaces any the source set.
Shared<Texture> askSources(const std::string& name)
{
    for (const Texture::Source source : sources()) {
        if (Shared<Texture> texture = source(name)) {
            texture->name = name;
            return texture;
        }
    }
    return nullptr;
}

} // namespace

REGISTER_SHUTDOWN(forgetTextures);

Texture::Texture(PixelSize size, Painter painter)
    : m_size(size)
    , m_id(++lastId)
    , m_painter(std::move(painter))
{
    // The table holds a bare pointer, which the destructor must take out again.
    living().emplace(m_id, this);
}

Texture::~Texture()
{
    living().erase(m_id);
}

List<Texture::Report> Texture::liveTextures()
{
    constexpr int64_t bytesPerPixel = 4;
    List<Report> reports;
    for (const auto& [id, texture] : living()) {
        const PixelSize size = texture->size();
        // The width is widened first, so the whole product is worked out in 64 bits: 1024 by 1024
        // gives 4,194,304 bytes.
        reports.push_back({texture->name, size, int64_t{size.width} * size.height * bytesPerPixel});
    }
    return reports;
}

Shared<Texture> Texture::painted(PixelSize size, Painter painter)
{
    return makeShared<Texture>(size, std::move(painter));
}

Shared<Texture> Texture::paintedAtAnySize(PixelSize size, SizedPainter painter)
{
    // The lambda copies the painter, so it must be made before the painter is moved into the
    // member below.
    const Shared<Texture> texture = painted(size, [painter, size] { return painter(size); });
    texture->m_sizedPainter = std::move(painter);
    return texture;
}

Shared<Texture> Texture::fromCoverage(PixelSize size, std::shared_ptr<const std::vector<uint8_t>> coverage)
{
    const Shared<Texture> texture = painted(size, [size, coverage] {
        Image picture(size.width, size.height);
        // Writes one pixel for each coverage byte, so coverage must not hold more bytes than the
        // picture has pixels.
        std::ranges::transform(
            *coverage, picture.pixels().begin(), [](uint8_t alpha) { return Pixel{255, 255, 255, alpha}; });
        return picture;
    });
    texture->m_coverage = std::move(coverage);
    return texture;
}

Shared<Texture> Texture::fromImage(Image image)
{
    const Shared<Texture> texture = painted(image.size(), nullptr);
    texture->setImage(std::move(image));
    return texture;
}

// Only the declared size is worked out here; decoding waits for image(). Bytes that declare a size
// but fail to decode paint an empty Image, which image() turns into the placeholder.
Shared<Texture> Texture::tryFromBytes(std::string bytes, std::string name)
{
    const std::optional<PixelSize> size = Image::declaredSize(bytes);
    if (!size)
        return nullptr;
    if (Image::isSvg(bytes)) {
        Shared<Texture> texture = fromSvg(std::move(bytes), *size);
        texture->name = std::move(name);
        return texture;
    }
    const Shared<Texture> texture =
        painted(*size, [bytes = std::move(bytes)] { return Image::decode(bytes).value_or(Image()); });
    texture->name = std::move(name);
    return texture;
}

Shared<Texture> Texture::fromBytes(std::string bytes, std::string name)
{
    if (Shared<Texture> texture = tryFromBytes(std::move(bytes), name))
        return texture;
    reportUnreadable(name);
    return placeholderNamed(name);
}

Shared<Texture> Texture::fromSvg(std::string text, PixelSize size)
{
    // Shared, because the painter is kept in two copies and both can then use one text.
    auto svg = std::make_shared<const std::string>(std::move(text));
    return paintedAtAnySize(size, [svg](PixelSize raster) { return Image::fromSvg(*svg, raster).value_or(Image()); });
}

Shared<Texture> Texture::white()
{
    static const Shared<Texture> texture = fromImage(Image(4, 4, {255, 255, 255, 255}));
    return texture;
}

// Only hits are remembered, so a missing name is searched for again on every call.
Shared<Texture> Texture::tryFind(const std::string& name)
{
    if (const auto known = namedTextures.find(name); known != namedTextures.end())
        return known->second;

    Shared<Texture> texture = loadContentFile(name);
    if (!texture)
        texture = askSources(name);
    if (texture)
        namedTextures[name] = texture;
    return texture;
}

Shared<Texture> Texture::find(const std::string& name)
{
    if (Shared<Texture> texture = tryFind(name))
        return texture;
    if (!standIns.contains(name)) {
        standIns[name] = placeholderNamed(name);
        logError("There is no image \"" + name + "\"");
    }
    return standIns[name];
}

void Texture::releaseUnused()
{
    // One owner means that only this table still holds the texture.
    std::erase_if(namedTextures, [](const auto& entry) { return entry.second.lifetime()->owners == 1; });
}

bool Texture::addSource(Source source)
{
    sources().push_back(source);
    return true;
}

const Image& Texture::image() const
{
    if (m_image)
        return *m_image;

    // The painter is kept, so that the pixels can be let go once uploaded and painted again when wanted.
    guarded("painting a texture", [this] { m_image = m_painter(); });
    // Without its painter, the placeholder stays for good: the failure is not repeated, and
    // isScalable() becomes false.
    if (!m_image || m_image->pixels().empty()) {
        reportUnreadable(name);
        m_image = Image::placeholder();
        m_painter = nullptr;
    }
    return *m_image;
}

Image Texture::imageAt(PixelSize raster) const
{
    if (!isScalable() || raster == m_size)
        return image();
    std::optional<Image> picture;
    guarded("painting a texture", [&] { picture = m_sizedPainter(raster); });
    // What cannot be painted at this size shows as it would at its own.
    return picture && !picture->pixels().empty() ? std::move(*picture) : image();
}

void Texture::releasePixels() const
{
    // Pixels without a painter could not be made again, so they stay. Letting go ends any
    // reference that image() gave out.
    if (m_painter)
        m_image.reset();
}

void Texture::repaint()
{
    if (m_painter)
        m_image.reset();
    ++m_revision;
}

Image& Texture::edit()
{
    // Must come before the painter is cleared, as it may still have to paint the pixels to be
    // edited.
    image();
    // Edited pixels cannot be painted again.
    m_painter = nullptr;
    ++m_revision;
    return *m_image;
}

void Texture::setImage(Image image)
{
    // The new image may differ in size, so the texture takes its size from it.
    m_size = image.size();
    m_image = std::move(image);
    m_painter = nullptr;
    ++m_revision;
}

} // namespace platform
