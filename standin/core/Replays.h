#pragma once

#include "standin/core/Prelude.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace standin {

/// The first replies of each account's latest batches, known by the digest of their actions, to give again to a batch
/// that comes back. Each account's part is of one size, made at its first batch, and never grows however long the
/// account plays: the latest `batchesKept` batches, whose replies are kept deflated while they fit in `bytesKept`
/// bytes, the latest first. It lies apart from the accounts' records, which a request copies whole. With a folder it
/// is kept there, one file an account beside the account's record, and only its index is held in memory; without one
/// it lives in memory only.
class Replays {
public:
    static constexpr int batchesKept = 64;
    static constexpr uint32_t bytesKept = 128 * 1024;

    explicit Replays(std::string folder);

    /// Nothing when no batch of that digest is among the account's latest; an empty text when one is but its reply
    /// is no longer kept; the reply otherwise.
    std::optional<std::string> replyTo(const std::string& account, const std::string& digest);
    /// Keeps the batch, and its reply unless that is empty, once the request's changes to the accounts are saved.
    void remember(const std::string& account, const std::string& digest, std::string reply);

    /// Keeps what the request remembered, or forgets it.
    void commit();
    void rollBack() { pending.clear(); }

private:
    static constexpr std::size_t digestLength = 64;

    struct Entry {
        /// Hexadecimal; all zero where the entry holds no batch.
        std::array<char, digestLength> digest{};
        uint32_t offset = 0;
        /// Of the deflated reply; 0 where none is kept.
        uint32_t length = 0;
    };
    struct Index {
        /// Where the next reply goes.
        uint32_t head = 0;
        /// The entry that the next batch takes, the oldest.
        uint32_t next = 0;
        std::array<Entry, batchesKept> entries{};
    };
    struct Account {
        Index index;
        /// Whether its file is still to be made, at its full size.
        bool isUnmade = false;
        /// The replies, without a folder: made once at the full size.
        std::string bytes;
    };
    struct Remembered {
        std::string account;
        std::string digest;
        std::string reply;
    };

    Account& accountOf(const std::string& account);
    std::string pathOf(const std::string& account) const;
    void keep(const std::string& name, Account& account, const Remembered& batch);
    std::optional<std::string> read(const std::string& name, const Account& account, const Entry& entry) const;

    std::string folder;
    std::map<std::string, Account> accounts;
    List<Remembered> pending;
};

} // namespace standin
