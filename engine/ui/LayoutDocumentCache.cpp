/*
 * Keeps one parsed document per path and reuses it only while the bytes match exactly.
 */
#include "engine/ui/LayoutDocumentCache.h"

LayoutDocumentCache& LayoutDocumentCache::instance()
{
    static LayoutDocumentCache cache;
    return cache;
}

std::shared_ptr<const nlohmann::json> LayoutDocumentCache::document(const std::string& path, std::string bytes,
                                                                    const Parse& parse)
{
    if (auto found = documents_.find(path); found != documents_.end() && found->second.bytes == bytes)
        return found->second.document;
    std::optional<nlohmann::json> parsed = parse(bytes);
    // Content that fails to parse also drops the path's earlier document, so the next call parses
    // again.
    if (!parsed) {
        documents_.erase(path);
        return nullptr;
    }
    // Clearing releases only the cache's share; documents still held elsewhere stay alive.
    if (documents_.size() >= kMaxDocuments)
        documents_.clear();
    auto document = std::make_shared<const nlohmann::json>(std::move(*parsed));
    documents_.insert_or_assign(path, Parsed{std::move(bytes), document});
    return document;
}
