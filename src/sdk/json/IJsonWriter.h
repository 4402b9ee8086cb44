#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// Writes JSON token by token, for callers that know the shape of what they write.
class IJsonWriter {
public:
    virtual ~IJsonWriter() = default;

    virtual void WriteNull() = 0;
    virtual void Write(bool value) = 0;
    virtual void Write(int64_t value) = 0;
    virtual void Write(float value) = 0;
    virtual void Write(double value) = 0;
    virtual void Write(std::string_view text) = 0;

    /// Splices in JSON text: a value, or members of the open object.
    virtual void WriteSerialized(std::string_view json, bool validate = true) = 0;

    virtual void ArrayBegin() = 0;
    virtual void ArrayEnd() = 0;
    virtual void ObjectBegin() = 0;
    virtual void ObjectEnd() = 0;
    virtual void ObjectKey(std::string_view key) = 0;

    void Write(int value) { Write(static_cast<int64_t>(value)); }
    void Write(const char* text) { text ? Write(std::string_view(text)) : WriteNull(); }

    template <typename T>
    void Write(const std::optional<T>& value)
    {
        value ? Write(*value) : WriteNull();
    }

    template <typename T>
    void Put(std::string_view key, const T& value)
    {
        ObjectKey(key);
        Write(value);
    }

    void PutNull(std::string_view key)
    {
        ObjectKey(key);
        WriteNull();
    }

    void PutSerialized(std::string_view key, std::string_view json)
    {
        ObjectKey(key);
        WriteSerialized(json);
    }
};

} // namespace sdk
