/*
 * Turns DejaVu TrueType files into font assets: copies under mapped names, BMFont text files with
 * PNG pages, and two strips of digits. To bake a font, each printable ASCII character is measured
 * on a scratch cairo context, drawn into its own Frame, placed by SheetPacker and painted onto one
 * page. Frames, glyph records and placements are parallel lists joined by index, so their order
 * must stay the same from measuring to writing. The cairo faces belong to the FontFaces cache and
 * are not destroyed here.
 */
#include "tools/artgen/FontBaker.h"

#include "tools/artgen/FontFaces.h"
#include "tools/artgen/Frame.h"
#include "tools/artgen/OutputFile.h"
#include "tools/artgen/SheetPacker.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace artgen {

namespace {

// The parts of a BMFont char line that do not depend on where the glyph lands on the page. Offsets
// run from the pen position and from the top of the text line.
struct Glyph {
    int code;
    int xoffset, yoffset, xadvance;
};

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The caller must release both objects: the returned context and the surface handed out through
// the reference. One pixel is enough, because the context is used for measuring and nothing is
// drawn on it.
cairo_t* measuringContext(cairo_surface_t*& surface, cairo_font_face_t* face, int size) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    return cr;
}

}  // namespace

std::vector<FontMapping> FontBaker::mappings() {
    return {
        {"arial", "DejaVuSans-Bold.ttf"},
        {"helvetica", "DejaVuSans.ttf"},
        {"verdana", "DejaVuSansCondensed-Bold.ttf"},
        {"times", "DejaVuSerif-Bold.ttf"},
        {"courier", "DejaVuSansMono-Bold.ttf"},
    };
}

std::vector<BitmapFontDef> FontBaker::bitmapFonts() {
    // Labels name fonts by a bare "<name>.ttf", found at the top of the search folders; buttons name
    // "fonts/courier_10.fnt" with its folder.
    return {{"arial", 60, ""}, {"helvetica", 60, ""}, {"verdana", 60, ""}, {"times", 60, ""},
            {"courier", 60, ""}, {"courier", 10, "fonts"}};
}

void FontBaker::writeAll(const std::filesystem::path& outDir) {
    for (const FontMapping& m : mappings()) {
        OutputFile::writeText(outDir / (m.name + ".ttf"), readAll(FontFaces::dejavuPath(m.ttfFile)));
    }
    // Definitions and TrueType files are joined by name, so a bitmap font gets baked only if
    // mappings() has an entry of the same name.
    for (const BitmapFontDef& b : bitmapFonts()) {
        for (const FontMapping& m : mappings()) {
            if (m.name == b.name) bake(FontFaces::dejavuPath(m.ttfFile), b.name, b.size, outDir / b.folder);
        }
    }
    std::filesystem::path digits = FontFaces::dejavuPath("DejaVuSans-Bold.ttf");
    bakeDigits(digits, "digits_white.png", 40, 56, 0xFFFFFF, outDir / "fonts");
    bakeDigits(digits, "digits_gold.png", 40, 56, 0xFFC93C, outDir / "fonts");
}

void FontBaker::bakeDigits(const std::filesystem::path& ttf, const std::string& fileName, int cellWidth, int cellHeight,
                           unsigned fillRgb, const std::filesystem::path& outDir) {
    Frame atlas(fileName, cellWidth * 10, cellHeight, [&](cairo_t* cr, double, double) {
        cairo_set_font_face(cr, FontFaces::fromFile(ttf.string()));
        cairo_set_font_size(cr, cellHeight * 0.8);
        for (int d = 0; d < 10; ++d) {
            std::string s(1, char('0' + d));
            cairo_text_extents_t e;
            cairo_text_extents(cr, s.c_str(), &e);
            // Centres the ink rather than the advance width; the bearing is subtracted because ink
            // starts that far from the text origin. For d = 1, a 40 wide cell, ink 20 wide and a
            // bearing of 3, the origin is 40 + 10 - 3 = 47 and the ink covers 50 to 70.
            cairo_move_to(cr, d * cellWidth + (cellWidth - e.width) / 2 - e.x_bearing,
                          (cellHeight - e.height) / 2 - e.y_bearing);
            cairo_text_path(cr, s.c_str());
        }
        // All ten digits are one path by now. The stroke goes first and keeps the path, so the
        // fill then covers the inner half of the outline and the digits keep their full weight.
        cairo_set_source_rgba(cr, 0.24, 0.14, 0.06, 0.9);
        cairo_set_line_width(cr, cellHeight * 0.08);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, ((fillRgb >> 16) & 0xFF) / 255.0, ((fillRgb >> 8) & 0xFF) / 255.0, (fillRgb & 0xFF) / 255.0);
        cairo_fill(cr);
    });
    OutputFile::writePng(outDir / fileName, atlas.surface());
}

void FontBaker::bake(const std::filesystem::path& ttf, const std::string& name, int size,
                     const std::filesystem::path& outDir) {
    cairo_font_face_t* face = FontFaces::fromFile(ttf.string());
    // Small sizes render taller than their nominal size so they stay legible at design resolution.
    int px = size < 20 ? 24 : size;
    // Outline on one side of the glyph: 60 px gives 3, and size 10, rendered at 24 px, gives 1.
    int outline = std::max(1, px / 20);
    cairo_surface_t* scratch = nullptr;
    cairo_t* m = measuringContext(scratch, face, px);
    cairo_font_extents_t fe;
    cairo_font_extents(m, &fe);
    // Distance from the top of the line to the baseline, including the outline above the tallest
    // glyph.
    int base = int(std::ceil(fe.ascent)) + outline;
    int lineHeight = int(std::ceil(fe.ascent + fe.descent)) + 2 * outline;

    std::vector<Frame> frames;
    std::vector<Glyph> glyphs;
    for (int code = 32; code < 127; ++code) {
        std::string s(1, char(code));
        cairo_text_extents_t e;
        cairo_text_extents(m, s.c_str(), &e);
        // The ink box relative to the pen, rounded outward and grown by the outline. With a
        // bearing of 2.4, width 30.2 and outline 3, x0 is 2 - 3 = -1 and w is 33 + 3 + 1 + 1 = 38.
        // The space has no ink and takes a 1x1 placeholder.
        int x0 = int(std::floor(e.x_bearing)) - outline, y0 = int(std::floor(e.y_bearing)) - outline;
        int w = code == 32 ? 1 : int(std::ceil(e.x_bearing + e.width)) + outline - x0 + 1;
        int h = code == 32 ? 1 : int(std::ceil(e.y_bearing + e.height)) + outline - y0 + 1;
        frames.emplace_back(std::to_string(code), w, h, [&](cairo_t* cr, double, double) {
            if (code == 32) return;
            cairo_set_font_face(cr, face);
            cairo_set_font_size(cr, px);
            // Shifts the pen so that the corner of the grown ink box falls on the frame's (0,0).
            cairo_move_to(cr, -x0, -y0);
            cairo_text_path(cr, s.c_str());
            cairo_set_source_rgba(cr, 0.16, 0.1, 0.06, 0.85);
            // A stroke is centred on the contour, so double width leaves exactly the reserved
            // outline outside it.
            cairo_set_line_width(cr, outline * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
        });
        // y0 counts from the baseline and is negative above it; adding base makes it count from
        // the line top, so base 59 and y0 -47 give 12.
        glyphs.push_back(Glyph{code, x0, base + y0, int(std::lround(e.x_advance))});
    }
    cairo_destroy(m);
    cairo_surface_destroy(scratch);

    PackedSheet sheet = SheetPacker::pack(frames, 1024);
    // The file name carries the nominal size while the info line carries the rendered one: size 10
    // gives courier_10 with size=24.
    std::string stem = fmt::format("{}_{}", name, size);
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheet.width, sheet.height);
    cairo_t* cr = cairo_create(page);
    std::string chars;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Placement& p = sheet.placements[i];
        const Glyph& g = glyphs[i];
        cairo_set_source_surface(cr, frames[i].surface(), p.x, p.y);
        cairo_paint(cr);
        // The space keeps its placeholder on the page so the indexes still match, but its char
        // line reports no area and just moves the pen.
        bool blank = g.code == 32;
        chars += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
                             g.code, p.x, p.y, blank ? 0 : frames[i].width(), blank ? 0 : frames[i].height(),
                             blank ? 0 : g.xoffset, blank ? 0 : g.yoffset, g.xadvance);
    }
    cairo_destroy(cr);
    OutputFile::writePng(outDir / (stem + ".png"), page);
    cairo_surface_destroy(page);

    std::string fnt = fmt::format(
        "info face=\"{}\" size={} bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 "
        "spacing={},{} outline={}\n"
        "common lineHeight={} base={} scaleW={} scaleH={} pages=1 packed=0\n"
        "page id=0 file=\"{}.png\"\n"
        "chars count={}\n{}kernings count=0\n",
        name, px, SheetPacker::kGap, SheetPacker::kGap, outline, lineHeight, base, sheet.width, sheet.height, stem,
        glyphs.size(), chars);
    OutputFile::writeText(outDir / (stem + ".fnt"), fnt);
}

}  // namespace artgen
