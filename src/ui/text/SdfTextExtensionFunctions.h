#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace platform {
class RichText;
class Texture;
struct CharacterInfo;
struct Shader;
} // namespace platform

namespace casino {

/// Operations on a rich text's material, settings and single characters.
class SdfTextExtensionFunctions {
public:
    using Text = const Ref<RichText>&;

    // These reach every text that shares the material. Without one they warn and do nothing.

    static Color getFaceColor(Text text);
    static Shared<Texture> getFaceTexture(Text text);
    static void setFaceTexture(Text text, Shared<Texture> tex);
    static void enableUnderlay(Text text, bool value);
    static bool isUnderlayEnabled(Text text);
    static void setUnderlayTypeInner(Text text);
    static void setUnderlayTypeNormal(Text text);
    static void setUnderlayColor(Text text, Color value);
    static Color getUnderlayColor(Text text);
    static void setUnderlayOffset(Text text, Vec2 value);
    static Vec2 getUnderlayOffset(Text text);
    static void setUnderlayDilate(Text text, float value);
    static float getUnderlayDilate(Text text);
    static void setUnderlaySoftness(Text text, float value);
    static float getUnderlaySoftness(Text text);
    static void makeMaterialInstance(Text text, const Shader* shader = nullptr);

    /// Where the box's top left corner lies from its anchor, in fractions of its size.
    static Vec2 getAnchorOffset(Text text);
    static Vec2 getCharacterCenter(const CharacterInfo& character);
    static void copySettings(Text target, Text source);

    /// Scales and turns a character about its centre, or the middle of its baseline, and moves that point by or to
    /// `position`. Calls add up until the text is laid out again.
    static void transformCharacter(Text text, int charIndex, Vec2 position, Vec2 scale, float rotation,
        bool isRelativePositioning, bool useBaseline);
    static void transformCharacter(Text text, int charIndex, float scale, float rotation);
    static void transformCharacterPosition(Text text, int charIndex, Vec2 position, bool isRelativePositioning);
    static void transformCharacterScale(Text text, int charIndex, float scale);
    static void transformCharacterScale(Text text, int charIndex, Vec2 scale);
    static void transformCharacterRotation(Text text, int charIndex, float rotation);
};

} // namespace casino
