#include "sdk/iap/FileCatalogSerializer.h"

#include "platform/base/Files.h"
#include "sdk/util/Exception.h"
#include "sdk/util/FileUtil.h"

namespace iap {

bool FileCatalogSerializer::IsCatalogPresent()
{
    return platform::Files::exists(filePath);
}

std::string FileCatalogSerializer::ReadCatalog()
{
    return sdk::util::FileUtil::ReadAllBytes(filePath);
}

void FileCatalogSerializer::WriteCatalog(const std::string& contents)
{
    // The write makes the folder and replaces the file in one step.
    if (!platform::Files::write(filePath, contents))
        throw sdk::InvalidOperationException("Could not write " + filePath + ".");
}

} // namespace iap
