/*
 * Checks that each name listed in required_names.txt can be found in the packaged assets. The list
 * is read into a multimap from kind to names, and a parameterised test runs once per kind, looking
 * its names up as files, sheet frames, animations or sequences. A separate test guards the list
 * itself, since an entry of a misspelt kind would otherwise not be looked up at all.
 */
#include "PackagedAssets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Each line is a kind and a name split at whitespace, so a name cannot hold spaces. A list file
// that does not open gives an empty map, which the ASSERT_NE in the lookup test turns into a
// failure.
std::multimap<std::string, std::string> requiredNames() {
    std::ifstream in(std::string(VEMKO_SOURCE_DIR) + "/tests/assets/required_names.txt");
    std::multimap<std::string, std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind, name;
        fields >> kind >> name;
        out.emplace(kind, name);
    }
    return out;
}

std::set<std::string> sequenceNames(const AssetIndex& assets) {
    std::set<std::string> names;
    if (auto doc = assets.json("actiondata.json"); doc && doc->is_array()) {
        for (const auto& record : *doc) names.insert(record.value("name", std::string()));
    }
    return names;
}

class RequiredNames : public PackagedAssets, public ::testing::WithParamInterface<const char*> {};

TEST_P(RequiredNames, ResolveInThePackagedData) {
    const std::string kind = GetParam();
    auto names = requiredNames();
    auto [first, last] = names.equal_range(kind);
    ASSERT_NE(first, last) << "the list holds no names of kind " << kind;
    std::set<std::string> sequences = sequenceNames(assets());
    std::vector<std::string> missing;
    for (auto it = first; it != last; ++it) {
        const std::string& name = it->second;
        // The last branch takes whatever kind is left over, so a new kind needs its own branch
        // here besides an entry in both lists below.
        bool found = kind == "file"        ? assets().find(name).has_value()
                     : kind == "frame"     ? assets().hasFrame(name)
                     : kind == "animation" ? assets().hasAnimation(name)
                                           : sequences.count(name) > 0;
        if (!found) missing.push_back(name);
    }
    EXPECT_TRUE(missing.empty()) << "missing " << kind << " names:" << listing(missing);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RequiredNames, ::testing::Values("file", "frame", "animation", "sequence"));

TEST(RequiredNamesList, HasOnlyKnownKinds) {
    const std::set<std::string> known = {"file", "frame", "animation", "sequence"};
    for (const auto& [kind, name] : requiredNames()) EXPECT_TRUE(known.count(kind)) << kind << " " << name;
}

}  // namespace
