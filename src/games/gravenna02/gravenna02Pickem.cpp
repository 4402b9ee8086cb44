/*
 * Builds the clip and state names and chooses the sounds for a pick game whose course the base
 * class runs. Names are put together from a gem's code, so a new gem needs assets named to the
 * same pattern. Lookups that find nothing are passed over quietly.
 */
#include "games/gravenna02/gravenna02Pickem.h"

#include "platform/animation/Animator.h"

#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(gravenna02Pickem, GemCollectionPickem);

namespace {

constexpr float REVEAL_SOUND_DELAY = 0.5f;
constexpr const char* CLIP_PREFIX = "GR02_PickingBonus_";

} // namespace

void gravenna02Pickem::describe(Description<gravenna02Pickem>& type)
{
    // The scene knows these base class lists by their coffin names.
    type.field("coffins", &gravenna02Pickem::items)
        .field("coffinsAnimators", &gravenna02Pickem::itemAnimators)
        .method("coffinSelected", &gravenna02Pickem::coffinSelected);
}

std::string gravenna02Pickem::revealState(const std::string& gem) const
{
    return "GR02_PickingBonus_PickObject_Revealed_" + gem;
}

std::string gravenna02Pickem::gemRevealClip(const std::string& gem, int gemsBefore) const
{
    // The middle lion is the large gem of its row.
    const bool isLarge = gem == "M1" && gemsBefore == 1;
    // The second M1 gives GR02_PickingBonus_M1_LargeJem_Reveal, while the first M2 gives
    // GR02_PickingBonus_M2_Jem_Reveal.
    return CLIP_PREFIX + gem + (isLarge ? "_LargeJem_Reveal" : "_Jem_Reveal");
}

std::string gravenna02Pickem::gemIdleClip(const std::string& gem, int gemsAfter) const
{
    const bool isLarge = gem == "M1" && gemsAfter == 3;
    return CLIP_PREFIX + gem + (isLarge ? "_LargeJem_Idle" : "_Jem_Idle");
}

void gravenna02Pickem::playRevealSounds(const std::string& gem)
{
    // Any gem other than M1 and M5 falls through to the M2 sound.
    const char* sound = gem == "M1" ? REVEAL_M1 : gem == "M5" ? REVEAL_M5 : REVEAL_M2;
    Audio::play(sound, 1, 0, REVEAL_SOUND_DELAY);
}

void gravenna02Pickem::gemLanded(const std::string&)
{
    Audio::play(REVEAL_VO);
}

void gravenna02Pickem::glow(const std::string& gem)
{
    const Ref<SceneObject> icon = allIcons.valueOr(gem);
    // A gem without an icon, or an icon without a ClipPlayer, gets no glow.
    if (const Ref<ClipPlayer> clip = icon ? icon->component<ClipPlayer>() : nullptr)
        clip->play(CLIP_PREFIX + std::string("IconGlow_") + gem + "_on");
}

} // namespace casino
