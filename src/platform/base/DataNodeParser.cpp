#include "platform/base/DataNode.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace platform {

namespace {

constexpr int maxDepth = 128;
/// From this size on, an object's keys are checked for repeats through a hash table.
constexpr int largeObjectSize = 32;

/// Reads JSON text. Content is written by hand, so every mistake is reported with its line and column.
class Parser {
public:
    explicit Parser(std::string_view text)
        : start(text.data())
        , next(text.data())
        , end(text.data() + text.size())
    {
    }

    DataNode readDocument()
    {
        DataNode root = readValue(0);
        skipSpace();
        if (next != end)
            fail("unexpected text after the value");
        return root;
    }

private:
    DataNode readValue(int depth)
    {
        if (depth > maxDepth)
            fail("nested too deeply");
        if (take('{'))
            return readObject(depth);
        if (take('['))
            return readArray(depth);
        if (take('"'))
            return readString();
        if (takeWord("true"))
            return true;
        if (takeWord("false"))
            return false;
        if (takeWord("null"))
            return {};
        return readNumber();
    }

    DataNode readObject(int depth)
    {
        DataNode object = DataNode::object();
        if (take('}'))
            return object;
        do {
            expect('"', "expected a key");
            std::string key = readString();
            expect(':', "expected ':'");
            if (object.size() < largeObjectSize)
                object[key] = readValue(depth + 1);
            else
                object.members().emplace_back(std::move(key), readValue(depth + 1));
        } while (take(','));
        expect('}', "expected ',' or '}'");
        if (object.size() > largeObjectSize)
            foldRepeatedKeys(object.members());
        return object;
    }

    static void foldRepeatedKeys(DataNode::Members& members)
    {
        std::unordered_map<std::string_view, DataNode*> seen;
        for (auto member = members.begin(); member != members.end();) {
            const auto [first, isNew] = seen.emplace(member->first, &member->second);
            if (!isNew)
                *first->second = std::move(member->second);
            member = isNew ? std::next(member) : members.erase(member);
        }
    }

    DataNode readArray(int depth)
    {
        DataNode array = DataNode::array();
        if (take(']'))
            return array;
        do {
            array.push(readValue(depth + 1));
        } while (take(','));
        expect(']', "expected ',' or ']'");
        return array;
    }

    std::string readString()
    {
        std::string text;
        while (true) {
            const char* run = next;
            while (next != end && *next != '"' && *next != '\\' && *next != '\n')
                ++next;
            text.append(run, next - run);
            if (next == end || *next == '\n')
                fail("the string is not closed");
            if (*next++ == '"')
                return text;
            readEscape(text);
        }
    }

    void readEscape(std::string& text)
    {
        constexpr std::string_view escapes = "\"\\/bfnrt";
        constexpr std::string_view meanings = "\"\\/\b\f\n\r\t";
        if (takeWord("u"))
            return appendUtf8(text, readCodePoint());
        const size_t index = next == end ? escapes.npos : escapes.find(*next);
        if (index == escapes.npos)
            fail("unknown escape");
        text += meanings[index];
        ++next;
    }

    unsigned readCodePoint()
    {
        const unsigned high = readCodeUnit();
        if (high < 0xD800 || high > 0xDFFF)
            return high;
        const unsigned low = high < 0xDC00 && takeWord("\\u") ? readCodeUnit() : 0;
        if (low < 0xDC00 || low > 0xDFFF)
            fail("half of a surrogate pair");
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }

    unsigned readCodeUnit()
    {
        unsigned unit = 0;
        if (end - next < 4 || std::from_chars(next, next + 4, unit, 16).ptr != next + 4)
            fail("expected four hexadecimal digits");
        next += 4;
        return unit;
    }

    static void appendUtf8(std::string& text, unsigned codePoint)
    {
        constexpr unsigned leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
        int trailing = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
        text += static_cast<char>(leadMarks[trailing] | codePoint >> (6 * trailing));
        while (trailing-- > 0)
            text += static_cast<char>(0x80 | (codePoint >> (6 * trailing) & 0x3F));
    }

    DataNode readNumber()
    {
        const char* digits = next != end && *next == '-' ? next + 1 : next;
        if (digits == end || *digits < '0' || *digits > '9')
            fail("expected a value");
        int64_t integer = 0;
        const auto whole = std::from_chars(next, end, integer);
        const bool goesOn = whole.ptr != end && (*whole.ptr == '.' || *whole.ptr == 'e' || *whole.ptr == 'E');
        if (whole.ec == std::errc() && !goesOn) {
            next = whole.ptr;
            return integer;
        }
        double real = 0;
        const auto full = std::from_chars(next, end, real);
        if (full.ec != std::errc())
            fail("the number is out of range");
        next = full.ptr;
        return real;
    }

    void skipSpace()
    {
        while (next != end && (*next == ' ' || *next == '\n' || *next == '\t' || *next == '\r'))
            ++next;
    }

    bool take(char letter)
    {
        skipSpace();
        if (next == end || *next != letter)
            return false;
        ++next;
        return true;
    }

    bool takeWord(const char* word)
    {
        if (next == end || *next != *word || !std::string_view(next, end).starts_with(word))
            return false;
        next += std::string_view(word).size();
        return true;
    }

    void expect(char letter, const char* complaint)
    {
        if (!take(letter))
            fail(complaint);
    }

    [[noreturn]] void fail(const char* complaint) const
    {
        const std::string_view before(start, next);
        const auto line = std::count(start, next, '\n') + 1;
        const size_t lineStart = line == 1 ? 0 : before.rfind('\n') + 1;
        const size_t column = before.size() - lineStart + 1;
        throw Fault("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + complaint);
    }

    const char* start;
    const char* next;
    const char* end;
};

} // namespace

DataNode DataNode::parse(std::string_view text)
{
    return Parser(text).readDocument();
}

} // namespace platform
