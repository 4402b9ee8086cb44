#pragma once

#include "economy/core/DictionaryUtils.h"

namespace economy {

/// One virtual transaction as the engine builds it; the pool hands out and takes back these objects.
class EconomyTransaction {
public:
    /// Starts the object afresh for the given transaction, or for a new one without an identifier.
    // TODO(feature): the transaction engine keeps no state yet, so there is nothing to reset but the identifier.
    void Reset(Text transactionIdentifier) { identifier = std::move(transactionIdentifier); }
    const Text& TransactionIdentifier() const { return identifier; }

private:
    Text identifier;
};

} // namespace economy
