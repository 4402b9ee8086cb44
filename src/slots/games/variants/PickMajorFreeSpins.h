#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/AutospinIdle.h"
#include "slots/games/FreeSpinGame.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

/// Free spins that open with a pick, which reveals the major symbol that the server has chosen for them.
class PickMajorFreeSpins : public FreeSpinGame {
public:
    /// The numbers do not follow the names: convertStage1TypeToInt() gives the order.
    enum class Stage1Type { NONE = -1, M1 = 0, M2 = 2, M3 = 1, M4 = 3, M5 = 4 };

    static void describe(Description<PickMajorFreeSpins>& type);
    static std::string convertStage1TypeToString(Stage1Type type);
    /// The major's number less one.
    static int convertStage1TypeToInt(Stage1Type type);
    /// The major for its number less one (0 for M1); NONE for a number out of range.
    static Stage1Type stageTypeOfMajorIndex(int majorIndex);
    /// The number less one of the major whose "_M1" to "_M4" ends a bonus's name, tried in that order and only in
    /// capitals; -1 when the name holds none of them.
    static int majorIndexOfBonusName(const std::string& bonusName);

    void initFreespins() override;
    /// Reads the featured major from the name of the bonus game.
    virtual void setupStage();
    Routine enableInputWithDelay(float delay);
    virtual Routine pickMeCallback();

    // The pick, in the order of its steps.
    void knockerClicked(Ref<SceneObject> clicked);
    virtual Routine knockerClickedCoroutine(Ref<SceneObject> button);
    virtual Routine showPick(Ref<SceneObject> button);
    virtual Routine showReveals();
    virtual Routine showReveal(Ref<SceneObject> button);
    virtual Routine transitionIntoStage2();
    virtual Routine moveFreeSpinText();

    // For the machines' own sequences.
    virtual void setupAnimationComponents() {}
    virtual void revealUnpickedKnocker(const Ref<SceneObject>& button);
    /// A major for the next object that was not picked; NONE when all have been handed out.
    Stage1Type getNextRandomizedStageType();
    /// Notes where the spin stage's banner parts stand, the zero vector for a part the template leaves out.
    void recordBannerStartingPositions();
    /// Goes to the spins at once, for a bonus whose name names no major to pick.
    void skipPick();
    /// The end of a machine's own set-up once `revealSpriteIndex` is read: without a major, straight to the spins;
    /// with one, the pick's voice-over and music, then the machine's animations.
    void openPickOrSkip(const std::string& voiceOver, const std::string& music);
    /// One of the objects still to pick, each as likely; none once all are picked.
    Ref<SceneObject> randomRemainingButton() const;
    /// The pick-me of the machines whose objects carry pick buttons: a random object still to pick plays the state
    /// to the sound, and the routine waits as long as the state lasts.
    Routine nudgeRandomButton(std::string sound, std::string state, float seconds);
    /// Plays a state on the animator of the object's pick button, on the object or below it, when it has one.
    static void playOnPickButton(const Ref<SceneObject>& button, const std::string& state);
    /// Shows of the pictures, one a major in order, only that of the won major.
    void showOnlyWonMajor(const List<Ref<SceneObject>>& pictures) const;
    std::string stageTypeAsString() const { return convertStage1TypeToString(stageType); }
    int stageTypeAsInt() const { return convertStage1TypeToInt(stageType); }

    Ref<SceneObject> pickemStageObjects;
    List<Ref<SceneObject>> buttonSelections;
    Ref<SceneObject> spinStageObjects;
    bool isReelGameVisibleDuringPick = false;
    bool showWingsInForeground = true;
    float enableInputDelay = 0;
    float TIME_BETWEEN_REVEALS = 0.5f;
    float TIME_AFTER_REVEALS = 1;
    float MIN_TIME_PICKME = 2;
    float MAX_TIME_PICKME = 7;

    // Only the machines' own sequences use these.
    Ref<SceneObject> banner;
    List<Ref<SceneObject>> revealSprites;
    Ref<SceneObject> freeSpinText;
    Ref<SceneObject> megaSymbolText;
    Ref<SceneObject> megaSymbolImage;
    int revealSpriteIndex = -1;
    Vec3 megaSymbolTextStartingPos;
    Vec3 megaSymbolImageStartingPos;
    Vec3 freeSpinTextStartingPos;

    Stage1Type stageType = Stage1Type::NONE;
    /// Off until the stage is set up and its input delay has passed: the pick objects can be on screen before.
    bool inputEnabled = false;
    bool inPickMeStage = true;

protected:
    void update() override;
    void randomizeStageTypeList();
    /// The spin stage's banner, for as long as the game lasts: the won major for `showSeconds`, then the free-spin
    /// title slides into the middle over `moveSeconds` while the major slides back up, and the other way round.
    /// `follower`, when given, moves with the major's image.
    Routine slideBannerForever(float showSeconds, float moveSeconds, Ref<SceneObject> follower = {});

    List<Stage1Type> randomizedStageTypeList;
    std::optional<CoroutineRepeater> pickMeController;
    Shared<SkippableWait> revealWait;
    /// From the moment the pick takes taps.
    AutospinIdle pickIdle;
};

} // namespace casino
