/*
 * Defines the named picture sheets: which frames each one holds, at what size, and which drawing
 * call fills them. A builder function per sheet fills a list through add; frames() finds the
 * builder by sheet name, and pages() splits its result by pageOf, which goes by sheet and frame
 * names alone. A sheet name therefore has to agree between sheets(), builders() or the scene1
 * case, and pageOf where the sheet has several pages. Renaming a frame can move it to another page
 * without any error. Only scene1 is handed the outside input, the map layout.
 */
#include "tools/artgen/SheetCatalog.h"

#include "tools/artgen/BoardArt.h"
#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/MapArt.h"
#include "tools/artgen/ObstacleArt.h"
#include "tools/artgen/Painter.h"
#include "tools/artgen/PieceArt.h"
#include "tools/artgen/SceneryArt.h"
#include "tools/artgen/SocialArt.h"
#include "tools/artgen/TitleArt.h"
#include "tools/artgen/UiArt.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace artgen {

namespace {
namespace U = UiArt;
using Frames = std::vector<Frame>;
// Side in pixels of the square cell pictures; the walls in gridOrnament take it as their length.
constexpr int kCell = 120;
// The map layout stacks one screen-high picture on the next.
constexpr int kMapPictureHeight = 1920;

// Frames keep the order of these calls within their page, and `name` is what pageOf sorts them by.
// The size comes back to the draw function as w and h, so positions given as fractions follow a
// change made here.
void add(Frames& f, const std::string& name, int w, int h, const DrawFn& draw) { f.emplace_back(name, w, h, draw); }

// Appends two families from one table: the icons at 140 by 140, then five larger banner pictures
// that run the same icon drawings inside a disc and a ring. A change to one of the first five
// icons therefore shows in its banner too.
void addBoosterIcons(Frames& f) {
    struct Icon { const char* name; DrawFn draw; };
    // The banners below refer to the entries 0 to 4 by index. A new icon goes at the end; one
    // inserted earlier would shift the rest and put the wrong pictures on the banners.
    const Icon icons[] = {
        {"booster_matchLRow.png", [](cairo_t* cr, double w, double h) { EffectArt::rocket(cr, w, h, false, 0); }},
        {"booster_matchLCol.png", [](cairo_t* cr, double w, double h) { EffectArt::rocket(cr, w, h, true, 0); }},
        {"booster_removeNine.png", [](cairo_t* cr, double w, double h) { PieceArt::bomb(cr, w, h, 1, 0.2); }},
        {"booster_removeOneChess.png",
         [](cairo_t* cr, double w, double h) {
             // The tilted spoon reaches past its frame: drawn smaller about the middle.
             cairo_save(cr);
             Painter::scaleAbout(cr, w / 2, h / 2, 0.8, 0.8);
             EffectArt::spoon(cr, w, h, 0.2);
             cairo_restore(cr);
         }},
        {"booster_removeSameColor.png", [](cairo_t* cr, double w, double h) { EffectArt::colourClear(cr, w, h, 0.3); }},
        {"booster_cake.png", [](cairo_t* cr, double w, double h) { PieceArt::colourBomb(cr, w, h, 0); }},
        {"booster_addFiveMoves.png",
         [](cairo_t* cr, double w, double h) {
             U::badge(cr, w, h, "+5", U::Palette::kGreen);
         }},
        {"booster_putRemoveNine.png",
         [](cairo_t* cr, double w, double h) {
             PieceArt::piece(cr, w, h, 2);
             PieceArt::specialOverlay(cr, w, h, 2, 0.25);
         }},
    };
    for (const Icon& i : icons) add(f, i.name, 140, 140, i.draw);
    // The use banner's pictures: the in-level booster's icon, larger, on a lit disc in a ring.
    struct Banner { int number; int icon; Color tone; };
    // The first number goes into the file name, the second is an index into `icons`. So zhongcx1
    // shows the spoon (3), zhongcx2 and zhongcx3 the two rockets (0 and 1), zhongcx4 the bomb (2)
    // and zhongcx5 the colour clear (4).
    const Banner banners[] = {{1, 3, U::Palette::kBlue}, {2, 0, U::Palette::kOrange}, {3, 1, U::Palette::kGreen},
                              {4, 2, U::Palette::kRed}, {5, 4, U::Palette::kPurple}};
    for (const Banner& b : banners) {
        // Copied, so that the lambda does not depend on the local `icons` table, which is gone
        // once this function returns.
        const DrawFn icon = icons[b.icon].draw;
        const Color tone = b.tone;
        add(f, "zhongcx" + std::to_string(b.number) + ".png", 220, 220, [icon, tone](cairo_t* cr, double w, double h) {
            Painter::glow(cr, w / 2, h / 2, w * 0.5, tone.withAlpha(0.55));
            // 6.2832 is slightly more than two pi, so the circle closes completely.
            cairo_arc(cr, w / 2, h / 2, w * 0.4, 0, 6.2832);
            Painter::fillGlossy(cr, tone.lighter(0.55), w / 2, h / 2, w * 0.4, w * 0.03);
            U::ring(cr, w, h, U::Palette::kGold, w * 0.05);
            cairo_save(cr);
            // 0.18 on either side of 0.64 centres the icon. On the 220 pixel frame it is drawn
            // 140.8 wide, almost exactly its own size of 140.
            cairo_translate(cr, w * 0.18, h * 0.18);
            icon(cr, w * 0.64, h * 0.64);
            cairo_restore(cr);
        });
    }
    // The banner's strip across the screen: a band that fades out at its top and bottom edges.
    add(f, "booster_banner.png", 1080, 240, [](cairo_t* cr, double w, double h) {
        // The colour is the same at all four stops and only the alpha changes: 0 at the top edge,
        // 0.78 between a quarter and three quarters of the height, and 0 again at the bottom. On
        // 240 pixels each fade takes 60.
        cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, h);
        const Color c = Color::hex(0x4527A0);
        cairo_pattern_add_color_stop_rgba(band, 0, c.r, c.g, c.b, 0);
        cairo_pattern_add_color_stop_rgba(band, 0.25, c.r, c.g, c.b, 0.78);
        cairo_pattern_add_color_stop_rgba(band, 0.75, c.r, c.g, c.b, 0.78);
        cairo_pattern_add_color_stop_rgba(band, 1, c.r, c.g, c.b, 0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, band);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this gives up only the one from
        // the create call; without it the pattern would leak.
        cairo_pattern_destroy(band);
        // Two gold lines lie just outside the evenly coloured middle. Taking off half the
        // thickness centres each on its height; at 240 pixels a line is 5.76 thick.
        for (double y : {h * 0.22, h * 0.78}) {
            cairo_rectangle(cr, 0, y - h * 0.012, w, h * 0.024);
            Painter::setColor(cr, U::Palette::kGold.withAlpha(0.9));
            cairo_fill(cr);
        }
    });
}

Frames uiNew1() {
    Frames f;
    add(f, "white.png", 16, 16, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
    add(f, "head_panel.png", 1040, 250, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, U::Palette::kPanel, U::Palette::kPanelRim);
    });
    add(f, "booster_bar.png", 1040, 190, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xB39DDB), Color::hex(0x4527A0));
    });
    add(f, "booster_slot.png", 150, 150, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xEDE7F6), Color::hex(0x5E35B1));
    });
    add(f, "booster_count_bg.png", 56, 56, [](cairo_t* cr, double w, double h) {
        cairo_arc(cr, w / 2, h / 2, w * 0.45, 0, 6.2832);
        Painter::fillGlossy(cr, U::Palette::kRed, w / 2, h / 2, w * 0.45, w * 0.06);
    });
    add(f, "booster_lock.png", 80, 80, [](cairo_t* cr, double w, double h) {
        U::roundButton(cr, w, h, Color::hex(0x757575), U::Glyph::Lock);
    });
    add(f, "moves_panel.png", 220, 200, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0x81D4FA), Color::hex(0x0277BD));
    });
    add(f, "target_panel.png", 460, 200, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xFFF9C4), Color::hex(0xF57F17));
    });
    add(f, "target_done.png", 64, 64, [](cairo_t* cr, double w, double h) {
        U::roundButton(cr, w, h, U::Palette::kGreen, U::Glyph::Check);
    });
    add(f, "score_bar_bg.png", 560, 44, [](cairo_t* cr, double w, double h) { U::bar(cr, w, h, {}, true); });
    // Eight pixels smaller than its background in both directions, which leaves a rim of 4 when
    // the two are centred on each other. The two sizes have to change together.
    add(f, "score_bar_fill.png", 552, 36, [](cairo_t* cr, double w, double h) {
        U::bar(cr, w, h, Color::hex(0xFF7043), false);
    });
    add(f, "score_gauge_bg.png", 300, 150, [](cairo_t* cr, double w, double h) { U::gaugeArc(cr, w, h, {}, true); });
    add(f, "score_gauge_fill.png", 300, 150, [](cairo_t* cr, double w, double h) {
        U::gaugeArc(cr, w, h, Color::hex(0xFF7043), false);
    });
    // Twelve pixels wider and six taller than the gauge pictures, so when it is centred on the
    // same base line it reaches 6 pixels past them at the left, right and top.
    add(f, "score_gauge_stencil.png", 312, 156, [](cairo_t* cr, double w, double h) { U::halfDisc(cr, w, h); });
    add(f, "setting_panel.png", 560, 150, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xE3F2FD), Color::hex(0x1565C0));
    });
    add(f, "moves_icon.png", 160, 160, [](cairo_t* cr, double w, double h) { U::badge(cr, w, h, "+", U::Palette::kBlue); });
    // The gauge turns its stars to face away from the centre of its arc, so they are drawn upside down.
    add(f, "gauge_star.png", 64, 64, [](cairo_t* cr, double w, double h) { U::star(cr, w, h, true, true); });
    add(f, "gauge_star_gray.png", 64, 64, [](cairo_t* cr, double w, double h) { U::star(cr, w, h, false, true); });
    add(f, "score_star.png", 64, 64, [](cairo_t* cr, double w, double h) { U::star(cr, w, h, true); });
    add(f, "score_star_gray.png", 64, 64, [](cairo_t* cr, double w, double h) { U::star(cr, w, h, false); });
    add(f, "pause_button.png", 120, 120, [](cairo_t* cr, double w, double h) {
        U::roundButton(cr, w, h, U::Palette::kBlue, U::Glyph::Pause);
    });
    // A caption added here stays on the sheet's own image, as ready_go.png does, unless its name
    // starts with "praise_" or is listed in pageOf.
    struct Caption { const char* name; const char* text; std::uint32_t colour; };
    const Caption captions[] = {
        {"praise_nice.png", "Nice!", 0x4FC3F7},          {"praise_great.png", "Great!", 0x9CCC65},
        {"praise_amazing.png", "Amazing!", 0xFFB74D},    {"praise_unbelievable.png", "Unbelievable!", 0xF06292},
        {"target_complete.png", "Complete!", 0xFFD54F}, {"shuffle_notice.png", "Shuffle!", 0x81D4FA},
        {"no_moves.png", "No more moves", 0xE57373},      {"ready_go.png", "Ready? Go!", 0xFFD54F},
        {"bonus_time.png", "Bonus Time!", 0xFFD54F},
    };
    for (const Caption& c : captions) {
        // `c` is copied, but its text is still a pointer. That works because the captions are
        // string literals, which live as long as the program; a text put together at run time
        // would have to be held as a std::string.
        add(f, c.name, 640, 200, [c](cairo_t* cr, double w, double h) { U::caption(cr, w, h, c.text, Color::hex(c.colour)); });
    }
    add(f, "boom_alert.png", 144, 144, [](cairo_t* cr, double w, double h) { U::ring(cr, w, h, Color{1, 1, 1, 1}, w * 0.06); });
    add(f, "booster_mark.png", kCell, kCell, [](cairo_t* cr, double w, double h) { EffectArt::halo(cr, w, h, 0, true); });
    addBoosterIcons(f);
    return f;
}

Frames uiNew2() {
    Frames f;
    // Piece i is named 1001 + i, so six colours take 1001 to 1006 and the colour bomb's fixed 1007
    // follows. A seventh colour would produce a second 1007.png.
    for (int i = 0; i < PieceArt::kColours; ++i) {
        add(f, std::to_string(1001 + i) + ".png", kCell, kCell, [i](cairo_t* cr, double w, double h) { PieceArt::piece(cr, w, h, i); });
    }
    add(f, "1007.png", kCell, kCell, [](cairo_t* cr, double w, double h) { PieceArt::colourBomb(cr, w, h, 0); });
    add(f, "1101.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::collectable(cr, w, h, 0, 0); });
    add(f, "1102.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::collectable(cr, w, h, 1, 0); });
    add(f, "1103.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::mouse(cr, w, h, false, 0); });
    add(f, "1104.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::jewel(cr, w, h, 0, 0); });
    add(f, "6101.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::crate(cr, w, h, 0); });
    add(f, "6102.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::ice(cr, w, h, 1, 0.25); });
    add(f, "6103.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::grass(cr, w, h, 1, 0); });
    add(f, "6104.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::lock(cr, w, h, 0); });
    add(f, "6105.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::chocolate(cr, w, h, 0); });
    add(f, "6106.png", kCell, kCell, [](cairo_t* cr, double w, double h) { EffectArt::flyIcon(cr, w, h, 0, 0); });
    add(f, "6107.png", kCell, kCell, [](cairo_t* cr, double w, double h) { EffectArt::flyIcon(cr, w, h, 1, 0); });
    // The drawing of 6102 again with 2 in place of 1; 6109 is paired with 6103 in the same way.
    add(f, "6108.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::ice(cr, w, h, 2, 0.25); });
    add(f, "6109.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::grass(cr, w, h, 2, 0); });
    add(f, "6112.png", kCell, kCell, [](cairo_t* cr, double w, double h) { EffectArt::flyIcon(cr, w, h, 2, 0); });
    add(f, "bonus_star.png", 100, 100, [](cairo_t* cr, double w, double h) { EffectArt::bonusStar(cr, w, h, 0); });
    add(f, "fail_no_moves.png", 300, 300, [](cairo_t* cr, double w, double h) {
        U::roundButton(cr, w, h, U::Palette::kBlue, U::Glyph::Cross);
    });
    add(f, "fail_ginger_top.png", 300, 300, [](cairo_t* cr, double w, double h) {
        PieceArt::gingerman(cr, w, h, 1, true, 0.25);
    });
    add(f, "fail_boom.png", 300, 300, [](cairo_t* cr, double w, double h) { PieceArt::bomb(cr, w, h, 1, 0.1); });
    add(f, "fail_shuffle.png", 300, 300, [](cairo_t* cr, double w, double h) {
        U::roundButton(cr, w, h, U::Palette::kOrange, U::Glyph::Retry);
    });
    // The file number counts from 1, while the drawing is passed twice the loop value: firework_1
    // gets 0, firework_2 gets 2 and firework_3 gets 4.
    for (int i = 0; i < 3; ++i) {
        add(f, "firework_" + std::to_string(i + 1) + ".png", 300, 300,
            [i](cairo_t* cr, double w, double h) { EffectArt::firework(cr, w, h, i * 2, 0.6); });
    }
    // A trail below a bright head. The glow sits a fifth of the way down, and a vertical stroke
    // runs from there to the bottom edge, fading from opaque yellow to fully transparent orange.
    // On 40 by 120 the stroke is 12 wide, and the glow's radius of 20 fits above its centre at y =
    // 24.
    add(f, "firework_rocket.png", 40, 120, [](cairo_t* cr, double w, double h) {
        Painter::glow(cr, w / 2, h * 0.2, w * 0.5, Color{1, 0.9, 0.5, 1});
        cairo_move_to(cr, w / 2, h * 0.2);
        cairo_line_to(cr, w / 2, h);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, h * 0.2, 0, h);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.5, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, w * 0.3);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    });
    return f;
}

// Dialog pictures and buttons. pageOf lists this sheet's large dialog pictures and its round
// buttons one by one; what is not listed there, such as the wide buttons and the logo, stays on
// the sheet's own image.
Frames ui1() {
    Frames f;
    add(f, "dialog_bg.png", 920, 1100, [](cairo_t* cr, double w, double h) { U::panel(cr, w, h, U::Palette::kPanel, U::Palette::kPanelRim); });
    add(f, "dialog_small_bg.png", 860, 640, [](cairo_t* cr, double w, double h) { U::panel(cr, w, h, U::Palette::kPanel, U::Palette::kPanelRim); });
    add(f, "dialog_inner.png", 760, 300, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xFFE0B2), Color::hex(0xD7A36B));
    });
    add(f, "dialog_title.png", 760, 180, [](cairo_t* cr, double w, double h) { U::ribbon(cr, w, h, U::Palette::kRed); });
    struct Btn { const char* name; Color c; const char* label; };
    // An empty label leaves a bare button. The other words are painted into the picture, so
    // changing one means drawing the sheet again.
    const Btn buttons[] = {
        {"button_green.png", U::Palette::kGreen, ""},   {"button_orange.png", U::Palette::kOrange, ""},
        {"button_blue.png", U::Palette::kBlue, ""},     {"button_red.png", U::Palette::kRed, ""},
        {"button_play.png", U::Palette::kGreen, "Play"}, {"button_next.png", U::Palette::kGreen, "Next"},
        {"button_retry.png", U::Palette::kOrange, "Retry"}, {"button_buy.png", U::Palette::kGreen, "Buy"},
        {"button_ok.png", U::Palette::kBlue, "OK"},
    };
    for (const Btn& b : buttons) {
        add(f, b.name, 400, 150, [b](cairo_t* cr, double w, double h) { U::button(cr, w, h, b.c, b.label); });
    }
    struct Round { const char* name; Color c; U::Glyph g; };
    // The on and off buttons share a glyph and differ only in colour, green against grey. Each
    // name here is repeated in pageOf's `round` set, and a new button has to be added there to
    // join the others on their page.
    const Round rounds[] = {
        {"button_close.png", U::Palette::kRed, U::Glyph::Close},     {"button_settings.png", U::Palette::kBlue, U::Glyph::Gear},
        {"button_music_on.png", U::Palette::kGreen, U::Glyph::Music}, {"button_music_off.png", Color::hex(0x9E9E9E), U::Glyph::Music},
        {"button_sound_on.png", U::Palette::kGreen, U::Glyph::Sound}, {"button_sound_off.png", Color::hex(0x9E9E9E), U::Glyph::Sound},
        {"button_help.png", U::Palette::kOrange, U::Glyph::Help},    {"button_back.png", U::Palette::kOrange, U::Glyph::Back},
        {"button_plus.png", U::Palette::kGreen, U::Glyph::Plus},     {"button_exit.png", U::Palette::kRed, U::Glyph::Back},
    };
    for (const Round& r : rounds) {
        add(f, r.name, 130, 130, [r](cairo_t* cr, double w, double h) { U::roundButton(cr, w, h, r.c, r.g); });
    }
    add(f, "star_big.png", 200, 200, [](cairo_t* cr, double w, double h) { U::star(cr, w, h, true); });
    add(f, "star_big_gray.png", 200, 200, [](cairo_t* cr, double w, double h) { U::star(cr, w, h, false); });
    // The three cups are one drawing with a different colour and number: gold with 1, pale grey
    // with 2, brown with 3.
    add(f, "mingpaijx.png", 120, 140, [](cairo_t* cr, double w, double h) { U::cup(cr, w, h, U::Palette::kGold, 1); });
    add(f, "mingpaiyx.png", 120, 140, [](cairo_t* cr, double w, double h) { U::cup(cr, w, h, Color::hex(0xCFD8DC), 2); });
    add(f, "mingpaitx.png", 120, 140, [](cairo_t* cr, double w, double h) { U::cup(cr, w, h, Color::hex(0xD7904A), 3); });
    add(f, "shenglibei.png", 900, 520, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xFFF59D), Color::hex(0xF9A825));
        Painter::glow(cr, w / 2, h / 2, h * 0.5, Color{1, 1, 1, 0.5});
    });
    add(f, "shibaibei.png", 900, 520, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xB0BEC5), Color::hex(0x455A64));
    });
    add(f, "high_score_mark.png", 220, 220, [](cairo_t* cr, double w, double h) { U::badge(cr, w, h, "BEST", U::Palette::kRed); });
    add(f, "complete_light.png", 700, 700, [](cairo_t* cr, double w, double h) { U::lightRays(cr, w, h, Color::hex(0xFFF59D)); });
    add(f, "title_logo.png", 900, 420, [](cairo_t* cr, double w, double h) { SceneryArt::logo(cr, w, h); });
    add(f, "mascot.png", 300, 300, [](cairo_t* cr, double w, double h) {
        CharacterArt::mascot(cr, w, h, CharacterArt::Mood::Normal, 0, 0);
    });
    add(f, "role_mascot.png", 360, 360, [](cairo_t* cr, double w, double h) {
        CharacterArt::mascot(cr, w, h, CharacterArt::Mood::Happy, 0.25, 0);
    });
    add(f, "role_gingerman.png", 360, 360, [](cairo_t* cr, double w, double h) { PieceArt::gingerman(cr, w, h, 5, false, 0.25); });
    add(f, "story_panel.png", 1000, 600, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xE1F5FE), Color::hex(0x0288D1));
    });
    return f;
}

// pageOf has no case for this sheet, so all its frames share one page, including those that
// SocialArt adds at the end.
Frames ui2() {
    Frames f;
    // The frame round a chosen pre-level booster, with a tick in its corner; in a shared sheet,
    // as the start dialog and the level's failed dialog both show it.
    add(f, "booster_selector.png", 170, 170, [](cairo_t* cr, double w, double h) {
        U::ring(cr, w, h, U::Palette::kGreen, w * 0.07);
        U::glyph(cr, w * 0.8, h * 0.8, w * 0.22, U::Glyph::Check, U::Palette::kGreen);
    });
    add(f, "coin.png", 80, 80, [](cairo_t* cr, double w, double h) { U::coin(cr, w, h); });
    // Each pack passes one more than its number, so coin_pack_1 asks for 2 and coin_pack_6 for 7.
    for (int i = 1; i <= 6; ++i) {
        add(f, "coin_pack_" + std::to_string(i) + ".png", 200, 200, [i](cairo_t* cr, double w, double h) { U::coinStack(cr, w, h, i + 1); });
    }
    add(f, "coin_badge_hot.png", 120, 120, [](cairo_t* cr, double w, double h) { U::badge(cr, w, h, "HOT", U::Palette::kRed); });
    add(f, "coin_badge_best.png", 120, 120, [](cairo_t* cr, double w, double h) { U::badge(cr, w, h, "BEST", U::Palette::kPurple); });
    add(f, "life.png", 90, 90, [](cairo_t* cr, double w, double h) { U::life(cr, w, h, true); });
    add(f, "life_empty.png", 90, 90, [](cairo_t* cr, double w, double h) { U::life(cr, w, h, false); });
    add(f, "shop_item_bg.png", 820, 190, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xFFF8E1), Color::hex(0xFFB300));
    });
    add(f, "top_counter_bg.png", 300, 90, [](cairo_t* cr, double w, double h) { U::bar(cr, w, h, {}, true); });
    add(f, "progress_bg.png", 600, 50, [](cairo_t* cr, double w, double h) { U::bar(cr, w, h, {}, true); });
    add(f, "progress_fill.png", 590, 40, [](cairo_t* cr, double w, double h) { U::bar(cr, w, h, U::Palette::kGreen, false); });
    // Eight dots on a circle, each more opaque than the one before: alpha runs from 0.3 at i = 0
    // to 0.9125 at i = 7. The first lies at the right, and as y grows downward the dots brighten
    // clockwise. The circle's 0.36 plus the dot's 0.07 stays inside the half width of 0.5.
    add(f, "connecting.png", 120, 120, [](cairo_t* cr, double w, double h) {
        for (int i = 0; i < 8; ++i) {
            double a = 6.2832 * i / 8;
            cairo_arc(cr, w / 2 + w * 0.36 * std::cos(a), h / 2 + h * 0.36 * std::sin(a), w * 0.07, 0, 6.2832);
            Painter::setColor(cr, Color{1, 1, 1, 0.3 + 0.7 * i / 8});
            cairo_fill(cr);
        }
    });
    add(f, "photo_frame.png", 110, 110, [](cairo_t* cr, double w, double h) {
        Painter::roundedRect(cr, 4, 4, w - 8, h - 8, w * 0.2);
        Painter::setColor(cr, Color::hex(0xFFFFFF));
        cairo_set_line_width(cr, w * 0.08);
        cairo_stroke(cr);
    });
    add(f, "avatar_default.png", 100, 100, [](cairo_t* cr, double w, double h) {
        CharacterArt::mascot(cr, w, h, CharacterArt::Mood::Happy, 0, 0);
    });
    add(f, "rank_panel.png", 1000, 220, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0xE3F2FD), Color::hex(0x1565C0));
    });
    // The path is inset by 2 because the 4 pixel outline is centred on it and spreads 2 outward,
    // just reaching the edge of the frame. cairo_fill_preserve keeps the path for that outline; a
    // plain cairo_fill would clear it and the stroke would draw nothing.
    add(f, "input_bg.png", 600, 100, [](cairo_t* cr, double w, double h) {
        Painter::roundedRect(cr, 2, 2, w - 4, h - 4, h * 0.3);
        Painter::setColor(cr, Color::hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        Painter::setColor(cr, U::Palette::kPanelRim);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    });
    add(f, "toast_bg.png", 700, 120, [](cairo_t* cr, double w, double h) {
        // A corner radius of half the height turns both ends into half circles.
        Painter::roundedRect(cr, 0, 0, w, h, h / 2);
        Painter::setColor(cr, Color{0, 0, 0, 0.7});
        cairo_fill(cr);
    });
    add(f, "tutorial_hand.png", 140, 180, [](cairo_t* cr, double w, double h) { U::hand(cr, w, h); });
    add(f, "tutorial_arrow.png", 100, 140, [](cairo_t* cr, double w, double h) { U::arrow(cr, w, h, U::Palette::kOrange); });
    add(f, "tutorial_dialog.png", 900, 320, [](cairo_t* cr, double w, double h) { U::panel(cr, w, h, U::Palette::kPanel, U::Palette::kPanelRim); });
    // Body and tail are gathered in one path and filled by a single call, which closes the open
    // tail by itself. The tip stops 2 pixels above the bottom of the frame.
    add(f, "bubble_panel.png", 260, 120, [](cairo_t* cr, double w, double h) {
        Painter::roundedRect(cr, 2, 2, w - 4, h * 0.78, h * 0.3);
        cairo_move_to(cr, w * 0.42, h * 0.78);
        cairo_line_to(cr, w * 0.5, h - 2);
        cairo_line_to(cr, w * 0.58, h * 0.78);
        Painter::setColor(cr, Color::hex(0xFFFFFF));
        cairo_fill(cr);
    });
    SocialArt::addFrames(f);
    return f;
}

Frames mapElement1() {
    Frames f;
    // The place in this list is the state passed to SceneryArt::levelButton, so the order must
    // stay: 0 draws the grey button with the lock, 3 the green one.
    const char* states[4] = {"locked", "open", "current", "done"};
    for (int s = 0; s < 4; ++s) {
        add(f, std::string("level_button_") + states[s] + ".png", 140, 140,
            [s](cairo_t* cr, double w, double h) { SceneryArt::levelButton(cr, w, h, s); });
    }
    add(f, "map_star.png", 44, 44, [](cairo_t* cr, double w, double h) { U::star(cr, w, h, true); });
    add(f, "map_star_gray.png", 44, 44, [](cairo_t* cr, double w, double h) { U::star(cr, w, h, false); });
    // The plate under a level button's stars, with three empty places.
    add(f, "map_star_plate.png", 150, 56, [](cairo_t* cr, double w, double h) {
        Painter::roundedRect(cr, 3, 3, w - 6, h - 6, h * 0.45);
        Painter::setColor(cr, Color::hex(0x4E342E, 0.75));
        cairo_fill(cr);
        // Centres of the three places as fractions of the frame, the middle one higher than its
        // neighbours. On 150 by 56 they fall at (33, 28), (75, 20) and (117, 28).
        const double places[3][2] = {{0.22, 0.5}, {0.5, 0.36}, {0.78, 0.5}};
        for (const auto& p : places) {
            Painter::star(cr, w * p[0], h * p[1], 5, h * 0.36, h * 0.16, -90);
            Painter::setColor(cr, Color::hex(0xFFFFFF, 0.25));
            cairo_fill(cr);
        }
    });
    add(f, "map_top_bar.png", 1080, 150, [](cairo_t* cr, double w, double h) {
        U::panel(cr, w, h, Color::hex(0x8D6E63), Color::hex(0x4E342E));
    });
    add(f, "map_self_marker.png", 110, 130, [](cairo_t* cr, double w, double h) {
        // Outline of the marker, starting from its tip at the bottom. Cairo's angles grow
        // clockwise when y points down, so the arc from 3.5 to 5.92 radians passes over the top
        // from left to right, and closing the path leads back to the tip.
        cairo_move_to(cr, w / 2, h * 0.96);
        cairo_line_to(cr, w * 0.18, h * 0.5);
        cairo_arc(cr, w / 2, h * 0.38, w * 0.38, 3.5, 5.92);
        cairo_close_path(cr);
        Painter::fillGlossy(cr, U::Palette::kRed, w / 2, h * 0.4, w * 0.42, w * 0.04);
        cairo_arc(cr, w / 2, h * 0.38, w * 0.22, 0, 6.2832);
        Painter::setColor(cr, Color::hex(0xFFFFFF));
        cairo_fill(cr);
    });
    return f;
}

Frames mapElement2() {
    Frames f;
    for (int i = 1; i <= 2; ++i) {
        add(f, "cloud_" + std::to_string(i) + ".png", 680, 440, [i](cairo_t* cr, double w, double h) { MapArt::cloud(cr, w, h, i); });
    }
    add(f, "cloud_lock.png", 160, 160, [](cairo_t* cr, double w, double h) { U::roundButton(cr, w, h, U::Palette::kOrange, U::Glyph::Lock); });
    // File numbers count from 1 but the variant from 0: tree_1 is the round tree, tree_2 the one
    // made of triangles.
    add(f, "tree_1.png", 160, 220, [](cairo_t* cr, double w, double h) { SceneryArt::tree(cr, w, h, 0); });
    add(f, "tree_2.png", 140, 240, [](cairo_t* cr, double w, double h) { SceneryArt::tree(cr, w, h, 1); });
    add(f, "house.png", 220, 220, [](cairo_t* cr, double w, double h) { SceneryArt::house(cr, w, h); });
    return f;
}

Frames loading() {
    Frames f;
    // Logo and mascot are painted into the backdrop itself. Their margins centre them: 0.08 + 0.84
    // + 0.08 and 0.3 + 0.4 + 0.3 of the width. Their heights are taken from w as well, so their
    // proportions do not depend on the height of the frame.
    add(f, "loading_bg.png", 1080, 1920, [](cairo_t* cr, double w, double h) {
        SceneryArt::loadingBackground(cr, w, h);
        cairo_save(cr);
        cairo_translate(cr, w * 0.08, h * 0.2);
        SceneryArt::logo(cr, w * 0.84, w * 0.4);
        cairo_restore(cr);
        // The first shift has been undone by now; otherwise the mascot's offset would be added to
        // the logo's.
        cairo_save(cr);
        cairo_translate(cr, w * 0.3, h * 0.5);
        CharacterArt::mascot(cr, w * 0.4, w * 0.4, CharacterArt::Mood::Happy, 0, 0);
        cairo_restore(cr);
    });
    // The whole frame is filled first, so whatever the bar leaves uncovered shows this colour and
    // does not stay transparent. The fill picture below does the same in dark brown.
    add(f, "loading_bar_bg.png", 700, 60, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        Painter::setColor(cr, Color::hex(0xFFA04A));
        cairo_fill(cr);
        U::bar(cr, w, h, {}, true);
    });
    add(f, "loading_bar_fill.png", 690, 50, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        Painter::setColor(cr, Color::hex(0x3E2723));
        cairo_fill(cr);
        U::bar(cr, w, h, U::Palette::kGreen, false);
    });
    return f;
}

// Reads the layout once, makes as many screen-high map pictures as its height needs and adds the
// level's backdrop. It throws before reading anything when no layout was given.
Frames scene1(const SheetInputs& inputs) {
    if (inputs.mapLayout.empty()) throw std::runtime_error("scene1 needs the map layout file");
    // Each map picture's draw function holds this pointer by value, so the plan lives as long as
    // any of them does, and the pictures share one plan without copying it.
    const auto plan = std::make_shared<MapArt::MapPlan>(MapArt::readPlan(inputs.mapLayout));
    // Rounded up, so that a last screen which is only partly used still gets its picture: 4000 /
    // 1920 is about 2.08 and gives 3.
    const int pictures = static_cast<int>(std::ceil(plan->height / kMapPictureHeight));
    Frames f;
    // File names count from 1 and MapArt::background from 0, hence the i - 1. pageOf reads the
    // number back out of the name, so the form "bg_" plus number has to stay.
    for (int i = 1; i <= pictures; ++i) {
        add(f, "bg_" + std::to_string(i) + ".png", 1080, kMapPictureHeight,
            [i, plan](cairo_t* cr, double w, double h) { MapArt::background(cr, w, h, i - 1, *plan); });
    }
    add(f, "game_bg.png", 1080, 1920, [](cairo_t* cr, double w, double h) { SceneryArt::levelBackground(cr, w, h); });
    return f;
}

// The title's and the story's pictures, and the title's own buttons and marks.
Frames title() {
    Frames f;
    add(f, "title_bg.png", 1080, 1920, [](cairo_t* cr, double w, double h) { TitleArt::backdrop(cr, w, h); });
    add(f, "story_bg.png", 1080, 1920, [](cairo_t* cr, double w, double h) { TitleArt::storyBackdrop(cr, w, h); });
    // The "story_" prefix is what sends these pages and story_bg.png to page 1 in pageOf, apart
    // from the title's own pictures.
    for (int page = 1; page <= 3; ++page) {
        add(f, "story_page_" + std::to_string(page) + ".png", 960, 640,
            [page](cairo_t* cr, double w, double h) { TitleArt::storyPage(cr, w, h, page); });
    }
    add(f, "button_connect.png", 460, 140, [](cairo_t* cr, double w, double h) { U::button(cr, w, h, U::Palette::kBlue, "Connect"); });
    add(f, "button_disconnect.png", 460, 140, [](cairo_t* cr, double w, double h) {
        U::button(cr, w, h, Color::hex(0x78909C), "Log out");
    });
    add(f, "button_skip.png", 300, 120, [](cairo_t* cr, double w, double h) { U::button(cr, w, h, U::Palette::kOrange, "Skip"); });
    add(f, "connect_gift_mark.png", 130, 130, [](cairo_t* cr, double w, double h) { U::badge(cr, w, h, "GIFT", U::Palette::kRed); });
    add(f, "mark_success.png", 200, 200, [](cairo_t* cr, double w, double h) { U::roundButton(cr, w, h, U::Palette::kGreen, U::Glyph::Check); });
    add(f, "mark_failed.png", 200, 200, [](cairo_t* cr, double w, double h) { U::roundButton(cr, w, h, U::Palette::kRed, U::Glyph::Cross); });
    add(f, "life_timer_bg.png", 250, 64, [](cairo_t* cr, double w, double h) { U::bar(cr, w, h, {}, true); });
    return f;
}

Frames tile() {
    Frames f;
    // 1 to 14 are the four-bit masks without 0 and 15. Each has its own tile, with the mask as the
    // number in its name.
    for (int mask = 1; mask <= 14; ++mask) {
        add(f, "Tile_" + std::to_string(mask) + ".png", kCell, kCell, [mask](cairo_t* cr, double w, double h) { BoardArt::outlineTile(cr, w, h, mask); });
    }
    add(f, "lightgrid.png", kCell, kCell, [](cairo_t* cr, double w, double h) { BoardArt::cellBack(cr, w, h, true); });
    add(f, "darkgrid.png", kCell, kCell, [](cairo_t* cr, double w, double h) { BoardArt::cellBack(cr, w, h, false); });
    // The series goes on in another sheet: gridOrnament adds 7001 to 7003.
    add(f, "7000.png", kCell, kCell, [](cairo_t* cr, double w, double h) { ObstacleArt::swallowBack(cr, w, h); });
    return f;
}

Frames gridOrnament() {
    Frames f;
    // Both walls come from one drawing, and the last argument picks the direction. The long side
    // is a cell and the short side 24 pixels, swapped between the two frames.
    add(f, "horizon.png", kCell, 24, [](cairo_t* cr, double w, double h) { BoardArt::wall(cr, w, h, true); });
    add(f, "verticle.png", 24, kCell, [](cairo_t* cr, double w, double h) { BoardArt::wall(cr, w, h, false); });
    for (int s = 1; s <= 3; ++s) {
        add(f, "700" + std::to_string(s) + ".png", kCell, kCell, [s](cairo_t* cr, double w, double h) { ObstacleArt::swallowStage(cr, w, h, s); });
    }
    add(f, "dituli_money.png", 60, 60, [](cairo_t* cr, double w, double h) { BoardArt::coinMark(cr, w, h); });
    add(f, "chess.png", kCell, kCell, [](cairo_t* cr, double w, double h) { PieceArt::piece(cr, w, h, 0); });
    return f;
}

Frames exploreLine() {
    Frames f;
    add(f, "caitiao1001.png", 60, 1200, [](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        // The ray is drawn lying down, 1200 by 60, and turned to stand in a frame of 60 by 1200.
        // After the quarter turn its x axis runs down the frame and its y axis to the left, so the
        // origin has to start at the top right corner; without the shift the ray would land left
        // of the frame.
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, 3.14159265358979 / 2);
        BoardArt::ray(cr, h, w);
        cairo_restore(cr);
    });
    add(f, "streakCol.png", 64, 64, [](cairo_t* cr, double w, double h) { BoardArt::streak(cr, w, h); });
    return f;
}

// Maps sheet names to the builders that take no argument, which is why scene1 is absent. The table
// is a local static, made on the first call, so the returned reference stays valid afterwards.
const std::map<std::string, Frames (*)()>& builders() {
    static const std::map<std::string, Frames (*)()> table = {
        {"ui_new1", uiNew1},         {"ui_new2", uiNew2},         {"ui1", ui1},          {"ui2", ui2},
        {"mapElement1", mapElement1}, {"mapElement2", mapElement2}, {"loading", loading},
        {"tile", tile},              {"gridornament1", gridOrnament}, {"explore_line", exploreLine},
        {"title", title},
    };
    return table;
}
}  // namespace

// Each name listed here has to be known to frames(), which throws for others. The three formats
// differ in their extension and in the last flag, which is set for gridornament1 alone.
std::vector<SheetEntry> SheetCatalog::sheets() {
    SheetFormat plain{".png", true, false, false};
    SheetFormat cat{".cat", true, false, false};
    SheetFormat catWithTable{".cat", true, false, true};
    return {
        {"ui_new1", plain},     {"ui_new2", plain},     {"ui1", plain},         {"ui2", plain},
        {"mapElement1", plain}, {"mapElement2", plain}, {"loading", plain},     {"scene1", plain},
        {"tile", cat},          {"gridornament1", catWithTable}, {"explore_line", cat},
        {"title", plain},
    };
}

std::vector<Frame> SheetCatalog::frames(const std::string& base, const SheetInputs& inputs) {
    // Answered before the lookup, because this is the one builder that needs `inputs`.
    if (base == "scene1") return scene1(inputs);
    auto it = builders().find(base);
    // A misspelt or unregistered name ends in an exception here and does not pass as an empty
    // sheet.
    if (it == builders().end()) throw std::runtime_error("unknown sheet " + base);
    return it->second();
}

namespace {

// With position 0, rfind can match only at the very start and does not search the rest of the
// text. A text shorter than the prefix gives false.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Which page of its sheet a frame goes on; 0 is the sheet's own image. Frames that show on different
// screens, or at different times on one screen, go on different pages, so that a screen decodes
// little that it does not draw.
int pageOf(const std::string& base, const std::string& name) {
    if (base == "scene1") {
        // One map picture a page (the map shows one or two at a time); the level's backdrop apart.
        if (name == "game_bg.png") return 1;
        if (startsWith(name, "bg_")) {
            // stoi stops at the dot, so "bg_12.png" gives 12. Page 1 is taken by the level's
            // backdrop, so picture 1 goes on page 0 and the others on the page of their own
            // number: bg_2 on page 2, bg_3 on page 3.
            const int picture = std::stoi(name.substr(3));
            return picture == 1 ? 0 : picture;
        }
    }
    if (base == "title" && startsWith(name, "story_")) return 1;
    if (base == "ui1") {
        // Whole names are compared, so a picture renamed in ui1() drops back to page 0 until its
        // entry here is changed too. The set is static and is built only once.
        static const std::set<std::string> dialogs = {
            "dialog_bg.png",    "dialog_small_bg.png", "dialog_inner.png",    "dialog_title.png", "shenglibei.png",
            "shibaibei.png",    "complete_light.png",  "high_score_mark.png", "star_big.png",     "star_big_gray.png",
            "story_panel.png",  "mingpaijx.png",       "mingpaiyx.png",       "mingpaitx.png",    "role_mascot.png",
            "role_gingerman.png", "mascot.png"};
        if (dialogs.contains(name)) return 1;
        // The round buttons also show on screens that draw none of the large pictures (a level's
        // settings button).
        static const std::set<std::string> round = {
            "button_close.png",    "button_settings.png",  "button_music_on.png", "button_music_off.png",
            "button_sound_on.png", "button_sound_off.png", "button_help.png",     "button_back.png",
            "button_plus.png",     "button_exit.png"};
        if (round.contains(name)) return 2;
    }
    // The level's captions come and go during play, as does a booster's banner when one is used;
    // the head-up display shows from the start.
    if (base == "ui_new1" && (startsWith(name, "praise_") || name == "target_complete.png" ||
                              name == "shuffle_notice.png" || name == "no_moves.png" || name == "bonus_time.png")) {
        // target_panel.png and target_done.png begin like the caption target_complete.png but stay
        // with the display, which is why that caption is matched by its full name and not by a
        // prefix.
        return 1;
    }
    if (base == "ui_new1" && (startsWith(name, "zhongcx") || name == "booster_banner.png")) return 2;
    // Taken by sheets without a case above and by names that none of the cases claims.
    return 0;
}

}  // namespace

std::vector<std::vector<Frame>> SheetCatalog::pages(const std::string& base, const SheetInputs& inputs) {
    // An ordered map, so pages come out by rising number whatever order their frames were added
    // in. Within a page the frames keep the builder's order.
    std::map<int, std::vector<Frame>> byPage;
    // The list returned by frames() lives until the loop ends, so its frames can be moved out one
    // by one. The name is read before push_back takes the frame over.
    for (Frame& frame : frames(base, inputs)) byPage[pageOf(base, frame.name())].push_back(std::move(frame));
    std::vector<std::vector<Frame>> pages;
    // Page numbers turn into positions here, and an unused number leaves no gap: pages 0 and 2
    // alone would come back at positions 0 and 1. Positions agree with pageOf's numbers only as
    // long as none is skipped.
    for (auto& [page, frames] : byPage) pages.push_back(std::move(frames));
    return pages;
}

}  // namespace artgen
