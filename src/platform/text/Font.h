#pragma once

#include "platform/base/Handles.h"
#include "platform/text/Glyph.h"

#include <string_view>

namespace platform {

class FieldSource;
class Material;

/// A typeface under one of the names of content/fonts.json. What it lacks comes from the fallback and emoji fonts.
class Font : public Counted {
public:
    Font(std::string name, std::string path);

    /// The one font of a name; empty if there is none.
    static Shared<Font> tryFind(std::string_view name);
    /// The same, but with a logged error and the standard font.
    static Shared<Font> find(std::string_view name);
    static Shared<Font> standard();
    static Shared<Font> fromData(const FieldSource& source);

    const std::string& name() const { return m_name; }
    /// Opens the file on first use.
    Typeface& typeface();
    const Glyph& glyph(std::string_view character);
    float capHeight();

    /// Makes this a reference to another font.
    Shared<Font> replacement;
    /// For the labels in this font that have none of their own.
    Shared<Material> material;

private:
    std::string m_name;
    std::string m_path;
    Typeface* m_typeface = nullptr;
};

} // namespace platform
