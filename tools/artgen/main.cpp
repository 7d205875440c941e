// Asset generator: one sub-command per output group, so the build can run them in parallel.
#include "tools/artgen/AnimationCatalog.h"
#include "tools/artgen/AnimationSetWriter.h"
#include "tools/artgen/BoardArt.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/FontBaker.h"
#include "tools/artgen/OutputFile.h"
#include "tools/artgen/ParticleCatalog.h"
#include "tools/artgen/PlayerCatalog.h"
#include "tools/artgen/SheetCatalog.h"
#include "tools/artgen/SoundCatalog.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

// Returns 2, so a calling build can tell a bad command line from a run that failed with 1.
int usage() {
    std::fprintf(stderr,
                 "usage: vemko_artgen sheet BASE OUTDIR [MAPLAYOUT] | animset FILE OUTDIR | fonts OUTDIR | sounds OUTDIR |\n"
                 "       music OUTDIR | particles OUTDIR | white OUTDIR | streak OUTDIR | players OUTFILE | contact ASSETDIR OUTPNG\n");
    return 2;
}

// Dispatches on the sub-command and returns the process exit status: 0 once the output is written,
// 1 for an unknown sheet, 2 for a bad command line. A std::exception thrown by a catalog or writer
// passes straight through to main.
int run(int argc, char** argv) {
    // Every command reads argv[2], so this check has to come before the dispatch.
    if (argc < 3) return usage();
    std::string command = argv[1];
    // These three also read argv[3]. For "sheet" a further argv[4] stays optional.
    if ((command == "sheet" || command == "animset" || command == "contact") && argc < 4) return usage();
    if (command == "sheet") {
        // The base name is looked up first because the matching entry also supplies the format.
        // Pages are built for that one entry, which keeps parallel runs for different sheets from
        // repeating each other's drawing.
        for (const artgen::SheetEntry& e : artgen::SheetCatalog::sheets()) {
            if (e.base == argv[2]) {
                const artgen::SheetInputs inputs{argc > 4 ? argv[4] : ""};
                artgen::SheetWriter::writePages(argv[3], e.base, artgen::SheetCatalog::pages(e.base, inputs), e.format);
                return 0;
            }
        }
        std::fprintf(stderr, "unknown sheet %s\n", argv[2]);
        return 1;
    }
    if (command == "animset") {
        artgen::AnimationSet set = artgen::AnimationCatalog::set(argv[2]);
        artgen::AnimationSetWriter::write(argv[3], set.fileName, set.sheetBase, set.animations);
        return 0;
    }
    // The comma drops the writer's result and returns 0, so failure can reach the caller only as
    // an exception.
    if (command == "fonts") return artgen::FontBaker::writeAll(argv[2]), 0;
    if (command == "sounds") return artgen::SoundCatalog::writeEffects(argv[2]), 0;
    if (command == "music") return artgen::SoundCatalog::writeMusic(argv[2]), 0;
    if (command == "particles") return artgen::ParticleCatalog::writeAll(argv[2]), 0;
    if (command == "white") {
        // The single white picture cached as a texture of its own (holes, masks, tinted fills).
        artgen::Frame white("white.png", 16, 16, [](cairo_t* cr, double, double) {
            // The paint covers the whole 16 by 16 surface, so the width and height passed in are
            // not needed.
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
        });
        artgen::OutputFile::writePng(std::filesystem::path(argv[2]) / "white.png", white.surface());
        return 0;
    }
    if (command == "streak") {
        // The sweep streak's texture, loaded by file name as a texture of its own.
        artgen::Frame streak("streakCol.png", 64, 64, [](cairo_t* cr, double w, double h) { artgen::BoardArt::streak(cr, w, h); });
        artgen::OutputFile::writePng(std::filesystem::path(argv[2]) / "streakCol.png", streak.surface());
        return 0;
    }
    if (command == "players") return artgen::PlayerCatalog::write(argv[2]), 0;
    if (command == "contact") return artgen::ContactSheet::write(argv[2], argv[3]), 0;
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        // The message goes to stderr and the status becomes 1, which lets the build stop on it.
        std::fprintf(stderr, "vemko_artgen: %s\n", e.what());
        return 1;
    }
}
