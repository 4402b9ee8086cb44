#pragma once

#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace platform {

/// Everything beside the text itself that decides where a rich text's characters go.
struct RichTextSettings {
    Shared<Font> font;
    /// With a smallest size, its font size is the largest that is tried.
    TextFormat format;
    std::optional<float> smallestSize;
    Pivot anchor = Pivot::Center;
    Pivot alignment = Pivot::Center;
    int fontStyle = RichText::Normal;
    bool parsesTags = true;

    bool operator==(const RichTextSettings&) const = default;
};

/// A rich text as it is laid out, in its own space.
struct RichTextMesh {
    RichTextMesh(std::string text, RichTextSettings settings);

    /// The stretch of its line that a character takes up.
    Rect cellOf(const PlacedCharacter& character) const;

    std::string text;
    RichTextSettings settings;
    float fontSize = 0;
    TextLayout layout;
    /// Where the layout's own origin lies.
    Vec2 origin;
    Rect printedArea;
    List<std::string> links;
    List<CharacterInfo> characters;
    List<Vec3> vertices;

private:
    StyledText styledText() const;
    void placeInBox();
    void addCharacter(const PlacedCharacter& character);
};

} // namespace platform
