/*
 * Builds one large picture from the sheets and animations found on disk. Plists and animation sets
 * are first parsed into groups of items, each item naming an image and a box inside it. The items
 * then feed a name lookup for the board preview, which takes the top of the picture, and the rows
 * of labelled thumbnails below it. The height is computed from the groups before the surface is
 * created, so the drawing loop must advance by the same amounts.
 */
#include "tools/artgen/ContactSheet.h"

#include "tools/artgen/BoardPreview.h"
#include "tools/artgen/FontFaces.h"
#include "tools/artgen/OutputFile.h"

#include <cairo.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <memory>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int kColumns = 16, kThumb = 110, kCellW = 130, kCellH = 150, kTitleH = 50;

struct Item {
    std::string label;
    std::string image;
    int x, y, w, h;
};

struct Group {
    std::string title;
    std::vector<Item> items;
};

std::vector<std::filesystem::path> sortedFiles(const std::filesystem::path& dir, const std::string& ext) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() == ext) out.push_back(e.path());
    }
    // Directory iteration has no defined order; sorting gives the same sheet layout for the same
    // files.
    std::sort(out.begin(), out.end());
    return out;
}

Group plistGroup(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) throw std::runtime_error("cannot parse " + file.string());
    pugi::xml_node root = doc.child("plist").child("dict");
    Group g{file.filename().string(), {}};
    std::string texture;
    pugi::xml_node frames;
    // A plist dict is a flat run of key and value siblings, so the value is the node after its
    // key. Frames are read in a second pass because the texture name may come after them.
    for (pugi::xml_node k = root.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node value = k.next_sibling();
        if (std::string(k.text().get()) == "frames") frames = value;
        if (std::string(k.text().get()) == "metadata") {
            for (pugi::xml_node mk = value.child("key"); mk; mk = mk.next_sibling("key")) {
                if (std::string(mk.text().get()) == "textureFileName") texture = mk.next_sibling().text().get();
            }
        }
    }
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        Item item{k.text().get(), (file.parent_path() / texture).string(), 0, 0, 0, 0};
        pugi::xml_node dict = k.next_sibling("dict");
        for (pugi::xml_node fk = dict.child("key"); fk; fk = fk.next_sibling("key")) {
            if (std::string(fk.text().get()) == "frame") {
                // Text such as "{{2,4},{80,60}}" gives x 2, y 4, w 80, h 60. If nothing matches,
                // the box stays zero and the thumbnail is blank under its label.
                std::sscanf(fk.next_sibling().text().get(), "{{%d,%d},{%d,%d}}", &item.x, &item.y, &item.w, &item.h);
            }
        }
        g.items.push_back(item);
    }
    return g;
}

std::optional<nlohmann::json> readJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    // With exceptions off, a file that cannot be opened and one that is malformed both end as a
    // discarded value, hence nullopt.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// Returns nullopt for JSON that is no animation set, because the caller tries every .json file and
// frame tables are among them. Once a file qualifies, a missing frame table is an error and
// throws.
std::optional<Group> animationGroup(const std::filesystem::path& file) {
    auto set = readJson(file);
    if (!set || !set->is_object() || !set->contains("animations")) return std::nullopt;
    std::string base = (*set)["file"].get<std::string>();
    auto table = readJson(file.parent_path() / (base + ".json"));
    if (!table) throw std::runtime_error("missing frame table of " + file.string());
    std::map<std::string, nlohmann::json> frames;
    for (const auto& f : (*table)["frames"]) frames[f["filename"].get<std::string>()] = f["frame"];
    Group g{file.filename().string(), {}};
    std::string image = (file.parent_path() / (base + ".png")).string();
    for (const auto& a : (*set)["animations"]) {
        std::string name = a["name"].get<std::string>();
        // The first frame stands for the whole animation, and at() throws if the table lacks it.
        const nlohmann::json& r = frames.at(name + "_1.png");
        g.items.push_back(Item{name + " x" + std::to_string(a["framecount"].get<int>()), image, r["x"], r["y"], r["w"], r["h"]});
    }
    return g;
}

void label(cairo_t* cr, const std::string& text, double cx, double y, double size) {
    cairo_set_font_face(cr, FontFaces::bold());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Long names shrink to fit 124 pixels and short ones keep their size: a width of 248 at size
    // 14 gives size 7. The lower bound of 1 avoids dividing by zero for empty text.
    double scale = std::min(1.0, (kCellW - 6) / std::max(1.0, e.width));
    cairo_set_font_size(cr, size * scale);
    // Measured again at the final size, since centring needs the real width and bearing.
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, y);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

void ContactSheet::write(const std::filesystem::path& assetDir, const std::filesystem::path& outPng) {
    std::filesystem::path hd = assetDir / "hd";
    std::vector<Group> groups;
    for (const auto& p : sortedFiles(hd, ".plist")) groups.push_back(plistGroup(p));
    for (const auto& p : sortedFiles(hd, ".a2")) {
        if (auto g = animationGroup(p)) groups.push_back(*g);
    }
    // Sets stored as .json are pooled under one title instead of getting a group each.
    Group singles{"single-animation files (.json)", {}};
    for (const auto& p : sortedFiles(hd, ".json")) {
        if (auto g = animationGroup(p)) singles.items.insert(singles.items.end(), g->items.begin(), g->items.end());
    }
    groups.push_back(singles);
    std::map<std::string, BoardPreview::FrameSource> lookup;
    for (const Group& g : groups) {
        for (const Item& it : g.items) {
            // Cuts the frame count off an animation label, so "drop x8" is found as "drop". A
            // label without " x" gives npos and stays whole.
            std::string key = it.label.substr(0, it.label.find(" x"));
            // emplace keeps the first entry for a name, so a plist frame wins over an animation
            // added later.
            lookup.emplace(key, BoardPreview::FrameSource{it.image, it.x, it.y, it.w, it.h});
        }
    }
    int height = BoardPreview::kHeight;
    // Rounds up to whole rows: 17 items need (17 + 15) / 16 = 2 rows, so that group takes 50 + 300
    // pixels. An empty group still takes its title.
    for (const Group& g : groups) height += kTitleH + int((g.items.size() + kColumns - 1) / kColumns) * kCellH;
    int width = kColumns * kCellW;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.18, 0.2, 0.26);
    cairo_paint(cr);

    BoardPreview::draw(cr, lookup);
    // One surface per image path, shared by all its frames and freed when the map goes away.
    std::map<std::string, std::shared_ptr<cairo_surface_t>> images;
    int y = BoardPreview::kHeight;
    for (const Group& g : groups) {
        cairo_set_font_face(cr, FontFaces::bold());
        cairo_set_font_size(cr, 28);
        cairo_set_source_rgb(cr, 1, 0.85, 0.4);
        cairo_move_to(cr, 12, y + 36);
        cairo_show_text(cr, g.title.c_str());
        y += kTitleH;
        for (size_t i = 0; i < g.items.size(); ++i) {
            const Item& it = g.items[i];
            auto& img = images[it.image];
            if (!img) img.reset(cairo_image_surface_create_from_png(it.image.c_str()), cairo_surface_destroy);
            double cx = (i % kColumns) * kCellW, cy = y + (i / kColumns) * kCellH;
            cairo_rectangle(cr, cx + 4, cy + 4, kCellW - 8, kThumb + 8);
            // The row number is added because 16 columns is an even count; i alone would give
            // stripes instead of a chequered ground.
            cairo_set_source_rgb(cr, ((i / kColumns + i) % 2) ? 0.3 : 0.34, 0.33, 0.4);
            cairo_fill(cr);
            // Only ever shrinks. A frame of 220 by 110 gets 0.5 and is centred as 110 by 55;
            // smaller ones keep their real size.
            double s = std::min(1.0, double(kThumb) / std::max(it.w, it.h));
            cairo_save(cr);
            cairo_translate(cr, cx + (kCellW - it.w * s) / 2, cy + 8 + (kThumb - it.h * s) / 2);
            cairo_scale(cr, s, s);
            cairo_rectangle(cr, 0, 0, it.w, it.h);
            cairo_clip(cr);
            cairo_set_source_surface(cr, img.get(), -it.x, -it.y);
            cairo_paint(cr);
            cairo_restore(cr);
            label(cr, it.label, cx + kCellW / 2.0, cy + kThumb + 34, 14);
        }
        y += int((g.items.size() + kColumns - 1) / kColumns) * kCellH;
    }
    // The context holds its own reference to the surface; out stays valid for writing until its
    // own reference is dropped below.
    cairo_destroy(cr);
    OutputFile::writePng(outPng, out);
    cairo_surface_destroy(out);
}

}  // namespace artgen
