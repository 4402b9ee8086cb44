#pragma once

#include "media/audio/AudioChannel.h"
#include "media/audio/AudioEvent.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

namespace platform {
class SoundClip;
}

namespace casino {

class JSON;

/// One entry of the server's sound table: what a key plays, how, and what it does to other sounds.
class AudioInfo : public Counted {
public:
    using Table = OrderedMap<std::string, Shared<AudioInfo>>;

    static constexpr float defaultRange = 400;

    static void populateAll(const List<Shared<JSON>>& audioData);
    static Table testPopulateAll(const List<Shared<JSON>>& audioData);
    static void resetStaticClassData();

    /// The entry that the table lists under the key, in any case, or none.
    static Shared<AudioInfo> find(const std::string& key);
    /// Whether the table lists exactly this key, in any case.
    static bool contains(const std::string& key);
    static void forget(const std::string& key);

    /// The listed entry, else one made after the table's row for the key's family of sounds ("*click"), else none.
    static Shared<AudioInfo> findOrDerive(const std::string& key);

    /// Makes an unlisted key a piece of music, whatever its name suggests.
    static void deriveAsMusic(const std::string& key);
    /// Lets go of the entries made for unlisted keys, which are made again when next played. Listed ones stay.
    static void forgetDerived();

    explicit AudioInfo(const JSON& row);

    /// Whether the clip is loaded now. If it is not, this may start to load it.
    bool prepareClip();
    float getClipLength();
    bool canPlay() const;
    void markPlaying();

    bool hasChannelTag(const std::string& channelKey) const;
    bool hasChannelTag(const Shared<AudioChannel>& channel) const { return channelTags.contains(channel); }

    std::string keyName;
    std::string fallbackKey;
    std::string bundleKey;
    std::string clipKey;
    Shared<SoundClip> clip;
    float volume = 1;
    /// Added to the normal pitch of 1.
    float pitch = 0;
    float delay = 0;
    float noReplayWindow = 0;
    float rangeIn3d = defaultRange;
    float pan = 0;
    /// Plays after the first: 0 or infinity.
    float loops = 0;
    float beat = 0;
    float pickup = 0;
    float maximumUnduckTime = 0;
    bool isMissingData = false;
    double lastPlayedTime = 0;
    List<Shared<AudioChannel>> channelTags;
    List<AudioDuckInfo> duckChannels;
    List<AudioAbortInfo> abortChannels;
    /// The tags that the entry does not itself abort.
    List<Shared<AudioChannel>> blockingChannels;
    List<AudioEvent> audioEvents;

private:
    void readChannels(const JSON& row);
    void readEvents(const JSON& row);
    void clipLoaded(const std::string& assetPath, const Value& asset);
};

} // namespace casino
