#pragma once

#include "sdk/json/IJsonWriter.h"

#include <vector>

namespace sdk {

/// Writes JSON into a text of its own, and checks that groups close in order and that members have keys.
class JsonWriter : public IJsonWriter {
public:
    explicit JsonWriter(bool prettyPrint = false)
        : PrettyPrint(prettyPrint)
    {
    }

    using IJsonWriter::Write;
    void WriteNull() override;
    void Write(bool value) override;
    void Write(int64_t value) override;
    void Write(float value) override;
    void Write(double value) override;
    void Write(std::string_view text) override;
    void WriteSerialized(std::string_view json, bool validate = true) override;
    void ArrayBegin() override;
    void ArrayEnd() override;
    void ObjectBegin() override;
    void ObjectEnd() override;
    void ObjectKey(std::string_view key) override;

    /// What has been written so far, also while groups are open.
    const std::string& ToString() const { return output; }

    bool PrettyPrint;
    std::string TabString = "\t";

private:
    friend class JsonValidator;

    enum class GroupType { Array, Object };

    void writeToken(std::string_view token);
    void WriteStringEscaped(std::string_view text);
    void BeforeValue();
    void AfterValue();
    void BeginSequence(GroupType group);
    void EndSequence(GroupType group);
    void openGroup(GroupType group);
    void closeGroup(GroupType group);
    std::optional<GroupType> popGroup();
    void EmitNewline();

    std::string output;
    std::vector<GroupType> groups;
    bool comma = false;
    bool objectKeyWritten = false;
};

} // namespace sdk
