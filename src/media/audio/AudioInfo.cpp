/*
 * Turns rows of sound data into entries, finds them by key without regard to case, loads their
 * clips and decides whether they may start. Rows fill the listed table; a key with no row can get
 * an entry derived from its family's model row, kept in a second table. A clip is loaded only on
 * demand, so prepareClip() has to succeed before canPlay() can return true. markPlaying() then
 * starts the replay window that canPlay() checks.
 */
#include "media/audio/AudioInfo.h"

#include "core/collections/Dict.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioTracking.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/sound/SoundClip.h"

#include <algorithm>
#include <limits>

namespace casino {

REGISTER_RESET(AudioInfo);

namespace {

constexpr const char* CLONED_CLIP_POSTFIX = "_clone";

/// Both are by upper-cased key. Derived entries are kept apart, so that they never pass for listed ones.
AudioInfo::Table all;
AudioInfo::Table derived;

/// "audio/gen08_sounds.swf" becomes "gen08".
std::string bundleKeyOf(std::string assetIndexKey)
{
    // Without a slash, rfind() gives npos, and adding 1 wraps it to 0, so nothing is erased. An
    // ending that isn't found likewise leaves the text whole.
    assetIndexKey.erase(0, assetIndexKey.rfind('/') + 1);
    for (const char* ending : {"_sounds", ".swf"})
        assetIndexKey = assetIndexKey.substr(0, assetIndexKey.find(ending));
    return assetIndexKey;
}

// Copies the family's model, a listed row whose key is an asterisk and the family name, so that
// volume, tags and events carry over. The clip is cleared because the copy would otherwise keep
// any that the model had loaded. An earlier derived entry for the key is replaced; without a model
// nothing is stored.
Shared<AudioInfo> derive(const std::string& key, SoundFamily family)
{
    const auto model = all.valueOr("*" + toUpper(soundFamilyName(family)));
    if (!model)
        return nullptr;

    const auto entry = makeShared<AudioInfo>(*model);
    entry->keyName = key;
    entry->clipKey = model->bundleKey + "/" + key;
    entry->clip = nullptr;
    return derived.set(toUpper(key), entry);
}

} // namespace

// clipKey is built from bundleKey, so bundleKey has to be declared first: members are initialised
// in the order of declaration. The same goes for the body, where readChannels() reads bundleKey.
AudioInfo::AudioInfo(const JSON& row)
    : keyName(row.getString("key_name"))
    , fallbackKey(row.getString("fallback_key_name"))
    , bundleKey(bundleKeyOf(row.getString("asset_index_key")))
    , clipKey(bundleKey + "/" + row.getString("file_name"))
    , volume(row.getFloat("volume", 1))
    , pitch(row.getFloat("pitch"))
    , delay(row.getFloat("delay"))
    , noReplayWindow(row.getFloat("no_replay_window"))
    , rangeIn3d(row.getFloat("range_in_3d", defaultRange))
    , pan(row.getFloat("pan"))
{
    readChannels(row);
    readEvents(row);
}

void AudioInfo::readChannels(const JSON& row)
{
    List<std::string> tags = row.getStringArray("tags");
    // Every entry ends up with the sound or the music tag, since muting works through those two.
    // The bundle decides only when the data names neither.
    if (!tags.contains(Audio::SOUND_CHANNEL_KEY) && !tags.contains(Audio::MUSIC_CHANNEL_KEY))
        tags.push_back(bundleKey == "resources_audio_music" ? Audio::MUSIC_CHANNEL_KEY : Audio::SOUND_CHANNEL_KEY);
    for (const std::string& tag : tags)
        channelTags.push_back(AudioChannel::findOrCreateChannel(tag));

    for (const Shared<JSON>& entry : row.getJsonArray("duck_tags")) {
        AudioDuckInfo& duck = duckChannels.emplace_back();
        duck.channel = AudioChannel::findOrCreateChannel(entry->getString("tag"));
        duck.volume = entry->getFloat("volume", duck.volume);
        duck.startDuration = entry->getFloat("start_duration");
        duck.endDuration = entry->getFloat("end_duration");
        duck.endOffset = entry->getFloat("end_offset");
        // The longest time after the sound's end at which a duck has fully recovered: an offset of
        // 0.5 and a duration of 1 give 1.5.
        maximumUnduckTime = std::max(maximumUnduckTime, duck.endOffset + duck.endDuration);
    }

    // A sound is blocked by holds on its own channels, except those that it aborts itself. Music
    // that aborts the music channel can thus start while another track holds that channel.
    blockingChannels = channelTags;
    for (const Shared<JSON>& entry : row.getJsonArray("abort_tags")) {
        AudioAbortInfo& abort = abortChannels.emplace_back();
        abort.channel = AudioChannel::findOrCreateChannel(entry->getString("tag"));
        abort.fadeDuration = entry->getFloat("fade_out_duration", abort.fadeDuration);
        std::erase(blockingChannels, abort.channel);
    }
}

// Three event names also set a field, yet stay in the event list. If one of them is repeated, the
// last time counts.
void AudioInfo::readEvents(const JSON& row)
{
    for (const Shared<JSON>& entry : row.getJsonArray("events")) {
        const AudioEvent event{entry->getString("key_name"), entry->getFloat("trigger_time")};
        audioEvents.push_back(event);
        if (event.message == "queue_loop")
            loops = std::numeric_limits<float>::infinity();
        else if (event.message == "beat")
            beat = event.time;
        else if (event.message == "pickup")
            pickup = event.time;
    }
}

// Adds to the table without clearing it. The first row of a key wins, and "Bell" and "BELL" are
// the same key.
void AudioInfo::populateAll(const List<Shared<JSON>>& audioData)
{
    for (const Shared<JSON>& row : audioData) {
        const auto entry = makeShared<AudioInfo>(*row);
        const std::string key = toUpper(entry->keyName);
        if (all.contains(key))
            logWarning("Duplicate AudioInfo key: " + key);
        else
            all.set(key, entry);
    }
}

// Hands the table to the caller and leaves both static tables empty, so whatever had been loaded
// before is dropped.
AudioInfo::Table AudioInfo::testPopulateAll(const List<Shared<JSON>>& audioData)
{
    all.clear();
    derived.clear();
    populateAll(audioData);
    return std::exchange(all, {});
}

void AudioInfo::resetStaticClassData()
{
    all.clear();
    derived.clear();
    // The default music key is cleared too, as it would otherwise outlast the entries it refers
    // to.
    Audio::switchMusicKey({});
}

// Falls back to the cloned name, so "bell" also finds "BELL_CLONE" when there is no "BELL".
Shared<AudioInfo> AudioInfo::find(const std::string& key)
{
    const auto entry = all.valueOr(toUpper(key));
    return entry ? entry : all.valueOr(toUpper(key + CLONED_CLIP_POSTFIX));
}

// Stricter than find(): neither a cloned name nor a derived entry counts.
bool AudioInfo::contains(const std::string& key)
{
    return all.contains(toUpper(key));
}

void AudioInfo::forget(const std::string& key)
{
    all.remove(toUpper(key));
}

// A listed entry comes before a derived one. A derived entry is kept and returned again, so its
// clip and last play time survive between calls. An empty key gives null and never derives.
Shared<AudioInfo> AudioInfo::findOrDerive(const std::string& key)
{
    if (const auto listed = find(key); listed || key.empty())
        return listed;
    const auto known = derived.valueOr(toUpper(key));
    return known ? known : derive(key, soundFamilyOf(key));
}

// For a key that is used as music though its derived entry lacks the music tag: the entry is
// derived again from a music family. Listed keys are left as the data has them. Whoever holds the
// old entry keeps that one.
void AudioInfo::deriveAsMusic(const std::string& key)
{
    const auto entry = find(key) ? nullptr : findOrDerive(key);
    if (entry && !entry->hasChannelTag(Audio::MUSIC_CHANNEL_KEY))
        derive(key, containsText(toLower(key), "idle") ? SoundFamily::CalmMusic : SoundFamily::Music);
}

void AudioInfo::forgetDerived()
{
    derived.clear();
}

// True only when the clip is there on return. If the load finishes later, this call gives false
// and a later one succeeds.
bool AudioInfo::prepareClip()
{
    if (clip)
        return true;
    if (isMissingData) {
        trackAudioError(this, "Prepare Clip : isMissingData = true");
        return false;
    }

    const std::string path = "Sounds/" + clipKey;
    clip = SkuResources::loadSkuSpecificResourceWAV(path);
    if (clip)
        return true;
    // An unavailable bundle doesn't set isMissingData, so the next call tries again.
    if (!AssetBundleManager::isAvailable(path)) {
        trackAudioError(this, "Prepare Clip : AssetBundleManager.isAvailable false " + path);
        return false;
    }

    AssetBundleManager::load(path,
        {this, [this](const std::string& assetPath, const Value& asset, const auto&) { clipLoaded(assetPath, asset); }},
        {this, [this](const std::string& assetPath, const auto&) { clipLoaded(assetPath, {}); }});
    return static_cast<bool>(clip);
}

// Serves both outcomes of the load; a failure passes an empty value. It sets isMissingData, after
// which prepareClip() stops asking for the clip.
void AudioInfo::clipLoaded(const std::string& assetPath, const Value& asset)
{
    clip = asset.valueOr(Shared<SoundClip>());
    if (clip)
        return;
    isMissingData = true;
    logWarning("Unable to retrieve data for audio: " + assetPath);
    trackAudioError(this, "Prepare Clip : Load Fail " + assetPath);
}

// Zero can also mean that the clip is still loading, so it is no proof of an empty sound.
float AudioInfo::getClipLength()
{
    if (prepareClip())
        return clip->length();
    logWarning("AudioInfo.getClipLength() - Couldn't load the audio clip!  Returning zero length!");
    return 0;
}

bool AudioInfo::canPlay() const
{
    if (isMissingData || !clip)
        return false;
    // With a window of 0.5 and a last play at 10, the sound is refused up to and including 10.5. A
    // window of 0 still refuses a second play at the very same time.
    if (Time::preciseRealTime() - lastPlayedTime <= noReplayWindow || AudioChannel::getIsAborted(blockingChannels))
        return false;
    if (Audio::muteMusic() && hasChannelTag(Audio::MUSIC_CHANNEL_KEY))
        return false;
    // An entry with both the music and the sound tag is refused when either is muted.
    return !(Audio::muteSound() && hasChannelTag(Audio::SOUND_CHANNEL_KEY));
}

void AudioInfo::markPlaying()
{
    lastPlayedTime = Time::preciseRealTime();
}

bool AudioInfo::hasChannelTag(const std::string& channelKey) const
{
    // Tags are compared as channels, so the key is first turned into its one channel, which is
    // created if need be.
    return hasChannelTag(AudioChannel::findOrCreateChannel(channelKey));
}

namespace {

void readAudio(const Shared<JSON>& data)
{
    AudioInfo::populateAll(data->getJsonArray("audio"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("AudioInfo", readAudio, "SlotGameData");

} // namespace casino
