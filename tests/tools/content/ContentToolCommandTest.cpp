/*
 * Runs the content tool's command entry point in process and checks its exit status and the text
 * on its two streams. Tests go through Tool(), which turns one command line into a ToolRun, with
 * TempFolder directories as input or output. The last test feeds what "generate" wrote to the
 * checker directly, so it can list each problem found.
 */
#include "tools/content/ContentToolCommand.h"

#include "ContentFixture.h"
#include "tools/content/ContentChecker.h"

#include <sstream>

#include <gtest/gtest.h>

namespace tavik::contenttool {

namespace {

struct ToolRun {
    int status = 0;
    std::string out;
    std::string err;
};

// The arguments start at the subcommand, with no program name before it. Each call has fresh
// streams, so results never mix.
ToolRun Tool(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunContentTool(arguments, out, err);
    return {status, out.str(), err.str()};
}

TEST(ContentToolCommand, ExitStatusTellsCleanBrokenAndUnreadable) {
    TempFolder clean;
    ContentFixture::Valid().Write(clean.Path());
    const ToolRun ok = Tool({"check", "--simulate", clean.Path().string()});
    EXPECT_EQ(ok.status, 0);
    EXPECT_TRUE(ok.out.ends_with("no problem found\n")) << ok.out;

    TempFolder broken;
    ContentFixture fixture = ContentFixture::Valid();
    // The fixture's clue categories have ids 1 to 3, so 9 refers to nothing and yields exactly one
    // problem.
    fixture.sequences["sequences"][0]["clueList"][1] = 9;
    fixture.Write(broken.Path());
    const ToolRun bad = Tool({"check", broken.Path().string()});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.out.starts_with("sequences.js: sequences[0] (numSequence 0): clueList[1]: no "
                                    "clue pattern has id 9\n"))
        << bad.out;
    EXPECT_TRUE(bad.out.ends_with("1 problem found\n")) << bad.out;

    const ToolRun unreadable = Tool({"check", (clean.Path() / "nowhere").string()});
    EXPECT_EQ(unreadable.status, 2);
    // A folder that cannot be read is reported on the error stream alone, which tells status 2
    // from a report of problems.
    EXPECT_TRUE(unreadable.out.empty());
    EXPECT_TRUE(unreadable.err.ends_with("nowhere: no such folder\n")) << unreadable.err;
}

TEST(ContentToolCommand, WrongUsageExitsWithTwo) {
    // "12x" starts with a valid number, so it shows that the whole value must be numeric. Zero
    // levels is refused too.
    const std::vector<std::vector<std::string>> usages = {
        {},
        {"verify", "dir"},
        {"check"},
        {"check", "--fast", "dir"},
        {"check", "a", "b"},
        {"generate", "out"},
        {"generate", "--levels", "0", "out"},
        {"generate", "--levels", "12x", "out"},
    };
    for (const std::vector<std::string>& usage : usages) {
        const ToolRun run = Tool(usage);
        EXPECT_EQ(run.status, 2) << testing::PrintToString(usage);
        EXPECT_FALSE(run.err.empty()) << testing::PrintToString(usage);
    }
}

// Benchmarks load the generated content: it must be valid at every size.
TEST(ContentToolCommand, GeneratedContentPassesTheCheckAndItsSimulation) {
    // A size of 1 also covers the singular wording of the summary.
    for (int levels : {1, 24, 250}) {
        TempFolder out;
        const ToolRun generated =
            Tool({"generate", "--levels", std::to_string(levels), out.Path().string()});
        ASSERT_EQ(generated.status, 0) << generated.err;
        const CheckReport report = CheckContentFolder(out.Path(), CheckOptions{true});
        EXPECT_EQ(report.status, CheckStatus::Clean) << levels << " levels";
        // Adds one failure per problem, so the log names the faults and not just the status.
        for (const Problem& problem : report.problems) {
            ADD_FAILURE() << levels << " levels: " << FormatProblem(problem);
        }
        // Stops here if the summary is empty, since the next check reads its first element.
        ASSERT_FALSE(report.summary.empty());
        EXPECT_TRUE(report.summary[0].starts_with("standard content: " + std::to_string(levels) +
                                                  (levels == 1 ? " level," : " levels,")))
            << report.summary[0];
    }
}

} // namespace

} // namespace tavik::contenttool
