#pragma once

#include "standin/core/Prelude.h"

namespace standin {
class World;
}

/// The device's app store, as far as it lives on the server's side: it takes the device's purchases and signs their
/// records with a private key that only it holds. The payments back ends check those signatures with its public key,
/// which is all that anyone else is ever given.
namespace standin::AppStore {

/// Makes the signing key on the server's first start and keeps it among the accounts, in the data folder. Call it in a
/// transaction.
void keepSigningKey(World& world);

/// Whether the store signed this purchase record; the signature is raw bytes.
bool hasSigned(World& world, std::string_view record, std::string_view signature);

/// The store's record of the order, by its order id or its token, as the device was handed it ("purchase_data" and
/// "signature"), when the store made it and its signature holds; null otherwise. For the second store, whose device
/// names its purchases and hands on no record.
DataNode recordOf(World& world, const std::string& orderIdOrToken);

/// The store's signature of a record, in Base64, as the device is handed it.
std::string signatureOf(World& world, std::string_view record);
/// Without trust the payments back ends check receipts with a key that the store does not sign with, so that none
/// holds. For tests of a failed validation.
void trust(World& world, bool trusted);

} // namespace standin::AppStore
