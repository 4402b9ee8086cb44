/*
 * Turns a file address into a texture in one call: the scheme, the file and the picture are
 * checked in turn, and the first failure returns a load with an error and no texture.
 */
#include "platform/render/PictureLoad.h"

#include "platform/base/Files.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace platform {

Shared<PictureLoad> PictureLoad::start(const std::string& address)
{
    auto load = makeShared<PictureLoad>();
    if (!address.starts_with(fileScheme)) {
        load->m_error = "Not a file address: " + address;
        return load;
    }
    // Only the scheme is cut off, so an absolute path keeps its leading slash.
    const std::string path = address.substr(fileScheme.size());
    if (!Files::exists(path)) {
        load->m_error = "No such file: " + path;
        return load;
    }
    std::optional<Image> image = Image::load(path);
    if (!image) {
        load->m_error = "Not a picture that can be read: " + path;
        return load;
    }
    load->m_texture = Texture::fromImage(std::move(*image));
    load->m_texture->name = Files::nameOf(path);
    return load;
}

} // namespace platform
