#pragma once

#include "slots/games/FreeSpinGame.h"

namespace platform {
class Animator;
class Camera;
class Sprite;
} // namespace platform

namespace casino {

/// The Valentine machine's free spins: the reels show only the lesser "F" symbols, and before each spin a frame closes
/// round the run of reels that the spin links, one wide M1 fills it and a kiss lands on it.
class Hol03FreeSpins : public FreeSpinGame {
public:
    static constexpr const char* KISS = "ValentineKiss";
    static constexpr const char* KISS_STATE = "lips_smootchy";
    static constexpr const char* TALL_SYMBOL = "M1-4A";
    static constexpr const char* LINKED_SYMBOL_FORMAT = "M1-4A-{0}A";
    static constexpr float FLASH_TIME = 0.5f;

    static void describe(Description<Hol03FreeSpins>& type);

    void initFreespins() override;
    void startNextFreespin() override;

    Routine prepareNextSpin();
    Routine flash();
    std::string getRandomFSymbol() const;

    /// The component of that type on the object itself, else on its nearest parent that has one.
    template <class T>
    static Ref<T> GetComponentInParents(const Ref<SceneObject>& object)
    {
        if (!object)
            return nullptr;
        if (const Ref<T> own = object->component<T>())
            return own;
        return object->componentInParents<T>();
    }

    Ref<Sprite> flashFullscreen;
    List<Ref<SceneObject>> frames;
    Ref<Animator> frameActivationEffect;
    Ref<Camera> overlayCamera;
    List<Ref<Transform>> widgetReels;
    Ref<SceneObject> _currentFrame;
    bool _isFirstSpin = true;
    List<std::string> _fSymbols;
    Ref<Camera> _guiCamera;

private:
    void fillReelsWithFSymbols();
    /// Moves the kiss onto the frame: from the UI layer's view into the overlay's, where both cameras are there.
    void placeKissOn(const Ref<SceneObject>& frame);
};

} // namespace casino
