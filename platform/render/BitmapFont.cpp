/*
 * Turns the text of a font file into glyph, kerning and page tables, and keeps loaded fonts by
 * name. parse() takes each line's first word as its keyword and reads its numbers through
 * integerField(), which throws BadFont on a bad one; parse() turns that into nullopt. load() adds
 * the file reading and the page textures, then shares the finished font as const, so that lookups
 * work on tables that no longer change.
 */
#include "platform/render/BitmapFont.h"

#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"

#include <charconv>
#include <sstream>

namespace platform {

namespace {

// key=value pairs of one line; values may be quoted.
std::unordered_map<std::string, std::string> fieldsOf(std::string_view line) {
  // Starts at the first space, which skips the keyword; a line without a space gives no fields. In
  // "char id=65 x=2" the scan starts at 4, reads key id with value 65, and goes on from the space
  // at 10.
  std::unordered_map<std::string, std::string> fields;
  std::size_t i = line.find(' ');
  while (i != std::string_view::npos && i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t equals = line.find('=', i);
    if (equals == std::string_view::npos) break;
    std::string key(line.substr(i, equals - i));
    std::size_t valueStart = equals + 1, valueEnd;
    // Quotes let a value hold spaces, as in file="my font.png"; an unclosed quote takes the rest
    // of the line.
    if (valueStart < line.size() && line[valueStart] == '"') {
      ++valueStart;
      valueEnd = line.find('"', valueStart);
      if (valueEnd == std::string_view::npos) valueEnd = line.size();
      i = valueEnd + 1;
    } else {
      valueEnd = line.find(' ', valueStart);
      if (valueEnd == std::string_view::npos) valueEnd = line.size();
      i = valueEnd;
    }
    fields[key] = std::string(line.substr(valueStart, valueEnd - valueStart));
  }
  return fields;
}

struct BadFont {};

// Far beyond any sheet's pixels or code point, and small enough that sums of them never overflow.
constexpr long long kMaxFontNumber = 1 << 24;

int integerField(const std::unordered_map<std::string, std::string>& fields, const char* key,
                 bool required = true) {
  auto found = fields.find(key);
  if (found == fields.end()) {
    if (required) throw BadFont{};
    return 0;
  }
  // Read wide and bounded before the cast, so the int holds the same value. from_chars has to
  // reach the end of the text: "12px" stops at the p and is rejected.
  long long value = 0;
  const std::string& text = found->second;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw BadFont{};
  if (value < -kMaxFontNumber || value > kMaxFontNumber) throw BadFont{};
  return static_cast<int>(value);
}

std::string_view keywordOf(std::string_view line) { return line.substr(0, line.find(' ')); }

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
  BitmapFont font;
  bool sawCommon = false;
  std::istringstream lines{std::string(text)};
  std::string line;
  try {
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string_view keyword = keywordOf(line);
      const auto fields = fieldsOf(line);
      if (keyword == "common") {
        font.lineHeight_ = integerField(fields, "lineHeight");
        font.base_ = integerField(fields, "base", false);
        sawCommon = true;
      } else if (keyword == "page") {
        const auto id = integerField(fields, "id");
        auto file = fields.find("file");
        // A glyph's page number serves as an index into pageFiles_, so the pages must be listed in
        // order as 0, 1, 2.
        if (file == fields.end() || id != static_cast<long long>(font.pageFiles_.size())) return std::nullopt;
        font.pageFiles_.push_back(file->second);
      } else if (keyword == "char") {
        Glyph glyph{integerField(fields, "x"),       integerField(fields, "y"),
                    integerField(fields, "width"),   integerField(fields, "height"),
                    integerField(fields, "xoffset"), integerField(fields, "yoffset"),
                    integerField(fields, "xadvance"), integerField(fields, "page", false)};
        const auto id = integerField(fields, "id");
        if (id < 0 || glyph.width < 0 || glyph.height < 0) return std::nullopt;
        font.glyphs_[static_cast<std::uint32_t>(id)] = glyph;
      } else if (keyword == "kerning") {
        const auto first = integerField(fields, "first"), second = integerField(fields, "second");
        font.kerning_[{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second)}] =
            integerField(fields, "amount");
      }
    }
  } catch (const BadFont&) {
    return std::nullopt;
  }
  if (!sawCommon || font.pageFiles_.empty()) return std::nullopt;
  // Checked after the last line, since a char line may come before the page line it refers to.
  for (const auto& [code, glyph] : font.glyphs_) {
    if (glyph.page < 0 || glyph.page >= static_cast<int>(font.pageFiles_.size())) return std::nullopt;
  }
  return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& fntName) {
  // Lives until the program ends and holds only fonts that loaded fully, so a name that failed is
  // tried again on the next call.
  static std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> loaded;
  if (auto found = loaded.find(fntName); found != loaded.end()) return found->second;
  std::optional<std::string> text = FileUtils::instance().getDataFromFile(fntName);
  if (!text) return nullptr;
  std::optional<BitmapFont> font = parse(*text);
  if (!font) return nullptr;
  // Page names are relative to the font: "fonts/big.fnt" gives "fonts/", with the slash kept for
  // the joining.
  const auto slash = fntName.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : fntName.substr(0, slash + 1);
  for (const std::string& file : font->pageFiles_) {
    TexturePtr page = TextureCache::instance().addImage(folder + file);
    if (!page) return nullptr;
    // Same order as pageFiles_, so a glyph's page number also finds its texture.
    font->pages_.push_back(page);
  }
  auto shared = std::make_shared<const BitmapFont>(std::move(*font));
  loaded[fntName] = shared;
  return shared;
}

// The pointer leads into glyphs_, so it must not outlive the font.
const BitmapFont::Glyph* BitmapFont::findGlyph(std::uint32_t code) const {
  auto found = glyphs_.find(code);
  return found == glyphs_.end() ? nullptr : &found->second;
}

int BitmapFont::getKerning(std::uint32_t first, std::uint32_t second) const {
  auto found = kerning_.find({first, second});
  return found == kerning_.end() ? 0 : found->second;
}

}  // namespace platform
