/*
 * Flattens the frames of all animations into one list for a shared sheet and writes a JSON set
 * file that describes the animations and names that sheet.
 */
#include "tools/artgen/AnimationSetWriter.h"

#include "tools/artgen/OutputFile.h"
#include "tools/artgen/SheetWriter.h"

#include <nlohmann/json.hpp>

namespace artgen {

void AnimationSetWriter::write(const std::filesystem::path& dir, const std::string& setFileName,
                               const std::string& sheetBase, const std::vector<AnimationDef>& animations) {
    std::vector<Frame> frames;
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const AnimationDef& a : animations) {
        for (int i = 0; i < a.frameCount; ++i) {
            // The division is done in double and never reaches 1: eight frames give 0, 0.125 and
            // so on to 0.875. Frame names count from 1, so t = 0 belongs to "remove_1.png".
            double t = double(i) / a.frameCount;
            frames.emplace_back(a.name + "_" + std::to_string(i + 1) + ".png", a.width, a.height,
                                [&](cairo_t* cr, double w, double h) { a.draw(cr, w, h, t); });
        }
        nlohmann::ordered_json record = {{"name", a.name},     {"framecount", a.frameCount}, {"fps", a.fps},
                                         {"width", a.width},   {"height", a.height}};
        // The key appears only when a value was set, so a reader has to cope with its absence.
        if (a.showtime) record["showtime"] = *a.showtime;
        records.push_back(record);
    }
    SheetWriter::write(dir, sheetBase, frames, SheetFormat{".png", false, true, false});
    nlohmann::ordered_json set = {{"file", sheetBase}, {"iscat", false}, {"animations", records}};
    OutputFile::writeText(dir / setFileName, set.dump(1, '\t') + "\n");
}

}  // namespace artgen
