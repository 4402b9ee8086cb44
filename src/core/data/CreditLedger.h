#pragma once

#include "core/Prelude.h"
#include "core/data/PrizeSource.h"

#include <functional>
#include <optional>
#include <string>

namespace casino {

/// The client's one account of the credits that reach or leave the player while the client and the server do not
/// both hold them yet, and the balance that the client expects of the server, which follows from it.
///
/// A credit is shown once the player's balance holds it, and counted once the server's stated balance does. The
/// balance expected is the server's last stated balance, plus what is shown and not yet counted (a grant whose claim
/// waits in the queue or is on its way), less what is counted and not yet shown (a prize that the server booked with a
/// spin and the player collects later). What both hold is settled and leaves the ledger. Each entry is carried by one
/// batch of requests, and the reply to that batch is what counts it, whatever else is on its way meanwhile; so a
/// booked prize collected while a batch is in flight, or a claim that waits behind one, is counted once.
///
/// What the server pays with a reply before the player sees it is shown as it is presented, and leaves no entry; a
/// booked prize enters at `book`, beside the server's word, is kept with the prizes to collect (UncollectedPrizes), and
/// leaves them at its collect (PlayerResource::collect); a claim enters with the credits that it shows, on the batch of
/// the request that carries it (PlayerResource::addClaimed).
class CreditLedger {
public:
    /// Credits that the player is shown and the server has not counted yet.
    struct Entry {
        int64_t credits = 0;
        std::string source;
        /// The number of the batch that carries the entry to the server.
        int batch = 0;

        bool operator==(const Entry&) const = default;
    };

    /// The player has collected credits of a prize of this source: as much is taken off its prizes to collect.
    static void collect(int64_t credits, PrizeSource source);
    /// The server's reply has paid a prize that the player is to collect in a dialog, under the source that the
    /// dialog's collect names. The title names it on the next start if the game is closed before that.
    static void book(int64_t credits, PrizeSource source, const std::string& title);
    /// The player is shown credits that the request just queued claims, and the server pays once it reads it.
    static void claim(int64_t credits, const std::string& source);
    /// The batch that carries the request queued last, to be named by a claim shown later (0 for none).
    static int lastRequestBatch() { return lastQueued; }
    /// Queues a request with the function given, and gives the batch that carries it (0 when it queued none).
    static int batchOf(const std::function<void()>& queueRequest);
    /// The player is shown credits that an earlier request of that batch claimed: nothing is left to count once its
    /// reply has been read, as the balance that it stated holds them.
    static void claimWith(int batch, int64_t credits, const std::string& source);

    /// The queue's side: a request joins the batch being gathered, that batch goes out, its reply has been read.
    static void requestQueued();
    static void batchSent();
    /// `expectedBefore` is the balance expected before the reply's own balance was read (-1 when none was known), so
    /// that the ledger knows how far the reply moved it.
    static void batchAnswered(int64_t expectedBefore = -1);

    /// What a grant that the server announces with its balance at the grant adds to the balance shown.
    struct Grant {
        int64_t credits = 0;
        /// The total and the grant disagree, and the balance is brought to the total.
        bool isMismatch = false;
    };
    /// The grant's own credits when the total agrees with them; nothing when the balance already holds the grant, as
    /// after a restart whose login brought the total; else what brings the balance to the one expected of the total.
    /// A prize still to collect is left to its collect, and a claim not yet counted is kept. A total that the reply
    /// carrying it has moved on from (a spin in that batch took its wager after the grant) is no measure of this
    /// moment, so the grant's own credits are added then; so too when the reply that stated the total moved the balance
    /// expected by the grant alone, whatever the balance shown is still to take of earlier replies (a spin's win that
    /// has not been shown yet).
    static Grant grantOf(int64_t credits, int64_t serverTotal, int64_t shown);

    /// The balance that the client expects of the server, given the server's last stated one (-1 while unknown).
    static int64_t expectedOf(int64_t stated);
    /// The same, of the balance that the server link last heard.
    static int64_t expected();
    /// The claims not yet counted, oldest first.
    static const List<Entry>& open() { return entries; }

    static void resetStaticClassData();

private:
    static inline List<Entry> entries;
    /// The batch that the queue is gathering, the one on its way (0 for none) and the one of the last request queued.
    static inline int gathering = 1;
    static inline int inFlight = 0;
    static inline int lastQueued = 0;
    static inline int64_t requestsQueued = 0;
    /// The last batch whose reply has been read.
    static inline int lastAnswered = 0;
    /// How far the last reply read moved the balance expected (unknown when it or the one before was), and the
    /// server's balance that it stated.
    static inline std::optional<int64_t> lastReplyMoved;
    static inline int64_t lastReplyStated = -1;
};

} // namespace casino
