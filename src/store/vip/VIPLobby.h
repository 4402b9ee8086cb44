#pragma once

#include "core/Prelude.h"
#include "platform/base/StaticHeld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Particles;
class RichText;
} // namespace platform

namespace casino {

class LabelWrapper;
class LobbyOption;
class UIMeterWidget;
class VIPLevel;
class VIPNewIcon;

/// The VIP room, the second lobby screen beside the main lobby: its machines, each opened by a VIP level, the
/// early-access machine in a place of its own, and the player's standing with the VIP jackpot.
class VIPLobby : public Component {
public:
    static void describe(Description<VIPLobby>& type);

    static constexpr const char* MUSIC_KEY = "HiLimitLobby";
    static constexpr float MUSIC_FADEOUT = 2;
    static constexpr float TOUCH_SPARKLE_RATE = 8;

    /// None once the room's object has been destroyed.
    static Held<VIPLobby> instance() { return current; }
    static void resetStaticClassData();

    /// The top bar's lobby and logo buttons and the back key lead here.
    void backClicked();
    /// Redraws the standing and returns the player's level, or null for a level the ladder lacks.
    virtual Shared<VIPLevel> refreshUI();
    virtual void organizeOptions();
    virtual void playLobbyInstanceMusic();
    virtual Routine transitionToMainLobby();
    virtual void benefitsClicked() {}
    virtual int getTrackedScrollPosition() const { return 0; }

    Ref<RichText> vipJackpotTickerLabel;
    List<Ref<VIPNewIcon>> vipNewIcons;
    Ref<UIMeterWidget> vipProgressMeter;
    Ref<RichText> vipProgressPercentLabel;
    Ref<SceneObject> optionButtonTemplate;
    Ref<Particles> touchSparkle;
    List<Shared<LobbyOption>> options;
    Shared<LobbyOption> earlyAccessOption;
    /// A way back to the main lobby has started; the room then ignores further back requests.
    bool isTransitioning = false;

    /// The level whose machines the next MVL room scrolls to; -1 for none.
    static inline int highlightGameLevel = -1;
    /// The room has not yet surfaced its messages of the day since start-up or the last reset.
    static inline bool isFirstTime = true;
    /// The MVL room's scroll when the player last left it, in panels; -1 for none.
    static inline int pageBeforeGame = -1;
    /// The first badge in use: the MVL room keeps two more for players of the linked program.
    static inline int vipIconIndexOffset = 0;

protected:
    void onCreate() override;
    void onDestroy() override;
    void update() override;

    /// Fills the meter, the percent and the next level's badge.
    void setProgressMeter(const Shared<VIPLevel>& current);
    Ref<VIPNewIcon> badge(int index) const;
    static Shared<VIPLevel> playerLevel();

private:
    static inline StaticHeld<VIPLobby> current;
    Shared<LabelWrapper> jackpotLabel;
};

} // namespace casino
