/*
 * Walks an XML tree recursively and builds the matching JSON value. The value reader and the dict
 * reader call each other, passing down a depth that grows by one per container. Malformed content
 * throws from wherever it is found, and the public entry point turns that exception into an empty
 * result, so a caller gets the whole tree or nothing.
 */
#include "platform/render/Plist.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Unwinds the recursion from any depth in one step; parse catches it, so it does not reach
// callers.
struct BadPlist : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Property lists can come with downloaded content: nesting deeper than any real file is refused
// rather than recursed into.
constexpr int kMaxDepth = 64;

nlohmann::json readValue(const pugi::xml_node& node, int depth);

nlohmann::json readDict(const pugi::xml_node& node, int depth) {
  nlohmann::json object = nlohmann::json::object();
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (std::strcmp(child.name(), "key") != 0) throw BadPlist("dict entry without key");
    // The value is the next element after the key; text and comments between the two are passed
    // over.
    pugi::xml_node value = child.next_sibling();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    if (!value) throw BadPlist("key without value");
    // A repeated key overwrites the earlier value.
    object[child.child_value()] = readValue(value, depth + 1);
    // Moves on to the value, so that the loop's step lands behind the pair and not on the value as
    // if it were a key.
    child = value;
  }
  return object;
}

nlohmann::json readInteger(const char* text) {
  std::string_view view(text);
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
  while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  // The whole trimmed text must be the number: "12px" stops early and is refused, as are empty
  // text, a leading plus sign, which from_chars does not take, and values beyond long long.
  if (error != std::errc() || end != view.data() + view.size()) throw BadPlist("bad integer");
  return value;
}

nlohmann::json readReal(const char* text) {
  char* end = nullptr;
  double value = std::strtod(text, &end);
  // strtod leaves `end` at the start when it reads no number, which tells empty text from a real
  // 0.
  if (end == text) throw BadPlist("bad real");
  return value;
}

nlohmann::json readValue(const pugi::xml_node& node, int depth) {
  // The top value has depth 0, so a value at depth 64 is still read and one at 65 is refused.
  if (depth > kMaxDepth) throw BadPlist("nested too deeply");
  const std::string_view name = node.name();
  if (name == "dict") return readDict(node, depth);
  if (name == "array") {
    nlohmann::json array = nlohmann::json::array();
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) array.push_back(readValue(child, depth + 1));
    }
    return array;
  }
  if (name == "string" || name == "data" || name == "date") return node.child_value();
  if (name == "integer") return readInteger(node.child_value());
  if (name == "real") return readReal(node.child_value());
  if (name == "true") return true;
  if (name == "false") return false;
  throw BadPlist("unknown element");
}

}  // namespace

std::optional<nlohmann::json> Plist::parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  pugi::xml_node root = document.child("plist");
  // The plist wrapper is optional: without it the document's own first element is the value.
  pugi::xml_node top = root ? root.first_child() : document.first_child();
  while (top && top.type() != pugi::node_element) top = top.next_sibling();
  if (!top) return std::nullopt;
  try {
    return readValue(top, 0);
  } catch (const BadPlist&) {
    return std::nullopt;
  }
}

}  // namespace platform
