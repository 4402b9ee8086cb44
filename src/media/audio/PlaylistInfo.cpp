/*
 * Keeps the table of playlists and deals out their tracks one by one. populateAll fills the table
 * from data rows through add, and find looks up the same upper-cased keys. A playlist's position,
 * nextTrackIndex, runs over randomPool when it shuffles and over tracks when it does not. find
 * gives out the shared playlist itself, so everyone who asks for a key moves the same position.
 */
#include "media/audio/PlaylistInfo.h"

#include "core/collections/CommonDataStructures.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "media/audio/AudioInfo.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"

namespace casino {

REGISTER_RESET(PlaylistInfo);

namespace {

/// By upper-cased key.
PlaylistInfo::Table all;

} // namespace

PlaylistInfo::PlaylistInfo(std::string keyName, List<std::string> tracks, bool randomStartTrack, bool shuffleTracks)
    : keyName(std::move(keyName))
    , randomStartTrack(randomStartTrack)
    , shuffleTracks(shuffleTracks)
    , tracks(std::move(tracks))
{
    // Must wait for the members, since it draws the index and the shuffled pool from tracks.
    reset();
}

void PlaylistInfo::add(const std::string& keyName, List<std::string> tracks, bool randomStartTrack, bool shuffleTracks)
{
    const std::string key = toUpper(keyName);
    // The first playlist keeps the key: after "Menu", a later "MENU" is only warned about.
    if (all.contains(key))
        logWarning("Duplicate PlaylistInfo key: " + key);
    else
        all.set(key, makeShared<PlaylistInfo>(keyName, std::move(tracks), randomStartTrack, shuffleTracks));
}

void PlaylistInfo::populateAll(const List<Shared<JSON>>& audioListData)
{
    for (const Shared<JSON>& row : audioListData) {
        // Rows without tracks are left out, so playlists read from data have something to play.
        const List<std::string> tracks = row->getStringArray("tracks");
        if (!tracks.empty())
            add(row->getString("key_name"), tracks, row->getBool("random_start_track", true),
                row->getBool("shuffle", true));
    }
}

PlaylistInfo::Table PlaylistInfo::testPopulateAll(
    const List<Shared<JSON>>& audioData, const List<Shared<JSON>>& audioListData)
{
    AudioInfo::testPopulateAll(audioData);
    all.clear();
    populateAll(audioListData);
    // Hands the table over and leaves it empty, so that test rows do not linger for find.
    return std::exchange(all, {});
}

void PlaylistInfo::resetStaticClassData()
{
    all.clear();
}

Shared<PlaylistInfo> PlaylistInfo::find(const std::string& key)
{
    return all.valueOr(toUpper(key));
}

void PlaylistInfo::reset()
{
    // A random start also applies to the shuffled pool: with 5 tracks and index 3, the first pass
    // gives two tracks before a new order is drawn.
    nextTrackIndex = randomStartTrack ? Random::range(0, tracks.count()) : 0;
    if (shuffleTracks)
        randomPool = getRandomizedListCopy();
}

List<std::string> PlaylistInfo::getRandomizedListCopy() const
{
    // Shuffles a copy, since tracks must keep its order for getListCopy and later shuffles.
    List<std::string> copy = tracks;
    CommonDataStructures::shuffleList(copy);
    return copy;
}

std::string PlaylistInfo::nextTrackOrWarn(const char* shuffledWarning, const char* orderedWarning) const
{
    const List<std::string>& active = shuffleTracks ? randomPool : tracks;
    if (active.hasIndex(nextTrackIndex))
        return active[nextTrackIndex];
    logWarning(shuffleTracks ? shuffledWarning : orderedWarning);
    return {};
}

std::string PlaylistInfo::peekNextTrack() const
{
    return nextTrackOrWarn(
        "PlayLlistInfo.peekNextTrack() - nextTrackIndex was outside the bounds of the randomPool list!",
        "PlaylistInfo.peekNextTrack() - nextTrackIndex was outside the bounds of the tracks list!");
}

std::string PlaylistInfo::getNextTrack()
{
    // Taken before the index moves, since the pool it comes from may be replaced below.
    std::string track =
        nextTrackOrWarn("PlayLlistInfo.getNextTrack() - nextTrackIndex was outside the bounds of the randomPool list!",
            "PlaylistInfo.getNextTrack() - nextTrackIndex was outside the bounds of the tracks list!");
    // The index moves on even without cycling, which leaves it past the end, so later calls warn
    // and give an empty key. With cycling and 3 tracks, index 3 goes back to 0.
    if (++nextTrackIndex >= tracks.count() && shouldCycleTracks) {
        nextTrackIndex = 0;
        if (shuffleTracks)
            randomPool = getRandomizedListCopy();
    }
    return track;
}

void PlaylistInfo::skipTrack()
{
    // Wraps within the present order and draws no new one: with 3 tracks, 2 goes to 0. The
    // remainder needs at least one track.
    nextTrackIndex = (nextTrackIndex + 1) % tracks.count();
}

namespace {

void readPlaylists(const Shared<JSON>& data)
{
    PlaylistInfo::populateAll(data->getJsonArray("audio_lists"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("PlaylistInfo", readPlaylists, "AudioInfo");

} // namespace casino
