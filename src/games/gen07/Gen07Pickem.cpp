/*
 * Answers the shared picking game's questions about clips, sounds and glow for this theme. Clip
 * and state names are put together from fixed parts around the gem's name, so they must match the
 * names in the scene's assets exactly. Gem "M1" is treated apart from the others, both in its
 * sounds and in the way its icon is animated.
 */
#include "games/gen07/Gen07Pickem.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen07Pickem, GemCollectionPickem);

namespace {

constexpr float REVEAL_SOUND_DELAY = 0.5f;

} // namespace

void Gen07Pickem::describe(Description<Gen07Pickem>& type)
{
    // The scene's own names are bound to the inherited lists, so the base game works on the
    // butterflies directly.
    type.field("butterflies", &Gen07Pickem::items)
        .field("butterflyAnimators", &Gen07Pickem::itemAnimators)
        .method("butterflyClicked", &Gen07Pickem::butterflyClicked);
}

void Gen07Pickem::onInit()
{
    for (const Ref<Animator>& animator : itemAnimators) {
        if (animator)
            animator->play(BUTTERFLY_PICK_IDLE_ANIM_NAME);
    }
}

std::string Gen07Pickem::gemRevealClip(const std::string& gem, int) const
{
    // Gem "M2" gives "Gen07_PickingBonus_Icon_M2ProgressiveGem_Reveal". The number passed in is
    // ignored, so it never changes the clip.
    return GEM_ANIM_PREFIX + gem + GEM_REVEAL_ANIM_POSTFIX;
}

std::string Gen07Pickem::gemIdleClip(const std::string& gem, int) const
{
    return GEM_ANIM_PREFIX + gem + GEM_IDLE_ANIM_POSTFIX;
}

void Gen07Pickem::playRevealSounds(const std::string& gem)
{
    if (gem == "M1") {
        Audio::play(REVEAL_UNICORN_VO_SOUND);
        Audio::play(REVEAL_UNICORN_SOUND, 1, 0, REVEAL_SOUND_DELAY);
    } else {
        Audio::play(REVEAL_NORMAL_SOUND, 1, 0, REVEAL_SOUND_DELAY);
    }
}

void Gen07Pickem::glow(const std::string& gem)
{
    // A gem without an icon simply doesn't glow.
    const Ref<SceneObject> icon = allIcons.valueOr(gem);
    if (!icon)
        return;
    const std::string state = GEM_ANIM_PREFIX + gem + GEM_GLOW_ANIM_POSTFIX;
    // The unicorn's icon is animated by states, the others by clips.
    if (gem == "M1") {
        if (const Ref<Animator> animator = icon->component<Animator>())
            animator->play(state);
    } else if (const Ref<ClipPlayer> clip = icon->component<ClipPlayer>()) {
        clip->play(state);
    }
}

} // namespace casino
