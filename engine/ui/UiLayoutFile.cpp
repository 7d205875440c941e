/*
 * Parses one layout file through the shared ObjectCreator and finds the root node by the top
 * entry's id; endParse follows even when there is no document.
 */
#include "engine/ui/UiLayoutFile.h"

#include "engine/ui/LayoutParser.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/ObjectCreator.h"

namespace UiLayoutParser {

platform::NodePtr parse(const std::string& file)
{
    LayoutParser parser(ObjectCreator::instance());
    const LayoutDocument top = parser.parse(file);
    platform::NodePtr root = top ? NamedObjects::instance().getObjectById(top->value("id", Json())) : nullptr;
    ObjectCreator::instance().endParse();
    return root;
}

}  // namespace UiLayoutParser
