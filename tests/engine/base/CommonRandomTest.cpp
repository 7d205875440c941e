/*
 * Checks the random helpers by their guarantees rather than by particular draws. The fixture seeds
 * the shared game generator before each test, so a run repeats exactly, and the loops draw often
 * enough for a broken rule to show.
 */
#include "engine/CommonRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class RandomChoices : public ::testing::Test {
protected:
    void SetUp() override { platform::gameRandom().seed(20261231); }
};

TEST_F(RandomChoices, OnlyTheExcludedValueIsReturnedAfterAllDraws) {
    // Exclusion is a preference, not a promise: when the list holds nothing else, the excluded
    // value is returned after all. Only an empty list gives no value.
    EXPECT_EQ(Common::randomChoice(std::vector<int>{7}, std::optional<int>(7)), 7);
    EXPECT_EQ(Common::randomChoice(std::vector<int>{}), std::nullopt);
}

TEST_F(RandomChoices, TheExcludedValueIsAvoidedWhenOthersExist) {
    const std::vector<int> list{1, 2};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Common::randomChoice(list, std::optional<int>(1)), 2);
    }
}

TEST_F(RandomChoices, EveryEntryCanBeChosen) {
    const std::vector<int> list{1001, 1002, 1003};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Dereferencing without a check is fine only because the list is not empty.
        seen.insert(*Common::randomChoice(list));
    }
    EXPECT_EQ(seen, (std::set<int>{1001, 1002, 1003}));
}

TEST_F(RandomChoices, DifferentNumbersCoverTheRangeWithoutRepeats) {
    // Both ends belong to the range, so 3 to 8 holds exactly six numbers and asking for six must
    // return each once. Asking for more than the range holds throws, as with four out of 1 to 3
    // below.
    const auto numbers = Common::getDifferentRandomNumber(3, 8, 6);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()), (std::set<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Common::getDifferentRandomNumber(1, 5, 0).size(), 0u);
    EXPECT_THROW(Common::getDifferentRandomNumber(1, 3, 4), std::invalid_argument);
}

TEST_F(RandomChoices, MapChoiceReturnsAKeyWithItsValue) {
    const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    for (int i = 0; i < 20; ++i) {
        const auto [key, value] = Common::randomChoiceFromMap(map);
        EXPECT_EQ(map.at(key), value);
    }
    EXPECT_EQ(Common::getRandomBits(17).size(), 2u);
}

} // namespace
