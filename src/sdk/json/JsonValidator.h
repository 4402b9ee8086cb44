#pragma once

#include "sdk/json/JsonWriter.h"

namespace sdk {

/// Copies serialized JSON into a writer while checking it. The text continues the writer's own open groups.
class JsonValidator {
public:
    JsonValidator(JsonWriter& writer, std::string_view json)
        : writer(writer)
        , json(json)
    {
    }

    /// Throws an ArgumentException at the first mistake. What came before it stays written.
    void ValidateAndWriteString();

private:
    using GroupType = JsonWriter::GroupType;

    void copyToken();
    void copyOpener(GroupType group);
    void copyCloser(GroupType group);
    void copyComma();
    void copyColon();
    void copyNumber();
    void copyString();
    void copyEscape();
    void copyLiteral();

    char current() const { return json[index]; }
    bool atEnd() const { return index >= json.size(); }
    bool isAfterValue() const;
    void copy();

    /// Fills the format with the items and then the whole text.
    template <typename... Items>
    [[noreturn]] void fail(std::string_view format, const Items&... items) const;

    JsonWriter& writer;
    std::string_view json;
    size_t index = 0;
    char previous = ' ';
};

} // namespace sdk
