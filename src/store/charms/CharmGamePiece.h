#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

class Charm;

/// A charm's icon that the player can tap, lit up while it is chosen: the pieces of the charm boards and legends.
class CharmGamePiece : public RuxoCoroutineBehaviour {
public:
    using ClickDelegate = Delegate<void(Ref<CharmGamePiece>)>;

    static constexpr float HIGHLIGHT_SCALE = 1.2f;
    static constexpr float HIGHLIGHT_TIME = 0.25f;

    static void describe(Description<CharmGamePiece>& type);
    /// Puts a charm's icon on a sprite, at the icon's own size; nothing without a sprite.
    static void showIcon(const Ref<Sprite>& sprite, const Charm& charm);

    const Shared<Charm>& charm() const { return _charm; }
    void setCharm(Shared<Charm> charm);
    bool isHighlighted() const { return _isHighlighted; }
    void setIsHighlighted(bool isHighlighted);

    Ref<Sprite> icon;
    Ref<Sprite> highlight;
    Vec2 effectiveSize;
    ClickDelegate clickDelegate;

protected:
    void onCreate() override;

private:
    void onClick();

    Shared<Charm> _charm;
    bool _isHighlighted = false;
    /// The scale that the piece was given, which the highlight grows from.
    Vec3 unitScale = {1, 1, 1};
};

} // namespace casino
