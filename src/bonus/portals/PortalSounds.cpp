/*
 * Picks the audio for a portal's opening, its pick and the reveal of the other banners by testing
 * the current game key. Each method tries a few games with fixed clips and falls back on the sound
 * map for the rest. No state is kept here between calls.
 */
#include "bonus/portals/PortalSounds.h"

#include "app/GameState.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"

namespace casino {

namespace {

bool isGame(std::string_view keyPart)
{
    // Matches any part of the key, so a short fragment such as "lls" also takes in each longer key
    // that contains it.
    return containsText(GameState::gameKey(), keyPart);
}

std::string pickSound(bool isChallenge)
{
    if (isGame("com03"))
        return "PickRocketFlash";
    if (isGame("gravenna04"))
        return isChallenge ? "RevealCreditGV04" : "RevealMultiplierGV04";
    return Audio::soundMap("bonus_portal_reveal_bonus");
}

} // namespace

void PortalSounds::playOpening(float voiceDelay)
{
    if (isGame("oz00")) {
        Audio::playWithDelay("dmCantYouReadWhatTheNotice", 1);
        Audio::switchMusicKeyImmediate("bonusportalOz00");
    } else if (isGame("lls")) {
        Audio::play("RevealPortalBgLLS");
    } else {
        Audio::switchMusicKey("");
        Audio::play(Audio::soundMap("bonus_portal_bg"));
        Audio::playWithDelay(Audio::soundMap("bonus_portal_vo"), voiceDelay);
    }
    // Stands outside the chain above, so this clip is added to whatever the chain has started.
    if (isGame("com05"))
        Audio::play("PortalVOHagar");
}

void PortalSounds::playPick(bool isChallenge)
{
    if (isGame("lls")) {
        Audio::play("LWRevealBonus");
    } else if (isGame("oz00")) {
        Audio::play("ECportal_knock");
        Audio::play("summarywhoosh1");
        Audio::playWithDelay("dmwellthatsmorelikeit", 0.5f);
    } else if (isGame("oz02")) {
        Audio::play("wwportal_pick_bonus");
    } else {
        Audio::switchMusicKey("");
        if (isGame("downton01"))
            Audio::play("PortalDoorOpenFoleyDownton01");
        Audio::play(pickSound(isChallenge));
    }
}

void PortalSounds::playOtherReveal()
{
    if (isGame("lls"))
        Audio::play("RevealBonusOthersLLS");
    else if (isGame("oz00"))
        Audio::play("clickheelsparkly0");
    else
        Audio::play(Audio::soundMap("bonus_portal_reveal_others"));
}

} // namespace casino
