#pragma once

#include "lobby/options/LobbyOptionButtonActive.h"

namespace casino {

class DuvaVuVuAchievementListScript;

/// A machine of the themed lobby, with its lock, a box once its goals are met, and the list of its goals. It takes no
/// touch until the lobby's intro has played.
class LobbyOptionButtonVOZGame : public LobbyOptionButtonActive {
public:
    static void describe(Description<LobbyOptionButtonVOZGame>& type);

    using LobbyOptionButton::setup;
    void setup(Shared<LobbyOption> newOption, int newPage, float width, float height) override;
    void refresh() override;
    void OnPress() override;
    void OnRelease() override;
    void OnClick() override;

    Ref<SceneObject> lockElements;
    Ref<SceneObject> finishedBox;
    Ref<DuvaVuVuAchievementListScript> achievementList;
};

} // namespace casino
