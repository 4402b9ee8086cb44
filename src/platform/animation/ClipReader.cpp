/*
 * Turns the template description of a clip into an `AnimationClip`, failing on unknown fields and
 * on times outside the clip. `readClip` settles the length first, because key times are divided by
 * it and events are checked against it. Each described track is then split into one `Track` per
 * channel, with its values reduced to single numbers. A clip described without tracks gets the
 * fallback movement for its name.
 */
#include "platform/animation/ClipReader.h"

#include "platform/animation/FallbackTracks.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

/// What a track's name can end in. A property of several channels takes a vector or a colour.
struct Property {
    std::string_view name;
    Channel first;
    int channels;
};

// Further channels are reached by counting on from the first: "scale" covers `ScaleX` and the one
// after it. The order of `Channel` must therefore keep such channels side by side.
constexpr Property properties[] = {
    {"position", Channel::X, 2},
    {"x", Channel::X, 1},
    {"y", Channel::Y, 1},
    {"z", Channel::Z, 1},
    {"offset", Channel::OffsetX, 2},
    {"offsetX", Channel::OffsetX, 1},
    {"offsetY", Channel::OffsetY, 1},
    {"offsetZ", Channel::OffsetZ, 1},
    {"scale", Channel::ScaleX, 2},
    {"scaleX", Channel::ScaleX, 1},
    {"scaleY", Channel::ScaleY, 1},
    {"rotation", Channel::RotationZ, 1},
    {"rotationX", Channel::RotationX, 1},
    {"rotationY", Channel::RotationY, 1},
    {"color", Channel::Red, 3},
    {"alpha", Channel::Alpha, 1},
    {"active", Channel::Active, 1},
};

struct Key {
    // A fraction of the clip from 0 to 1, not seconds.
    float at;
    FieldSource value;
};

// Gives back the value passed in when the field is absent, so callers pass their default.
template <typename T>
T read(const FieldSource& source, std::string_view key, T value)
{
    if (source.has(key))
        FieldType<T>::read(value, source[key]);
    return value;
}

// Makes a misspelt field an error instead of a setting that is silently ignored.
void allowOnly(const FieldSource& source, const List<std::string_view>& known)
{
    for (const std::string& key : source.keys()) {
        if (!known.contains(key))
            source.fail("unknown field \"" + key + "\"");
    }
}

// The index must be below the property's channel count, since the colour array is read without a
// check.
float componentOf(const FieldSource& value, const Property& property, int index)
{
    if (property.first == Channel::Active)
        return value.asBool() ? 1 : 0;
    if (property.first == Channel::Red) {
        const Color color = value.asColor();
        return std::array{color.r, color.g, color.b}[index];
    }
    if (property.channels == 1)
        return static_cast<float>(value.asNumber());
    const Vec4 vector = value.asVector(2);
    return index == 0 ? vector.x : vector.y;
}

/// Values by their time in seconds, an array of evenly spaced values, or one value for the whole clip.
List<Key> readKeys(const FieldSource& track, float length)
{
    List<Key> keys;
    if (track.isObject()) {
        for (const std::string& time : track.keys()) {
            if (time == "ease")
                continue;
            const std::optional<float> seconds = tryParseFloat(time);
            // In a clip of 2 seconds, the key "0.5" is stored at 0.25.
            if (!seconds || *seconds < 0 || *seconds > length)
                track.fail("\"" + time + "\" is not a time within the clip");
            keys.push_back({*seconds / length, track[time]});
        }
    } else if (track.isArray()) {
        const List<FieldSource> values = track.items();
        // Three values land at 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for a
        // lone value, which lands at 0.
        for (int i = 0; i < values.count(); ++i)
            keys.push_back({static_cast<float>(i) / static_cast<float>(std::max(values.count() - 1, 1)), values[i]});
    } else {
        keys.push_back({0, track});
    }

    // Reached by an empty array or object, and by an object that holds nothing but "ease".
    if (keys.empty())
        track.fail("a track needs a value");
    // Fields come in the order of the object, not of time. The stable sort keeps keys of equal
    // time as they were written.
    std::ranges::stable_sort(keys, {}, &Key::at);
    return keys;
}

/// A track's name is its property, after a path and a dot if it is a child's: "Lid/Glow.alpha".
void readTrack(AnimationClip& clip, const std::string& name, const FieldSource& source, Ease ease)
{
    // The last dot divides the name, so a path may have dots of its own: "a.b.alpha" is `alpha` on
    // "a.b".
    const size_t dot = name.rfind('.');
    const std::string path = dot == std::string::npos ? "" : name.substr(0, dot);
    const std::string propertyName = dot == std::string::npos ? name : name.substr(dot + 1);
    const auto property = std::ranges::find(properties, propertyName, &Property::name);
    if (property == std::end(properties))
        source.fail("\"" + propertyName + "\" cannot be animated");

    const List<Key> keys = readKeys(source, clip.length);
    // A "position" key of [3, 4] gives one track the value 3 and the next the value 4, both at the
    // same moment. Only the object form can carry its own ease; the other forms use the clip's.
    for (int index = 0; index < property->channels; ++index) {
        Track track{
            .path = path,
            .channel = static_cast<Channel>(static_cast<int>(property->first) + index),
            .ease = source.isObject() ? read(source, "ease", ease) : ease,
        };
        for (const Key& key : keys)
            track.keys.push_back({key.at, componentOf(key.value, *property, index)});
        clip.tracks.push_back(std::move(track));
    }
}

/// A method's name alone is called at the end.
AnimationEvent readEvent(const FieldSource& source, float length)
{
    if (source.isString())
        return {length, source.asString()};

    allowOnly(source, {"at", "call", "with"});
    const float time = read(source, "at", length);
    if (time < 0 || time > length)
        source.fail("the event is not within the clip");
    return {time, source["call"].asString(), read(source, "with", Value())};
}

WrapMode readWrapMode(const FieldSource& source)
{
    // When several are set, ping-pong wins over loop, and loop over hold.
    if (read(source, "pingPong", false))
        return WrapMode::PingPong;
    if (read(source, "loop", false))
        return WrapMode::Loop;
    return read(source, "hold", false) ? WrapMode::Hold : WrapMode::Once;
}

} // namespace

AnimationClip readClip(const std::string& name, const FieldSource& description)
{
    allowOnly(
        description, {"length", "loop", "pingPong", "hold", "next", "trigger", "layer", "ease", "tracks", "events"});

    AnimationClip clip{.name = name, .wrapMode = readWrapMode(description)};
    clip.length = read(description, "length", clip.length);
    clip.next = read(description, "next", clip.next);
    clip.trigger = read(description, "trigger", clip.trigger);
    clip.layer = read(description, "layer", clip.layer);
    if (clip.length <= 0)
        description.fail("a clip's length must be above 0");

    // An empty "tracks" object gives a clip that moves nothing, unlike leaving the field out.
    if (description.has("tracks")) {
        const FieldSource tracks = description["tracks"];
        for (const std::string& trackName : tracks.keys())
            readTrack(clip, trackName, tracks[trackName], read(description, "ease", Track().ease));
    } else {
        clip.tracks = fallbackTracksFor(name);
    }

    if (description.has("events")) {
        for (const FieldSource& event : description["events"].items())
            clip.events.push_back(readEvent(event, clip.length));
        // `ClipState::advance` hands events out in list order, so they must be sorted; those at
        // the same time keep their written order.
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    }
    return clip;
}

} // namespace platform
