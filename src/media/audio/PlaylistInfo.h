#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// A key that stands for several sounds, which it plays in turn or shuffled.
class PlaylistInfo {
public:
    using Table = OrderedMap<std::string, Shared<PlaylistInfo>>;

    static void populateAll(const List<Shared<JSON>>& audioListData);
    static Table testPopulateAll(const List<Shared<JSON>>& audioData, const List<Shared<JSON>>& audioListData);
    static void resetStaticClassData();

    /// Registers a new playlist, unless its key is taken.
    static void add(const std::string& keyName, List<std::string> tracks, bool randomStartTrack, bool shuffleTracks);
    /// By key in any case, or none.
    static Shared<PlaylistInfo> find(const std::string& key);

    PlaylistInfo(std::string keyName, List<std::string> tracks, bool randomStartTrack, bool shuffleTracks);

    /// These give an empty key once a playlist that does not cycle has run out.
    std::string getNextTrack();
    std::string peekNextTrack() const;

    void skipTrack();
    void reset();
    List<std::string> getListCopy() const { return tracks; }
    List<std::string> getRandomizedListCopy() const;

    const std::string keyName;
    const bool randomStartTrack;
    const bool shuffleTracks;
    bool shouldCycleTracks = true;

private:
    std::string nextTrackOrWarn(const char* shuffledWarning, const char* orderedWarning) const;

    List<std::string> tracks;
    List<std::string> randomPool;
    int nextTrackIndex = 0;
};

} // namespace casino
