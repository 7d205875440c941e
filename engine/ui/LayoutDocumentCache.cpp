#include "engine/ui/LayoutDocumentCache.h"

LayoutDocumentCache& LayoutDocumentCache::instance()
{
    static LayoutDocumentCache cache;
    return cache;
}

std::optional<nlohmann::json> LayoutDocumentCache::document(const std::string& path, std::string bytes,
                                                            const Parse& parse)
{
    if (auto found = documents_.find(path); found != documents_.end() && found->second.bytes == bytes)
        return found->second.document;
    std::optional<nlohmann::json> parsed = parse(bytes);
    if (!parsed) {
        documents_.erase(path);
        return std::nullopt;
    }
    if (documents_.size() >= kMaxDocuments)
        documents_.clear();
    documents_.insert_or_assign(path, Parsed{std::move(bytes), *parsed});
    return parsed;
}
