#pragma once

#include "lobby/options/LobbyOptionButtonActive.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class VIPNewIcon;

/// A machine of the VIP room: the badge of the level that opens it, and a lock until the player reaches that level.
class LobbyOptionButtonVIP : public LobbyOptionButtonActive {
public:
    static void describe(Description<LobbyOptionButtonVIP>& type);

    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void refresh() override;
    /// The art's tint while the machine is locked.
    virtual Color disabledImageColor() const { return Color::grey(); }

    Ref<VIPNewIcon> vipIcon;
    Ref<SceneObject> lockedIcon;
    Ref<RichText> vipSdfText;

protected:
    bool isLockedGame() const;

private:
    void tintArt(Color tint);
};

/// The MVL tile: a frame around the art that greys while the machine is locked, and its badges.
class LobbyOptionButtonVIPMVL : public LobbyOptionButtonVIP {
public:
    static void describe(Description<LobbyOptionButtonVIPMVL>& type);

    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void refresh() override;

    Ref<Sprite> frame;
    Ref<SceneObject> vipEarlyAccess;
    Ref<SceneObject> vipComingSoon;
    Ref<SceneObject> vipDoubleFreeSpins;

private:
    void showLockedLook(bool isLocked);
};

/// The JXT cabinet, with its toppers. A locked cabinet keeps its colours.
class LobbyOptionButtonVIPJXT : public LobbyOptionButtonVIP {
public:
    static void describe(Description<LobbyOptionButtonVIPJXT>& type);

    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    Color disabledImageColor() const override { return Color::white(); }

    Ref<SceneObject> earlyAccessTopper;
    Ref<SceneObject> progressiveTopper;
    Ref<SceneObject> deluxeTopper;
    Ref<SceneObject> doubleFreeSpinsTopper;
};

} // namespace casino
