#pragma once

#include "slots/games/variants/SpinPickFreeSpins.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class PlayingAudio;

/// The reef machine's free spins: uncounted until a squall brings a pick of sharks, whose picked one tells the spins
/// that are left; after it, a shark flies in an arc onto every cell that the server turns wild.
class shark01FreeSpins : public SpinPickFreeSpins {
public:
    static constexpr float SHARK_FLYING_TIME = 0.7f;
    static constexpr float TORNADO_TRAVEL_TIME = 3.5f;
    static constexpr int LAST_FLIGHT_FRAME = 20;
    static constexpr const char* INTRO_VO = "FreespinIntroVODarezidar";
    static constexpr const char* SUMMARY_SCREEN_VO = "FNOKShouldBeSmoothSailingFromHere";
    static constexpr const char* TORNADO_INITIATOR_SOUND = "TornadoInitiator";
    static constexpr const char* PICK_BG_SOUND = "FreespinDarezidarMiniPickBg";
    static constexpr const char* FREESPIN_BG_SOUND = "BaseDarezidar";
    static constexpr const char* PICK_SOUND = "PickShark";
    static constexpr const char* WILD_TORNADO_LOOP = "FreespinDarezidarWildTornadoLoop";
    static constexpr const char* SHARK_SPLAT_SOUND = "TornadoSharkSplatTurnWild1";
    static constexpr float LOOP_FADE_OUT = 0.3f;

    static void describe(Description<shark01FreeSpins>& type);

    void initFreespins() override;
    Routine startPickem() override;
    void pickemClicked(Ref<SceneObject> clicked) override;
    Routine revealPickem(int index) override;
    Routine revealOtherPickem(int index, int64_t value) override;
    void cleanUpPickem() override;
    Routine handleTWSymbols() override;
    void gameEnded() override;

    /// The shark's arc from where it starts to where it lands, over frames 0 to 20.
    static List<Vec3> flightKeyframes(Vec3 start, Vec3 end);
    /// The frame of the arc that a flight shows after that many seconds.
    static float flightFrame(float elapsed);

    Ref<SceneObject> flyingShark;
    Ref<SceneObject> tornado;
    Ref<SceneObject> wildTornadoText;
    Ref<Label> titleText;
    Ref<PlayingAudio> tornadoLoop;
    Ref<PlayingAudio> sharkLoop;

private:
    Routine flyShark(Shared<SlotSymbol> target, std::string name);
    static void turn(const Shared<SlotSymbol>& target, const std::string& name);
    void setTitle(const char* key);
};

} // namespace casino
