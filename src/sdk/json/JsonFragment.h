#pragma once

#include "sdk/json/JsonWriter.h"

namespace sdk {

/// A compact piece of JSON, built up by calls, that can be compared or spliced into another.
class JsonFragment : public JsonWriter {
public:
    JsonFragment() = default;

    /// Throws an ArgumentException when the text is malformed.
    explicit JsonFragment(std::string_view json) { WriteSerialized(json); }

    using JsonWriter::Put;
    using JsonWriter::Write;

    void Write(const JsonFragment& json) { WriteSerialized(std::string(json.ToString()), false); }

    void Put(std::string_view key, const JsonFragment& json)
    {
        ObjectKey(key);
        Write(json);
    }

    void WriteTo(std::string& text) const { text += ToString(); }
    bool operator==(const JsonFragment& other) const { return ToString() == other.ToString(); }
};

} // namespace sdk
