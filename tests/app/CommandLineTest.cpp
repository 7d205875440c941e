/*
 * Runs the built executable through the shell and checks its exit status, its standard output and
 * its standard error. Each test works in a temporary folder that holds the config folder, the data
 * folder and the two files the output is redirected into. run() builds the command line, waits for
 * the process to end and reads both files back into an Outcome, which the tests compare with the
 * text a user would see.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The executable as a newcomer meets it: what it prints, where, and its exit status.
namespace {

namespace fs = std::filesystem;

class CommandLine : public ::testing::Test {
protected:
    struct Outcome {
        int status = -1;
        std::string out;
        std::string err;
    };

    void SetUp() override
    {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders. What an earlier process with the same id left behind is removed before
        // the folders are made.
        folder = fs::temp_directory_path() / ("vemko-cli-" + std::to_string(::getpid()) + "-"
                                              + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "config");
        fs::create_directories(folder / "data");
    }

    void TearDown() override { fs::remove_all(folder); }

    // Single quotes stop the shell from splitting or expanding the text, so a path with spaces
    // stays one argument. The text must not hold a single quote itself.
    static std::string quoted(const std::string& text) { return "'" + text + "'"; }

    static std::string read(const fs::path& path)
    {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Outcome run(const std::vector<std::string>& arguments) const
    {
        std::string command = "XDG_CONFIG_HOME=" + quoted((folder / "config").string()) + " " + quoted(VEMKO_EXECUTABLE);
        for (const std::string& argument : arguments)
            command += " " + quoted(argument);
        // The shell empties both files before the program starts, so a second run in the same test
        // reads none of the first run's output.
        command += " >" + quoted((folder / "out").string()) + " 2>" + quoted((folder / "err").string());
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not an exit code: WEXITSTATUS means something only
        // after a normal exit, and anything else becomes -1, which matches no status expected
        // here.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(folder / "out"), read(folder / "err")};
    }

    fs::path folder;
};

} // namespace

TEST_F(CommandLine, HelpNamesEveryFlagTheHostFlagsToo)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* flag : {"--headless", "--size WxH", "--data DIR", "--level N", "--simulate SCRIPT", "--drive SCRIPT",
                             "--network on|off", "--billing on|off", "--encrypt-save on|off"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

TEST_F(CommandLine, MistakesExitWithStatusTwoAndSayWhy)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
    const std::string data = (folder / "data").string();
    for (const Case& c : {Case{{"--bogus"}, "unknown argument: --bogus"},
                          Case{{"--headless", "--data", data, "--level", "61"}, "there is no such level"},
                          Case{{"--drive", (folder / "missing.json").string()}, "cannot read"},
                          Case{{"--drive", "x.json", "--simulate", "y.json"}, "--drive does not go with --simulate"}}) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.arguments.back();
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    }
}

TEST_F(CommandLine, ADriveWritesOnlyItsLinesOnStandardOutput)
{
    const fs::path script = folder / "script.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program opens it.
    std::ofstream(script) << R"({"steps": [{"wait": 0.5}, {"swap": "hint"}, {"expect": {"levelState": "playing"}}]})";
    const Outcome outcome = run({"--drive", script.string(), "--data", (folder / "data").string(), "--seed", "3",
                                 "--network", "off", "--level", "2"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::istringstream lines(outcome.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // With exceptions off, a line that is not JSON parses to a discarded value, which is no
        // object, so the assertion below fails and prints the stray line.
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << line;
        // count still holds the number of lines before this one: the first line is read at count 0
        // and must say step 1.
        EXPECT_EQ(parsed["step"], count + 1);
    }
    // Three steps must give three lines; without this check an empty output would pass, as the
    // loop would not run.
    EXPECT_EQ(count, 3);
}
