/*
 * Walks the entry tree once per phase, handing each entry to the builder, parents before children.
 * The first walk over the top file also gathers its sub-layout lists, which are loaded after all
 * three phases of that file are done. Problems are logged and passed over, so one bad entry does
 * not stop its siblings.
 */
#include "engine/ui/LayoutParser.h"

#include <exception>
#include <utility>

#include "platform/services/Json.h"



namespace {

const Json* childrenOf(const Json& entry)
{
    auto it = entry.find("children");
    return (it != entry.end() && it->is_array()) ? &*it : nullptr;
}

// A key the source lacks leaves the target's own value in place.
void copyKey(Json& to, const Json& from, const std::string& key)
{
    if (auto it = from.find(key); it != from.end())
        to[key] = *it;
}

// The sub-layout item decides where its root goes: parent, position commands and
// their values, and the alignment partners when the item names them.
void applyItemToRoot(Json& root, const Json& item)
{
    copyKey(root, item, "parent");
    for (const char* axisKey : {"PositionTypeX", "PositionTypeY"}) {
        auto it = item.find(axisKey);
        if (it == item.end())
            continue;
        // The command's value sits under a key named by the command itself: for "PositionTypeX":
        // "Left", the item's "Left" is copied too.
        root[axisKey] = *it;
        if (it->is_string())
            copyKey(root, item, it->get<std::string>());
    }
    copyKey(root, item, "PosXOtherId");
    copyKey(root, item, "PosYOtherId");
}

}  // namespace

LayoutParser::LayoutParser(LayoutBuilder& builder, DocumentLoader loader)
    : builder_(builder), loader_(std::move(loader))
{
}

LayoutDocument LayoutParser::parse(const std::string& file)
{
    // Drops lists left from an earlier parse, which would otherwise be loaded again.
    subLayoutLists_.clear();
    LayoutDocument top = loader_(file);
    if (!top || !top->is_object()) {
        logLayoutProblem("layout file gives no document: " + file);
        return nullptr;
    }
    walk(*top, Walk::Create, true);
    walk(*top, Walk::Place, false);
    walk(*top, Walk::Action, false);
    loadSubLayouts();
    return top;
}

void LayoutParser::walk(const Json& entry, Walk kind, bool collectSubLayouts)
{
    if (!entry.is_object()) {
        logLayoutProblem("layout entry is not an object: " + platform::describeJson(entry));
        return;
    }
    runStep(entry, kind);
    if (collectSubLayouts) {
        // The list is copied, so it does not depend on the document staying alive.
        if (auto it = entry.find("subjson"); it != entry.end() && it->is_array())
            subLayoutLists_.push_back(*it);
    }
    if (const Json* children = childrenOf(entry)) {
        for (const Json& child : *children)
            walk(child, kind, collectSubLayouts);
    }
}

void LayoutParser::runStep(const Json& entry, Walk kind)
{
    // The catch covers one step of one entry: its children are still walked, and the later phases
    // still visit it.
    try {
        switch (kind) {
        case Walk::Create: builder_.create(entry); break;
        case Walk::Place: builder_.place(entry); break;
        case Walk::Action: builder_.startAction(entry); break;
        }
    } catch (const std::exception& error) {
        logLayoutProblem(std::string(error.what()) + " in entry id " + platform::describeJson(entry.value("id", Json())));
    }
}

void LayoutParser::loadSubLayouts()
{
    // Moved out first: sub-layouts never add lists of their own.
    std::vector<Json> lists = std::move(subLayoutLists_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    subLayoutLists_.clear();
    for (const Json& list : lists) {
        for (const Json& item : list)
            loadSubLayout(item);
    }
}

void LayoutParser::loadSubLayout(const Json& item)
{
    // Must come before the lookup below: indexing a const JSON object needs the key to exist.
    if (!item.is_object() || !item.contains("jsonpath"))
        return;
    const Json& path = item["jsonpath"];
    const LayoutDocument loaded = path.is_string() ? loader_(path.get<std::string>()) : nullptr;
    if (!loaded || !loaded->is_object()) {
        logLayoutProblem("sub-layout file gives no document: " + platform::describeJson(path));
        return;
    }
    // A copy of its own: the item changes where its root goes.
    Json root = *loaded;
    // Has to precede the walks, which read the parent and position keys from the root.
    applyItemToRoot(root, item);
    walk(root, Walk::Create, false);
    walk(root, Walk::Place, false);
    walk(root, Walk::Action, false);
}


