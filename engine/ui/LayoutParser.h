#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>



using Json = nlohmann::json;
// A parsed layout file, shared with the document cache: walks only read it.
using LayoutDocument = std::shared_ptr<const Json>;

// What a screen layout parse does to each entry; ObjectCreator is the real one.
// A step that throws is logged and that entry is skipped: layout files may come
// from a downloaded package, so a bad entry must never end the game.
class LayoutBuilder {
public:
    virtual ~LayoutBuilder() = default;
    virtual void create(const Json& entry) = 0;
    virtual void place(const Json& entry) = 0;
    virtual void startAction(const Json& entry) = 0;
};

// Reads a layout file (".json", ".subjson" or ".mp") and drives the three walks
// over its entries: create all, then place all, then start their actions, so an
// alignment sees every node's final size and only positions already set. Then the
// sub-layouts, each walked the same way, one level deep.
class LayoutParser {
public:
    using DocumentLoader = std::function<LayoutDocument(const std::string& file)>;

    explicit LayoutParser(LayoutBuilder& builder, DocumentLoader loader = loadDocument);

    // The top entry of the file, or null when the file gives no document.
    LayoutDocument parse(const std::string& file);

    // Decodes by extension through the file search paths; null for unknown
    // extensions, unreadable files and bad content.
    static LayoutDocument loadDocument(const std::string& file);

private:
    enum class Walk { Create, Place, Action };

    void walk(const Json& entry, Walk kind, bool collectSubLayouts);
    void runStep(const Json& entry, Walk kind);
    void loadSubLayouts();
    void loadSubLayout(const Json& item);

    LayoutBuilder& builder_;
    DocumentLoader loader_;
    std::vector<Json> subLayoutLists_;
};

// Logs one bad layout entry or file (the layout log line) and goes on.
void logLayoutProblem(const std::string& what);


