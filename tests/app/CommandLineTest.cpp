/*
 * Pins down how the command line is parsed: the values each option stores, what stays unset when
 * it is absent, and which arguments are refused. Parse reports a refusal through the `error` text
 * of its result, so an empty `error` is the sign of success throughout. The help and version texts
 * are checked as well.
 */
#include "app/CommandLine.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(CommandLine, ReadsTheHeadlessStartUpOptions) {
    const auto line = CommandLine::Parse(
        {"--headless", "--data-dir", "/tmp/d", "--content", "/tmp/c", "--script", "a.tvk"});
    EXPECT_TRUE(line.error.empty());
    EXPECT_TRUE(line.headless);
    EXPECT_EQ(line.dataDir, "/tmp/d");
    EXPECT_EQ(line.contentDir, "/tmp/c");
    EXPECT_EQ(line.script, "a.tvk");
}

TEST(CommandLine, NothingGivenMeansDefaults) {
    const auto line = CommandLine::Parse({});
    EXPECT_TRUE(line.error.empty());
    EXPECT_FALSE(line.headless);
    // The folders are optional values, so an option that was not given can be told apart from one
    // that was.
    EXPECT_FALSE(line.dataDir);
    EXPECT_FALSE(line.contentDir);
}

TEST(CommandLine, ReadsTheDesktopOptions) {
    const auto line = CommandLine::Parse({"--assets", "/opt/tavik", "--verbose", "--version"});
    EXPECT_TRUE(line.error.empty());
    EXPECT_EQ(line.assetsDir, "/opt/tavik");
    EXPECT_TRUE(line.verbose);
    EXPECT_TRUE(line.version);
    // `--assets` as the last argument has no value to take, which must be an error.
    EXPECT_FALSE(CommandLine::Parse({"--assets"}).error.empty());
}

TEST(CommandLine, ReadsHowTheRewardedVideosAnswer) {
    // The text after the colon is kept whole, including its space.
    EXPECT_EQ(CommandLine::Parse({"--ads", "failing:hors ligne"}).ads, "failing:hors ligne");
    EXPECT_FALSE(CommandLine::Parse({}).ads.has_value());
    // The message lists the accepted forms, so adding one to the parser means changing this text
    // too.
    EXPECT_EQ(CommandLine::Parse({"--ads", "sometimes"}).error,
              "--ads needs one of ready, unavailable, failing[:MESSAGE], broken[:MESSAGE]");
}

TEST(CommandLine, ReadsWhetherScreenshotsAreMeasuredForContrast) {
    EXPECT_EQ(CommandLine::Parse({"--contrast", "check"}).contrast, "check");
    EXPECT_EQ(CommandLine::Parse({"--contrast", "report"}).contrast, "report");
    EXPECT_FALSE(CommandLine::Parse({}).contrast.has_value());
    EXPECT_EQ(CommandLine::Parse({"--contrast", "strict"}).error,
              "--contrast needs report or check");
}

TEST(CommandLine, HelpAndVersionInTheGnuForm) {
    const std::string usage = CommandLine::Usage();
    // The usage line must come first; the loop below looks for its entries anywhere in the text,
    // whatever their order.
    EXPECT_TRUE(usage.starts_with("Usage: tavik [OPTION]...\n"));
    for (const char* option : {"--data-dir DIR", "--assets DIR", "--verbose", "-h, --help",
                               "--version", "TAVIK_ASSETS_DIR", "tavik.log"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    const std::string version = CommandLine::Version();
    // The first line must end right after the version number, and that number comes from the build
    // settings.
    EXPECT_TRUE(version.starts_with(std::string("tavik (Tavik) ") + settings::VERSION + "\n"))
        << version;
    EXPECT_NE(version.find("Copyright"), std::string::npos);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // Four kinds of refusal: a value missing at the end, another option standing where the value
    // should be, an unknown option and a stray word. In the second case `--headless` must not be
    // taken as the content folder.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--data-dir"}, {"--content", "--headless"}, {"--fullscreen"}, {"extra"}}) {
        EXPECT_FALSE(CommandLine::Parse(arguments).error.empty()) << arguments[0];
    }
}

// An empty folder would silently mean the default one (or the current folder).
TEST(CommandLine, RefusesAnEmptyPath) {
    for (const char* option : {"--data-dir", "--content", "--script"}) {
        const auto line = CommandLine::Parse({"--headless", option, ""});
        EXPECT_EQ(line.error, std::string(option) + " needs a value, not an empty text");
    }
}

} // namespace
} // namespace tavik
