#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <map>

namespace platform {
class RichText;
class SceneObject;
class TextureWidget;
} // namespace platform

namespace casino {

class Dict;

/// One bonus game on a pay-table page: its picture, name and description.
class PaytableBonus : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableBonus>& type);

    static constexpr const char* PAYTABLE_IMAGE_POSTFIX = "_paytable";

    /// A picture at least this many times wider than tall is laid across the page, above the words.
    static constexpr float WIDE_PICTURE = 2;

    void init(const std::string& gameKey, const std::string& bonusGameKey);
    void hide();

private:
    /// Where a piece of the entry lies: its position, its scale, and a text's box.
    struct Placement {
        Vec3 position;
        Vec3 scale;
        Vec2 box;
    };

    void gamePicLoaded(std::string filename, Value texObject, Shared<Dict> data);
    void gamePicFailed(std::string filename, Shared<Dict> data);
    /// Places the entry's pieces for a wide picture or back where the template put them: a pooled page may show a
    /// square picture after a wide one.
    void layOut(bool isWide);

    Ref<TextureWidget> icon;
    Ref<RichText> title;
    Ref<RichText> description;
    /// Where the pieces go for a wide picture, such as a board whose picks stand in one long row, which beside the
    /// words would shrink to a strip: an inactive object whose children, named as the entry's pieces, give each its
    /// position and scale, or for a text its box as their scale. None on a page of one layout.
    Ref<SceneObject> wideLayout;
    /// Where the template put each piece that the wide layout moves.
    std::map<std::string, Placement> ownPlacements;
};

} // namespace casino
