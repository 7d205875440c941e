/*
 * Turns lists of frames into page images and the text tables that locate each frame on them.
 * Everything goes through writePages, which checks the whole request first, then packs one page at
 * a time, paints it and describes it from the same PackedSheet, so image and tables agree on
 * positions. Frames are stored whole and upright, which is why the tables give zero offsets, no
 * rotation and a source size equal to the packed size.
 */
#include "tools/artgen/SheetWriter.h"

#include "tools/artgen/OutputFile.h"
#include "tools/artgen/SheetPacker.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace artgen {

namespace {

// The page starts fully transparent, so the gaps between frames stay clear. The SOURCE operator
// copies colour and alpha as they are instead of blending them, and the rectangle limits the copy
// to the frame's own area.
void writeImage(const std::filesystem::path& path, const PackedSheet& sheet) {
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.width, sheet.height);
    cairo_t* cr = cairo_create(page);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Placement& p : sheet.placements) {
        cairo_set_source_surface(cr, p.frame->surface(), p.x, p.y);
        cairo_rectangle(cr, p.x, p.y, p.frame->width(), p.frame->height());
        cairo_fill(cr);
    }
    // The drawing context goes first, so drawing is finished before the page is written out; the
    // page itself is released only after that.
    cairo_destroy(cr);
    OutputFile::writePng(path, page);
    cairo_surface_destroy(page);
}

// Builds the property list by hand. A non-empty pages list adds a "pages" array to the metadata,
// naming the further property lists that belong to this one.
std::string plistText(const PackedSheet& sheet, const std::string& imageName, const std::vector<std::string>& pages) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (const Placement& p : sheet.placements) {
        int w = p.frame->width(), h = p.frame->height();
        // Doubled braces come out as single ones in fmt, so a frame at 10,20 of size 30 by 40 gets
        // the text {{10,20},{30,40}}.
        out += fmt::format(
            "\t\t<key>{}</key>\n\t\t<dict>\n"
            "\t\t\t<key>frame</key>\n\t\t\t<string>{{{{{},{}}},{{{},{}}}}}</string>\n"
            "\t\t\t<key>offset</key>\n\t\t\t<string>{{0,0}}</string>\n"
            "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
            "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{{{0,0}},{{{},{}}}}}</string>\n"
            "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{{{},{}}}</string>\n"
            "\t\t</dict>\n",
            p.frame->name(), p.x, p.y, w, h, w, h, w, h);
    }
    out += fmt::format(
        "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
        "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
        "\t\t<key>realTextureFileName</key>\n\t\t<string>{0}</string>\n"
        "\t\t<key>size</key>\n\t\t<string>{{{1},{2}}}</string>\n"
        "\t\t<key>textureFileName</key>\n\t\t<string>{0}</string>\n",
        imageName, sheet.width, sheet.height);
    if (!pages.empty()) {
        out += "\t\t<key>pages</key>\n\t\t<array>\n";
        for (const std::string& page : pages) out += fmt::format("\t\t\t<string>{}</string>\n", page);
        out += "\t\t</array>\n";
    }
    out += "\t</dict>\n</dict>\n</plist>\n";
    return out;
}

nlohmann::ordered_json frameRecord(const Placement& p) {
    int w = p.frame->width(), h = p.frame->height();
    return {{"frame", {{"x", p.x}, {"y", p.y}, {"w", w}, {"h", h}}},
            {"rotated", false},
            {"trimmed", false},
            {"spriteSourceSize", {{"x", 0}, {"y", 0}, {"w", w}, {"h", h}}},
            {"sourceSize", {{"w", w}, {"h", h}}}};
}

// Gives the frames as an array or as an object keyed by name. The ordered JSON type keeps keys as
// inserted, so the output follows the order of the placements.
std::string tableText(const PackedSheet& sheet, const std::string& imageName, bool asList) {
    nlohmann::ordered_json frames = asList ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
    for (const Placement& p : sheet.placements) {
        nlohmann::ordered_json record = frameRecord(p);
        if (asList) {
            // The name goes in before the record is merged, which makes "filename" the first key
            // of the entry.
            nlohmann::ordered_json named = {{"filename", p.frame->name()}};
            named.update(record);
            frames.push_back(named);
        } else {
            frames[p.frame->name()] = record;
        }
    }
    nlohmann::ordered_json doc = {
        {"frames", frames},
        {"meta", {{"image", imageName}, {"size", {{"w", sheet.width}, {"h", sheet.height}}}, {"scale", "1"}}}};
    return doc.dump(1, '\t') + "\n";
}

}  // namespace

// Handles the frames as a single page, so the checks in writePages apply here too. An empty list
// still writes a 1 by 1 image.
void SheetWriter::write(const std::filesystem::path& dir, const std::string& base, const std::vector<Frame>& frames,
                        const SheetFormat& format) {
    writePages(dir, base, {frames}, format);
}

void SheetWriter::writePages(const std::filesystem::path& dir, const std::string& base,
                             const std::vector<std::vector<Frame>>& pages, const SheetFormat& format) {
    if (pages.empty()) throw std::runtime_error("sheet " + base + " has no page");
    if (pages.size() > 1 && (!format.plist || format.listTable || format.hashTable)) {
        throw std::runtime_error("sheet " + base + ": only property-list sheets have pages");
    }
    // Names must be unique across all pages, not just within one, because the pages are loaded
    // together. This runs before any output, so a duplicate leaves no files half written.
    std::set<std::string> names;
    for (const std::vector<Frame>& frames : pages) {
        for (const Frame& f : frames) {
            if (!names.insert(f.name()).second) throw std::runtime_error("duplicate frame " + f.name() + " in " + base);
        }
    }
    // Three pages of "ui" give the bases ui, ui_p2 and ui_p3, while pagePlists holds just the last
    // two, for the first page's list to name.
    std::vector<std::string> pageBases{base}, pagePlists;
    for (size_t n = 2; n <= pages.size(); ++n) {
        pageBases.push_back(fmt::format("{}_p{}", base, n));
        pagePlists.push_back(pageBases.back() + ".plist");
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        PackedSheet sheet = SheetPacker::pack(pages[i]);
        std::string imageName = pageBases[i] + format.imageExtension;
        writeImage(dir / imageName, sheet);
        if (format.plist) {
            OutputFile::writeText(dir / (pageBases[i] + ".plist"),
                                  plistText(sheet, imageName, i == 0 ? pagePlists : std::vector<std::string>{}));
        }
        // The table is named after base, not the page; the check above allows tables only with a
        // single page, so no later page can overwrite it. With both flags set, the list form is
        // the one written.
        if (format.listTable || format.hashTable) {
            OutputFile::writeText(dir / (base + ".json"), tableText(sheet, imageName, format.listTable));
        }
    }
}

}  // namespace artgen
