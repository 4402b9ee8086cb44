/*
 * Translates generic sound keys into the sounds of one game, by default the one being played. Two
 * sources are asked in turn: a listed sound or playlist whose name joins the key and the game,
 * then the game's sound map with its patterns. The functions that play a key build on this, and
 * differ in whether an unmapped key is played as it stands or not at all.
 */
#include "core/data/PlayingState.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/GameSounds.h"
#include "media/audio/PlaylistInfo.h"
#include "platform/base/Strings.h"

namespace casino {

namespace {

std::string currentGamePath()
{
    const std::string gameKey = PlayingState::gameKey();
    return gameKey.empty() ? std::string() : GameSounds::gameKeyPath(gameKey);
}

/// A map's own entry for the key, else that of the longest pattern that fits, such as "symbol_*".
/// The value "*" stands for the key itself.
std::optional<std::string> lookUp(const Audio::SoundMap* soundMap, const std::string& soundKey)
{
    if (!soundMap || soundKey.empty())
        return std::nullopt;

    const std::string* value = soundMap->find(soundKey);
    // The length starts one too high because it is lowered before use. For "symbol_7" the patterns
    // tried are "symbol_7*", "symbol_*", "symbol*" and so on down to "*", so the most specific one
    // wins.
    for (size_t length = soundKey.size() + 1; !value && length-- > 0;)
        value = soundMap->find(soundKey.substr(0, length) + '*');
    if (!value)
        return std::nullopt;
    return *value == "*" ? soundKey : *value;
}

} // namespace

std::string Audio::defaultSoundFormat(const std::string& soundKey, const GameKey& gameKey)
{
    const std::string game = gameKey ? *gameKey : currentGamePath();
    if (game.empty())
        return {};

    // "ReelStop" and the game "oceanGold" make "ReelStopOceanGold"; only the first letter of the
    // game is changed.
    const std::string candidate =
        CommonText::snakeCaseToPascalCase(soundKey) + toUpper(game.substr(0, 1)) + game.substr(1);
    // Only listed sounds count. findOrDerive could make an entry for a name that was merely put
    // together here, and the sound map would then be passed over.
    return PlaylistInfo::find(candidate) || AudioInfo::find(candidate) ? candidate : std::string();
}

const Audio::SoundMap* Audio::getSoundMap(const GameKey& gameKey)
{
    const std::string game = gameKey ? *gameKey : PlayingState::gameKey();
    return game.empty() ? nullptr : GameSounds::soundMap(game);
}

std::string Audio::soundMap(const std::string& soundKey, const GameKey& gameKey)
{
    if (std::string named = defaultSoundFormat(soundKey, gameKey); !named.empty())
        return named;
    // An entry with an empty value also returns here, as an empty key and without the log line.
    if (const auto mapped = lookUp(getSoundMap(gameKey), soundKey))
        return *mapped;

    const std::string game = gameKey ? *gameKey : PlayingState::gameKey();
    soundLog("Could not SoundMap Key: \"" + soundKey + "\" for game: \"" + (game.empty() ? "null" : game) + "\"");
    return {};
}

bool Audio::canSoundBeMapped(const std::string& soundKey, const GameKey& gameKey)
{
    // An entry with an empty value counts as unmapped here, whereas isKeyInSoundMap counts it as
    // present.
    return !defaultSoundFormat(soundKey, gameKey).empty()
        || !lookUp(getSoundMap(gameKey), soundKey).value_or("").empty();
}

bool Audio::isKeyInSoundMap(const std::string& soundKey, const GameKey& gameKey)
{
    return !defaultSoundFormat(soundKey, gameKey).empty() || lookUp(getSoundMap(gameKey), soundKey).has_value();
}

std::string Audio::tryConvertSoundKeyToMappedValue(const std::string& soundKey)
{
    // A key that is already a game's own usually has no mapping and passes through unchanged, so
    // callers may hand in either kind.
    return canSoundBeMapped(soundKey) ? soundMap(soundKey) : soundKey;
}

Ref<PlayingAudio> Audio::tryToPlaySoundMap(const std::string& soundKey, float relativeVolume)
{
    // Null covers both an unmapped key and a sound that play refused.
    return canSoundBeMapped(soundKey) ? play(soundMap(soundKey), relativeVolume) : nullptr;
}

Ref<PlayingAudio> Audio::tryToPlaySoundMapWithDelay(const std::string& soundKey, float delay)
{
    return canSoundBeMapped(soundKey) ? playWithDelay(soundMap(soundKey), delay) : nullptr;
}

Ref<PlayingAudio> Audio::playSoundMapOrSoundKey(const std::string& soundKey)
{
    return play(tryConvertSoundKeyToMappedValue(soundKey));
}

Ref<PlayingAudio> Audio::playSoundMapOrSoundKeyWithDelay(const std::string& soundKey, float delay)
{
    // With a positive delay this gives null even if the sound plays later.
    return playWithDelay(tryConvertSoundKeyToMappedValue(soundKey), delay);
}

} // namespace casino
