#include "standin/core/Replays.h"

#include "platform/base/Compression.h"
#include "platform/base/Fault.h"
#include "platform/base/Files.h"

#include <algorithm>
#include <cstring>

namespace standin {

namespace {

// An account's file: the magic, the head, the next entry, each entry (digest, offset, length), then the replies. Its
// numbers are in the machine's own order, as the file never leaves it.
constexpr std::string_view magic = "RPL1";
constexpr std::size_t entryBytes = 64 + 2 * sizeof(uint32_t);
constexpr std::size_t indexBytes = magic.size() + 2 * sizeof(uint32_t) + Replays::batchesKept * entryBytes;
/// A reply is never larger than a request's answer may be.
constexpr std::size_t largestReply = 64 << 20;

void put(std::string& out, uint32_t value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

uint32_t take(std::string_view& in)
{
    uint32_t value = 0;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return value;
}

bool overlaps(uint32_t offset, uint32_t length, uint32_t start, uint32_t end)
{
    return length > 0 && offset < end && start < offset + length;
}

} // namespace

Replays::Replays(std::string folder)
    : folder(std::move(folder))
{
}

std::string Replays::pathOf(const std::string& account) const
{
    const auto path = Files::pathInside(folder, "players/" + account + ".replies");
    if (!path)
        throw Fault("Not an account: " + account);
    return *path;
}

Replays::Account& Replays::accountOf(const std::string& name)
{
    if (const auto known = accounts.find(name); known != accounts.end())
        return known->second;
    Account& account = accounts[name];
    if (folder.empty()) {
        account.bytes.assign(bytesKept, '\0');
        return account;
    }
    // A file that is missing or damaged holds no batch: those batches are still under the account's mark of sort
    // orders, so they move nothing, but are not given their replies again.
    const std::optional<std::string> file = Files::readAt(pathOf(name), 0, indexBytes);
    if (!file || file->size() != indexBytes || !file->starts_with(magic)) {
        account.isUnmade = true;
        return account;
    }
    std::string_view in = std::string_view(*file).substr(magic.size());
    account.index.head = take(in);
    account.index.next = take(in);
    for (Entry& entry : account.index.entries) {
        std::copy_n(in.begin(), digestLength, entry.digest.begin());
        in.remove_prefix(digestLength);
        entry.offset = take(in);
        entry.length = take(in);
        if (entry.offset > bytesKept || entry.length > bytesKept - entry.offset)
            entry.length = 0;
    }
    account.index.head = std::min(account.index.head, bytesKept);
    account.index.next %= batchesKept;
    return account;
}

std::optional<std::string> Replays::read(const std::string& name, const Account& account, const Entry& entry) const
{
    const std::optional<std::string> deflated = folder.empty()
        ? std::optional(account.bytes.substr(entry.offset, entry.length))
        : Files::readAt(pathOf(name), static_cast<int64_t>(indexBytes + entry.offset), entry.length);
    // The zlib stream's checksum tells a reply that a crash left half written.
    return deflated ? decompressBytes(*deflated, Compression::Zlib, largestReply) : std::nullopt;
}

std::optional<std::string> Replays::replyTo(const std::string& name, const std::string& digest)
{
    if (digest.size() != digestLength)
        return std::nullopt;
    // Such as the batches of an account's old record, moved here by this request.
    for (auto batch = pending.rbegin(); batch != pending.rend(); ++batch) {
        if (batch->account == name && batch->digest == digest)
            return batch->reply;
    }
    Account& account = accountOf(name);
    for (const Entry& entry : account.index.entries) {
        if (!std::equal(entry.digest.begin(), entry.digest.end(), digest.begin()))
            continue;
        if (entry.length == 0)
            return std::string();
        return read(name, account, entry).value_or(std::string());
    }
    return std::nullopt;
}

void Replays::remember(const std::string& account, const std::string& digest, std::string reply)
{
    if (digest.size() != digestLength)
        throw Fault("Not a digest: " + digest);
    pending.push_back({account, digest, std::move(reply)});
}

void Replays::commit()
{
    for (const Remembered& batch : pending)
        keep(batch.account, accountOf(batch.account), batch);
    pending.clear();
}

void Replays::keep(const std::string& name, Account& account, const Remembered& batch)
{
    // The file takes its whole size at once, which holes in it keep from taking room on the disk until it is used.
    if (account.isUnmade && Files::writeAt(pathOf(name), indexBytes + bytesKept - 1, std::string_view("", 1)))
        account.isUnmade = false;
    Index& index = account.index;
    Entry& entry = index.entries[index.next];
    index.next = (index.next + 1) % batchesKept;
    std::copy_n(batch.digest.begin(), digestLength, entry.digest.begin());
    entry.length = 0;

    const std::string deflated = batch.reply.empty() ? std::string() : compressBytes(batch.reply, Compression::Zlib);
    // A reply larger than the whole store is not kept; its batch still moves nothing when it comes again.
    if (!deflated.empty() && deflated.size() <= bytesKept) {
        const auto length = static_cast<uint32_t>(deflated.size());
        if (length > bytesKept - index.head)
            index.head = 0;
        const uint32_t start = index.head;
        for (Entry& older : index.entries) {
            if (overlaps(older.offset, older.length, start, start + length))
                older.length = 0;
        }
        if (folder.empty())
            account.bytes.replace(start, length, deflated);
        else if (!Files::writeAt(pathOf(name), static_cast<int64_t>(indexBytes + start), deflated))
            return;
        entry.offset = start;
        entry.length = length;
        index.head = start + length;
    }
    if (folder.empty())
        return;

    std::string out;
    out.reserve(indexBytes);
    out.append(magic);
    put(out, index.head);
    put(out, index.next);
    for (const Entry& each : index.entries) {
        out.append(each.digest.data(), digestLength);
        put(out, each.offset);
        put(out, each.length);
    }
    // The replies are a help to a client whose reply was lost, not a part of the account: a disk that refuses them
    // leaves their batches under the account's mark, where they move nothing.
    Files::writeAt(pathOf(name), 0, out);
}

} // namespace standin
