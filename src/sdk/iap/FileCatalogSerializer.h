#pragma once

#include "sdk/iap/CatalogSerializerBase.h"

namespace iap {

/// Keeps the catalog cache in a file of its own.
class FileCatalogSerializer : public JsonCatalogSerializerCommon {
public:
    explicit FileCatalogSerializer(std::string filePath)
        : filePath(std::move(filePath))
    {
    }

protected:
    bool IsCatalogPresent() override;
    std::string ReadCatalog() override;
    void WriteCatalog(const std::string& contents) override;

private:
    std::string filePath;
};

} // namespace iap
