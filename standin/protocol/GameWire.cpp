/*
 * Decodes the form bodies of game requests and encodes the replies. A signed form is read by
 * readForm and checked against its signature before it is returned, and batchText then takes the
 * batch out of it. Refusals go out through reply as well, so they carry the default status 200 and
 * show the error only in the body.
 */
#include "standin/protocol/GameWire.h"

#include "platform/base/Compression.h"
#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "platform/base/Strings.h"
#include "standin/core/Refusal.h"
#include "standin/core/World.h"
#include "standin/protocol/BinaryJson.h"

namespace standin::GameWire {

namespace {

constexpr size_t longReplyBytes = 1024;
constexpr size_t maxBatchBytes = 1 << 20;
constexpr int maxFields = 64;

} // namespace

DataNode readForm(std::string_view body)
{
    DataNode form = DataNode::object();
    // Fields without an equals sign are dropped, and a repeated name keeps its last value. Once 64
    // names are held, further fields are ignored.
    for (const std::string& field : split(body, '&', EmptyParts::Drop)) {
        const size_t equals = field.find('=');
        // Splitting comes before unescaping, so an escaped "&" or "=" stays part of its value.
        // Only the first "=" divides, so a value may hold more.
        if (equals != std::string::npos && form.size() < maxFields)
            form[unescapeFormField(field.substr(0, equals))] = unescapeFormField(field.substr(equals + 1));
    }
    return form;
}

std::string signature(const DataNode& form, std::string_view salt)
{
    // The map puts the values in order of their names, whatever order they were sent in. With b=2,
    // a=1 and salt S, the hashed text is "1S2".
    std::map<std::string, std::string> sorted;
    for (const auto& [name, value] : form.members()) {
        if (name != "h")
            sorted[name] = value.asString();
    }
    List<std::string> values;
    for (const auto& [name, value] : sorted)
        values.push_back(value);
    return md5Hex(join(values, salt));
}

DataNode readSignedForm(const World& world, const Request& request)
{
    const DataNode form = readForm(request.body);
    if (!secretsEqual(form["h"].asString(), signature(form, world.content.setting("signature_salt").asString())))
        throw Refusal("Invalid signature.", Refusal::unauthorized);
    return form;
}

std::optional<std::string> batchText(const DataNode& form)
{
    // A "c" of 1 marks a batch that is deflated and then in base64; any other is taken as plain
    // text.
    if (form["c"].asString() != "1")
        return form["batch"].asString();
    const auto deflated = fromBase64(form["batch"].asString());
    return deflated ? decompressBytes(*deflated, Compression::Deflate, maxBatchBytes) : std::nullopt;
}

Response reply(const DataNode& document)
{
    const std::string text = document.toText();
    // From 1024 bytes on, the text is packed behind a leading "c". A JSON object opens with a
    // brace, so the first character tells the two forms apart.
    return {.body = text.size() < longReplyBytes ? text : "c" + toBase64(compressBytes(text, Compression::Deflate))};
}

Response binaryReply(const DataNode& document)
{
    return {.body = compressBytes(toBinaryJson(document), Compression::Gzip), .contentType = "application/gzip"};
}

Response refuse(const Refusal& refusal)
{
    return reply(DataNode::object({{"error", DataNode::object({{"message", refusal.what()}, {"response", "fail"}})}}));
}

} // namespace standin::GameWire
