/*
 * Parses argument lists with AppOptions::parse and checks the result, which holds either options
 * or an error text. The tests cover a list with nearly all flags at once, the defaults together
 * with the flags that switch on simulated running, and the exact message for each kind of bad
 * input.
 */
#include "platform/render/AppOptions.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AppOptionsTest, ReadsEveryFlag) {
  auto parsed = AppOptions::parse({"--headless", "--size", "720x1280", "--screenshot", "out.png", "--time", "2.5",
                                   "--assets", "/a", "--data", "/d", "--seed", "42", "--demo", "--layout", "x.json", "--level", "7", "--simulate", "s.json", "--help"});
  // Stops the test here when parsing failed, because the next line dereferences the options; the
  // parse error is printed as the reason.
  ASSERT_TRUE(parsed.options) << parsed.error;
  const AppOptions& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.screenshotPath, "out.png");
  EXPECT_EQ(o.time, 2.5);
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.demo);
  EXPECT_EQ(o.layoutFile, "x.json");
  EXPECT_EQ(o.level, 7);
  EXPECT_EQ(o.simulateScript, "s.json");
  EXPECT_TRUE(o.help);
  // Parsed on its own because --drive is refused together with --demo and --screenshot, both of
  // which are in the list above.
  const auto driven = AppOptions::parse({"--drive", "d.json", "--level", "3"});
  ASSERT_TRUE(driven.options) << driven.error;
  EXPECT_EQ(driven.options->driveScript, "d.json");
  EXPECT_TRUE(driven.options->simulated());
}

TEST(AppOptionsTest, DefaultsAndWhatRunsSimulated) {
  auto none = AppOptions::parse(std::vector<std::string>{});
  ASSERT_TRUE(none.options);
  EXPECT_FALSE(none.options->simulated());
  EXPECT_EQ(none.options->time, 1.0);
  // Without --size the width stays unset instead of taking a default number, unlike time, which
  // starts at 1.0.
  EXPECT_FALSE(none.options->width);
  EXPECT_TRUE(AppOptions::parse({"--screenshot", "x.png"}).options->simulated());
  EXPECT_TRUE(AppOptions::parse({"--headless"}).options->simulated());
}

TEST(AppOptionsTest, BadArgumentsAreNamed) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // A value must fit as a whole: "10x10x" starts well but has text left over, and "0x10" has a
  // zero width. An empty --screenshot value counts as given but bad, so its message ends after the
  // colon and space. The --drive conflict reads the same whichever flag comes first.
  for (const Case& c : {Case{{"--size"}, "--size needs a value"}, Case{{"--size", "720"}, "bad value for --size: 720"},
                        Case{{"--size", "0x10"}, "bad value for --size: 0x10"},
                        Case{{"--size", "10x10x"}, "bad value for --size: 10x10x"},
                        Case{{"--time", "-1"}, "bad value for --time: -1"}, Case{{"--time", "soon"}, "bad value for --time: soon"},
                        Case{{"--seed", "-3"}, "bad value for --seed: -3"}, Case{{"--screenshot", ""}, "bad value for --screenshot: "},
                        Case{{"--level", "0"}, "bad value for --level: 0"},
                        Case{{"--fullscreen"}, "unknown argument: --fullscreen"},
                        Case{{"--drive", "d.json", "--demo"}, "--drive does not go with --demo"},
                        Case{{"--screenshot", "x.png", "--drive", "d.json"}, "--drive does not go with --screenshot"}}) {
    auto parsed = AppOptions::parse(c.arguments);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, c.error);
  }
}

}  // namespace
}  // namespace platform
