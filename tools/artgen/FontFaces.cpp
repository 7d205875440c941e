/*
 * Opens TrueType files with FreeType and wraps them as cairo faces, cached by path string, so a
 * repeated request returns the same pointer. The cache keeps ownership, and callers must not
 * destroy what they get.
 */
#include "tools/artgen/FontFaces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>

namespace artgen::FontFaces {

namespace {
// FreeType starts on the first request; if that throws, the static stays unset and the next call
// tries again.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType init failed");
        return l;
    }();
    return lib;
}
}  // namespace

std::string dejavuPath(const std::string& fileName) { return "/usr/share/fonts/truetype/dejavu/" + fileName; }

cairo_font_face_t* fromFile(const std::string& path) {
    // Faces live for the whole tool run; the process exits right after.
    static std::map<std::string, cairo_font_face_t*> faces;
    auto it = faces.find(path);
    if (it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot open font " + path);
    // Cairo does not take ownership of the FT_Face, which must stay open while the cairo face is
    // in use.
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    faces[path] = cf;
    return cf;
}

cairo_font_face_t* bold() { return fromFile(dejavuPath("DejaVuSans-Bold.ttf")); }

}  // namespace artgen::FontFaces
