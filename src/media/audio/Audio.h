#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Vector.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class SoundListener;
}

namespace casino {

class AudioInfo;
class PlayingAudio;
struct AudioAbortInfo;
struct AudioEvent;

enum class PlaySoundStatus { SHOULD_PLAY, SHOULD_QUEUE, SHOULD_SKIP };

/// Plays every sound and all music of the app, by key, on a fixed pool of players.
///
/// A play that is refused or delayed gives no player. An empty key stands for no sound, and is never a mistake.
class Audio : public RuxoCoroutineBehaviour {
public:
    /// None means the game being played.
    using GameKey = std::optional<std::string>;
    using SoundMap = OrderedMap<std::string, std::string>;

    static constexpr int SOURCE_POOL_SIZE = 42;
    static constexpr const char* SOUND_CHANNEL_KEY = "type_sound";
    static constexpr const char* MUSIC_CHANNEL_KEY = "type_music";
    static constexpr const char* VO_CHANNEL_KEY = "type_vo";
    static constexpr const char* SKIP_IF_VO_TAG = "skip_if_vo";
    static constexpr const char* WAIT_FOR_VO_TAG = "wait_for_vo";
    static constexpr float DEFAULT_MUSIC_FADEOUT = 2;
    static constexpr float NO_FADEOUT_OVERRIDE = -1;

    static void describe(Description<Audio>& type);

    static Held<Audio> instance();
    static Ref<Transform> sourceRoot();

    // Sounds. A negative `loops` plays once; any other is added to the sound's own loops.

    static Ref<PlayingAudio> play(const std::string& key, float relativeVolume = 1, float relativePitch = 0,
        float relativeDelay = 0, float loops = 0);
    static Ref<PlayingAudio> play(const std::string& key, Vec3 position, float relativeVolume = 1,
        float relativePitch = 0, float relativeDelay = 0, float loops = 0);
    static Ref<PlayingAudio> play(const Shared<AudioInfo>& audioInfo, float relativeVolume = 1, float relativePitch = 0,
        float relativeDelay = 0, float loops = 0);
    static Ref<PlayingAudio> play(const Shared<AudioInfo>& audioInfo, Vec3 position, float relativeVolume = 1,
        float relativePitch = 0, float relativeDelay = 0, float loops = 0);
    static Ref<PlayingAudio> playWithDelay(const std::string& key, float delay);

    static void stopSound(const Ref<PlayingAudio>& sound, float fadeout = 0, float delay = 0);
    static void stopAll(float fadeout = 0);
    /// Cancels every delayed play that is still waiting.
    static void removeDelays();

    /// Unlike play(), these three match keys by case.
    static bool isPlaying(const std::string& soundKey);
    static Ref<PlayingAudio> findPlayingAudio(const std::string& key);
    static bool isSoundInRelativeDelayList(const std::string& soundKey);

    /// The entry that a play of the key would start now, without advancing any playlist; none where the play would
    /// find no sound, or refuse or delay it. Only a pool whose every player is busy is not foreseen.
    static Shared<AudioInfo> peekPlayable(const std::string& key);
    static float getAudioClipLength(const std::string& key);
    static bool doesAudioClipHaveChannelTag(const std::string& key, const std::string& channelTag);
    static bool isAudioPlayingByChannel(const std::string& channelName);
    static PlaySoundStatus checkIfShouldPlayOrSkipOrQueue(const Shared<AudioInfo>& audioInfo);

    static bool muteMusic();
    static void setMuteMusic(bool mute);
    static bool muteSound();
    static void setMuteSound(bool mute);
    static bool wouldSoundKeyBeMuted(const std::string& soundKey);

    // Music. The default key starts by itself whenever no music plays.

    static void playMusic(const std::string& audioKey, float previousFadeout = DEFAULT_MUSIC_FADEOUT,
        float nextDelay = 0, bool shouldLoop = false);
    static void stopMusic(float fadeout = DEFAULT_MUSIC_FADEOUT);
    /// Sets the default key, and lets the present track finish.
    static void switchMusicKey(const std::string& audioKey, float fadeout = NO_FADEOUT_OVERRIDE);
    static void switchMusicKeyImmediate(const std::string& audioKey, float fadeout = DEFAULT_MUSIC_FADEOUT);
    static Ref<PlayingAudio> currentMusicPlayer();
    static std::string defaultMusicKey();

    static void resetCollection(const std::string& key);
    static void setCollectionCycling(const std::string& key, bool shouldCycle);
    /// Empty when the key is no playlist.
    static List<std::string> getAllSoundNamesInCollection(const std::string& soundKey);

    static float getBeat(const std::string& key);
    /// The first time after the minimum that falls on a beat of the sound, or 0 when there is no such sound.
    static float getBeatDelay(const std::string& key, float minDelayInSeconds);
    static float getBeatDelay(const Shared<AudioInfo>& audioInfo, float minDelayInSeconds);

    // Generic keys, which each game maps to sounds of its own.

    /// The game's key for a generic one; empty when it has none.
    static std::string soundMap(const std::string& soundKey, const GameKey& gameKey = {});
    static std::string defaultSoundFormat(const std::string& soundKey, const GameKey& gameKey = {});
    /// Null for a game without data. Never store the result.
    static const SoundMap* getSoundMap(const GameKey& gameKey = {});
    static bool canSoundBeMapped(const std::string& soundKey, const GameKey& gameKey = {});
    static bool isKeyInSoundMap(const std::string& soundKey, const GameKey& gameKey = {});
    static std::string tryConvertSoundKeyToMappedValue(const std::string& soundKey);
    static Ref<PlayingAudio> tryToPlaySoundMap(const std::string& soundKey, float relativeVolume = 1);
    static Ref<PlayingAudio> tryToPlaySoundMapWithDelay(const std::string& soundKey, float delay);
    static Ref<PlayingAudio> playSoundMapOrSoundKey(const std::string& soundKey);
    static Ref<PlayingAudio> playSoundMapOrSoundKeyWithDelay(const std::string& soundKey, float delay);

    static Vec3 listenerPosition();
    static void soundLog(const std::string& text);

    /// The players in use, in pool order.
    static List<Ref<PlayingAudio>> playersInUse();
    static bool ownsPlayer(const PlayingAudio& player);

    /// For the end of the app. A game reset leaves the players and the mute settings as they are.
    static void forgetState();

    /// Delayed plays that began under an earlier value are cancelled.
    int globalTimerID = 0;
    /// Kept here for the reel games, which pick the first spin's sound by it.
    bool firstSpin = true;

protected:
    void onCreate() override;
    void lateUpdate() override;

private:
    /// What is there before the component is, and outlasts it.
    struct State {
        Held<Audio> instance;
        List<Ref<PlayingAudio>> poolPlaying = List<Ref<PlayingAudio>>(SOURCE_POOL_SIZE);
        int playingAudioIndex = 0;
        List<std::string> queuedVOKeys;
        List<std::string> relativeDelayVOKeys;
        Ref<SoundListener> listenerInstance;
        // Muted until the stored settings have been read.
        bool muteMusic = true;
        bool muteSound = true;
        Ref<PlayingAudio> currentMusicPlayer;
        std::string defaultMusicKey;
        float musicSwitchFadeoutOverride = NO_FADEOUT_OVERRIDE;
    };

    /// The entry that a play of the key would get, without advancing any playlist.
    static Shared<AudioInfo> peekAudioInfo(const std::string& key);
    /// A free player, if the sound may start now.
    static Ref<PlayingAudio> admit(const Shared<AudioInfo>& audioInfo);
    static Ref<PlayingAudio> findAvailablePlayingAudio();
    static const Ref<PlayingAudio>& playerInSlot(int slot);
    static void abortOthers(const Ref<PlayingAudio>& newPlayer, const AudioAbortInfo& abort);
    static void checkVOQueue(const AudioEvent& audioEvent, Ref<PlayingAudio> playingAudio);
    static void musicEndCallback(const AudioEvent& audioEvent, Ref<PlayingAudio> playingAudio);
    static void startDefaultMusic();

    Routine playAfterDelay(Shared<AudioInfo> audioInfo, Vec3 position, float relativeVolume, float relativePitch,
        float relativeDelay, float loops);

    static State state;

    Ref<SceneObject> audioSourceTemplate;
    bool optionalLogs = false;
};

} // namespace casino
