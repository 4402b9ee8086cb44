#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class ClipPlayer;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class SkippableWait;
class WheelOutcome;
class WheelPick;

/// Around the world: at each of up to four cities the player spins the globe onto the city and picks one of five
/// landmarks. A multiplier raises the running multiplier and flies on to the next city; credits are paid at the running
/// multiplier and end the trip.
class EarthBonus : public ChallengeGame {
public:
    static void describe(Description<EarthBonus>& type);

    static constexpr float REVEAL_WAIT_TIME = 0.5f;

    void init() override;

    void worldClicked();
    void pickClicked(const Ref<SceneObject>& button);
    void revealCity(float alpha);
    void showStamp();
    void activateAllPicks();
    void activateWorld();
    void endGame();
    void moveStampAway();
    void beginFinalRollup();

    Routine stopAnimationEffect(Ref<SceneObject> animationEffectObject, Ref<SceneObject> button,
        float timeToWaitToRemoveSymbol, float timeToWaitAfterSymbol);
    Routine revealRemainingPicks();

    Shared<WheelOutcome> _wheelOutcome;
    Shared<WheelPick> _wheelPick;
    int locationIndex = 0;
    List<std::string> allLocations = {"ny", "london", "rome", "paris"};
    int selectedIndex = 0;
    int revealIndex = 0;
    int multiplier = 1;
    int64_t finalPayout = 0;
    bool glowIncreasing = true;
    bool pickClickedLock = false;

protected:
    void update() override;

private:
    int64_t pickCredits(const WheelPick& pick) const;
    std::string city() const;
    void setPicksTouchable(bool touchable);
    void showGlows(bool shown);

    Ref<Sprite> wheelButton;
    List<Ref<Sprite>> pickemObjects;
    List<Ref<Label>> revealTexts;
    List<Ref<Sprite>> revealMultipliers;
    List<Ref<Sprite>> stamps;
    List<Ref<Sprite>> glows;
    Ref<Sprite> currentMultiplier;
    Ref<Label> spinText;
    Ref<Sprite> travelGlobe;
    Ref<SceneObject> stamp;
    Ref<Label> winAmount;
    Ref<Label> instructionalText;
    Ref<SceneObject> clickAnimationTemplate;
    Ref<SceneObject> profilePictureParent;
    Ref<ClipPlayer> worldSpinAnimation;
    Shared<SkippableWait> revealWait;
};

} // namespace casino
