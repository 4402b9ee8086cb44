#pragma once

#include "core/Prelude.h"
#include "platform/base/DataNode.h"
#include "platform/render/Image.h"
#include "platform/text/GlyphBitmap.h"

namespace platform {
class DataNode;
class Texture;
} // namespace platform

namespace casino {

/// Paints a machine's advertisement from its theme: the title, its emblem (the symbol that no other machine's poster
/// wears) and three more on little reels.
class MachinePoster {
public:
    /// A machine that another of our apps unlocks has a second poster, which shows how: in the theme's colours the
    /// other way round, with an open padlock where the best symbol stands.
    MachinePoster(const DataNode& theme, const std::string& key, PixelSize size, bool isUnlockPoster = false);

    /// Any lobby image or loading icon that is named after a machine, and a promoted machine's second picture
    /// ("<app>_game_unlock_<key>_2_1X2"); else none.
    static Shared<Texture> find(const std::string& name);
    Image paint();

    /// The pictures that the poster shows, each once: the emblem, then the majors, which say most about the theme.
    List<std::string> bestSymbols() const;

private:
    /// The place of its middle and its side are in fractions of the poster, from the top left.
    void drawPicture(const std::string& name, float x, float y, float height);
    void drawReel(const std::string& symbol, float x);
    void drawTitle();
    void drawLine(const std::string& line, float middle, float largestSize);
    void drawLetter(GlyphBitmap bitmap, int pen, int baseline, bool isOutline);

    DataNode theme;
    PixelSize size;
    bool isUnlockPoster;
    Image canvas;
};

} // namespace casino
