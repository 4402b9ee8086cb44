/*
 * Keeps the catalog text as a single string preference and calls Save right after setting it,
 * without waiting for a later save.
 */
#include "sdk/iap/PrefsCatalogSerializer.h"

#include "sdk/util/IPreferences.h"

namespace iap {

bool PrefsCatalogSerializer::IsCatalogPresent()
{
    return prefs->HasKey(prefsKey);
}

std::string PrefsCatalogSerializer::ReadCatalog()
{
    return prefs->GetString(prefsKey, "");
}

void PrefsCatalogSerializer::WriteCatalog(const std::string& contents)
{
    prefs->SetString(prefsKey, contents);
    prefs->Save();
}

} // namespace iap
