#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/games/variants/PooledCellOverlays.h"

namespace casino {

class StandardMutation;

/// The teddy machine's base game. When the server turns cells wild, the feature plays over the spinning reels before
/// they stop: the bear throws a bottle at each cell of a "matrix_cell_replacement", which splats into a "W2" wild, or
/// a car lands on a block of cells, which each show a "W3" wild. When the reels stop, the cells themselves turn wild.
class Ted01 : public SlotBaseGame {
public:
    static void describe(Description<Ted01>& type);

    static constexpr const char* RANDOM_WILD_TRANSFORM_FX_PREFIX_KEY = "wild_transform_";
    static constexpr const char* RANDOM_WILDS_MUTATION = "matrix_cell_replacement";
    static constexpr const char* RANDOM_WILD = "W2";
    static constexpr const char* BLOCK_WILD = "W3";
    static constexpr const char* RANDOM_WILD_SHADER = "Unlit/GUI Texture (+100)";
    static constexpr float MUSIC_FADE_OUT = 2;
    static constexpr float BOTTLE_LANDING_WAIT = 0.75f;
    static constexpr float FEATURE_END_WAIT = 0.25f;
    static constexpr int BLOCK_WILD_RENDER_QUEUE_RAISE = 1000;

    Routine prespin() override;
    void reelsStoppedCallback() override;
    void handleSymbolAnimatorCreated(const Ref<SymbolAnimator>& symbol) override;
    void slotOutcomeEventCallback(Shared<JSON> data) override;

    void destroyCar();
    void clearMutationWildSymbols();
    Routine doRandomWilds();
    Routine doBlockWilds();

    /// Overlay wilds laid over the spinning reels, given back to the pool when they stop.
    PooledCellOverlays mutationWildSymbols;
    Ref<SceneObject> featureShroud;
    bool shouldDisplayFeatureShroud = false;
    Ref<SceneObject> carObj;
    Ref<SceneObject> carWildObj;
    Vec3 CAR_WILD_SCALE = Vec3::one();
    std::string CAR_SOUND_NAME = "DodOdadovAdaziz";
    float WAIT_FOR_CAR_DUR = 0.9f;
    float WAIT_FOR_CAR_WILD_DUR = 0;
    std::string CAR_VO_NAME = "dtFenderBenderVO";
    std::string BLOCK_WILD_INTRO_FX;
    float BLOCK_WILD_INTRO_FX_DELAY = 0;
    std::string BLOCK_WILD_PRESENT_FX;
    bool shouldDestroyCarOnStartSpin = false;
    bool shouldDestroyCarOnReelsStopped = true;
    Ref<SceneObject> poseTed;
    std::string RANDOM_WILD_MUSIC_KEY;
    std::string RANDOM_WILD_MUSIC_TERM_KEY;
    std::string RANDOM_WILD_INTRO_FX_KEY;
    std::string RANDOM_WILD_CONSTANT_FX_KEY;
    std::string RANDOM_WILD_TERM_FX_KEY;
    bool playPerSymbolRandomWildTransformationAudio = false;
    bool moveRandomWildSymbolToOverlayLayer = false;
    std::string BOTTLE_VO_NAME = "dtFenderBenderVO";
    std::string THROW_BOTTLE_SOUND_NAME;
    std::string BOTTLE_SOUND_NAME = "DarOdariRidiv";
    std::string TED_INTRO_ANIM_NAME;
    float WAIT_FOR_TED_INTRO_DUR = 0.25f;
    std::string TED_OUTRO_ANIM_NAME;
    Ref<SceneObject> bottleEffect;
    Ref<SceneObject> splatEffect;
    /// The car's x in the root of the block's first reel, by that reel's number less one.
    List<float> carXoffset{-1.09f, 0.25f, 1.62f, 1.14f};
    /// The car's y, by the block's top row number less two.
    List<float> carYoffset{0.16f, 2.43f, 4.8f};
    List<Vec3> carWildOffsets;
    List<std::string> CAR_Y_ANIMS;
    List<std::string> CAR_Y_ANIMS2;
    /// Throws a bottle at the first cell only; the others splat without one.
    bool shouldThrowOnlyFirstBottle = false;
    bool shouldTweenBottle = false;
    Ref<SceneObject> bottleStartPos;
    float BOTTLE_TWEEN_TIME = 0.25f;
    float WAIT_TO_REMOVE_BOTTLE_DUR = 1;
    float WAIT_TO_REMOVE_SPLAT_DUR = 0;
    std::string THROW_BOTTLE_AGAIN_ANIM_NAME;
    float WAIT_FOR_THROW_BOTTLE_AGAIN_DUR = 0.25f;
    Ref<SceneObject> currentCar;
    Ref<SceneObject> currentCarWild;

    /// Where the car goes for a block whose first reel and top row are these, or nothing when no table covers it.
    std::optional<Vec2> carPlace(int firstReel, int topRow) const;

private:
    Shared<StandardMutation> firstMutation();
    /// Lays the wild `name` over reel `reel`, row `row` (both from 1, the row from the bottom).
    Ref<SymbolAnimator> placeWild(
        const std::string& name, int reel, int row, const PooledCellOverlays::Prepare& prepare);
};

} // namespace casino
