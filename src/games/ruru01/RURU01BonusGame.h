#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

/// A climb by elevator through five levels of a store and a last ring level: on each level one item pays credits or
/// multiplies the win, and an item that cannot go on closes the store.
class RURU01BonusGame : public ChallengeGame {
public:
    static void describe(Description<RURU01BonusGame>& type);

    enum class RURUPickStateEnum { Cosmetic = 0, Fragrance = 1, Shoes = 2, Handbag = 3, Jewelry = 4, Ring = 5 };
    enum class animStates { opening = 0, closing = 1, rising = 2, idle = 3 };

    static constexpr const char* DOOR_OPEN_CLIP = "RURU01 Youre the One Door open";
    static constexpr const char* DOOR_RISING_CLIP = "RURU01 Youre the One Door Rising";
    static constexpr const char* DOORS_OPEN_SOUND = "DingElevatorOpens";
    static constexpr const char* DOORS_CLOSE_SOUND = "ElevatorDoorsCloseRunStop";
    static constexpr const char* RING_MUSIC = "BonusPickemRURU";
    static constexpr const char* RING_WELCOME_MUSIC = "BonusPickemWelcomeRURU";
    static constexpr float DOOR_SPEED = 0.5f;
    static constexpr float RING_WELCOME_SECONDS = 2;

    void init() override;

    void setButtons(RURUPickStateEnum pickState);
    void openDoors();
    void closeDoors();
    void moveElevator();
    void onDoorsOpened();
    void onDoorsClosed();
    void elevatorStopped() { openDoors(); }
    void disableAllRightPanelButtons();
    /// A level that goes on: the ring level ends the bonus, any other closes the doors.
    void gameEnd();
    void summaryEnd();
    void updateScore();
    Routine doRollup();
    Routine startRingLevel();

    bool hasLoaded = false;
    RURUPickStateEnum currentBonusState = RURUPickStateEnum::Cosmetic;
    bool isFinalState() const { return currentBonusState == RURUPickStateEnum::Ring; }

protected:
    void update() override;

private:
    Ref<ClipPlayer> doorClips() const;
    void playDoors(const std::string& clip, float speed, bool fromEnd);
    Ref<SceneObject> sectionOf(RURUPickStateEnum level) const;

    List<Ref<SceneObject>> sectionSelections;
    List<Ref<SceneObject>> rightPanelButtons;
    List<Ref<SceneObject>> rightPanelTypeButton;
    Ref<Label> winCountLabel;
    Ref<Label> winCountAlternate;
    Ref<SceneObject> bottomPanel;
    Ref<SceneObject> rightPanel;
    Ref<SceneObject> doorPanel;
    Ref<SceneObject> winBoxAnimationTemplate;
    Ref<SceneObject> finalWinBoxAnimationTemplate;
    Ref<SceneObject> topRing;

    int64_t initialCredits = 0;
    animStates state = animStates::idle;
};

} // namespace casino
