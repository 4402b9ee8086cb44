#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/FreeSpinGame.h"
#include "ui/touch/SkippableWait.h"

namespace platform {
class Material;
} // namespace platform

namespace casino {

class DuckDyn02FreeSpinDetonator;
class UISpriteAnimator;

/// The dynamite duck's free spins. They open with a pick of detonators: the one pressed blows up the dynamite and shows
/// the major that the bonus's name has chosen, and the others show, greyed, the majors that were not.
class DuckDyn02FreeSpins : public FreeSpinGame {
public:
    enum class GameTypeEnum { NONE = -1, M1 = 0, M2 = 1, M3 = 2, M4 = 3 };

    static void describe(Description<DuckDyn02FreeSpins>& type);

    DuckDyn02FreeSpins();

    static constexpr float MIN_TIME_PICKME = 1.5f;
    static constexpr float MAX_TIME_PICKME = 2.5f;
    static constexpr float REVEAL_FEATURED_MAJOR_SYMBOL_TIME = 1.0f;
    static constexpr float REVEAL_WAIT_AFTER_EXPLOSION_TIME = 0.3f;
    static constexpr float TIME_BEFORE_REVEALS_START = 0.5f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.4f;
    static constexpr const char* PICK_DETONATOR_BG_MUSIC = "PickADetonatorBg";
    static constexpr const char* DETONATOR_PICK_INTRO_VO = "TalvyTheSuspenseIsKillinMe";
    static constexpr const char* DETONATOR_PICK_ME_SOUND = "PickMeDetonator";
    static constexpr const char* EXPLOSION_VO = "TovoBaWhoom02";
    static constexpr const char* FREESPIN_START_VO = "FreespinIntroVODuck02";

    static void playLoopedMusic(const std::string& musicKey);

    void initFreespins() override;
    void startGame() override;
    /// The detonators' buttons call this with their own object.
    void pickemButtonPressed(Ref<SceneObject> buttonObj);

    Ref<SceneObject> introGame;
    Ref<SceneObject> bkgFillerObj;
    Ref<SceneObject> dynamiteObject;
    Ref<SceneObject> fireParticles;
    Ref<UISpriteAnimator> explosionAnimator;
    List<Ref<SceneObject>> majorSymbolReveals;
    Ref<SceneObject> instructionText;
    List<Ref<DuckDyn02FreeSpinDetonator>> detonatorList;
    List<Shared<Material>> revealMaterials;

    bool isIntroFinished = false;
    bool introInputEnabled = true;
    GameTypeEnum gameType = GameTypeEnum::NONE;

protected:
    void update() override;

    Routine playIntroPick();
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj);
    Routine introPickMeAnimCallback();
    Routine revealOthers();

    std::optional<CoroutineRepeater> pickMeController;
    Shared<SkippableWait> revealWait;
};

} // namespace casino
