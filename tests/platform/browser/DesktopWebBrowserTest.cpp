/*
 * Runs real child processes to check how links reach the desktop's opener command, using a small
 * shell script that records its arguments in a file. A test opens pages or mail links, calls
 * WaitForOpeners, then compares the recorded arguments and the captured error lines with what it
 * expects. Waiting comes first because openers run beside the test, and the recording may be
 * incomplete until they end. Other opener commands stand in for a program that is absent and one
 * that fails.
 */
#include "platform/browser/DesktopWebBrowser.h"

#include "platform/LogCapture.h"
#include "tests/support/TempDirectory.h"

#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavik {
namespace {

// An opener that writes each argument it gets, NUL-terminated, to the file named first.
constexpr const char* RECORDING_OPENER = R"(out="$1"; shift
for argument in "$@"; do printf '%s\0' "$argument" >> "$out"; done
exit "${OPENER_EXIT:-0}"
)";

BrowserPage Page(const std::string& url) {
    BrowserPage page;
    page.url = url;
    return page;
}

class DesktopWebBrowserTest : public ::testing::Test {
protected:
    DesktopWebBrowserTest() {
        Log::SetConsoleEnabled(false);
        // The members are already initialised when this body runs, so the path is known; the
        // script only has to exist before the first link is opened.
        std::ofstream(script) << RECORDING_OPENER;
    }

    // Every argument the opener received, in order, over every run.
    std::vector<std::string> Received() const {
        // If no opener ever ran, the file does not exist, the stream reads nothing and the result
        // is an empty list. The refusal test relies on this.
        std::ifstream in(received, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        std::vector<std::string> arguments;
        std::size_t start = 0;
        // The NUL ends an argument, so spaces and newlines inside one survive. For "ab\0c\0" the
        // loop finds end 2 and takes "ab", restarts at 3, finds end 4 and takes "c".
        for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos;
             start = end + 1) {
            arguments.push_back(bytes.substr(start, end - start));
        }
        return arguments;
    }

    testing::TempDirectory temp;
    std::filesystem::path script = temp / "opener.sh";
    std::filesystem::path received = temp / "received";
    // Initialised from script and received, which are built from temp, so these members must stay
    // declared in this order. The link follows the three words given here; the script takes the
    // recording path as its first argument, shifts it away and records the rest.
    DesktopWebBrowser browser{{"sh", script.string(), received.string()}};
    LogCapture log;
};

TEST_F(DesktopWebBrowserTest, HandsTheLinkOverAsOneArgumentWithoutAShell) {
    // A shell that parsed this text would split it at ; | and &, and run the parts in $( ) and
    // backquotes. Getting it back unchanged as one element shows that it was passed as plain data.
    const std::string tricky = "https://tavik.example/a;b$(touch${IFS}pwned)`id`|c&d'e\"f";
    BrowserPage credits;
    credits.url = "https://tavik.example/credits";
    credits.title = "Crédits";
    browser.OpenPage(credits);
    browser.OpenPage(Page(tricky));
    browser.OpenMailLink("mailto:support@tavik.example?subject=Tavik%20-%20Support&body=Bonjour");
    browser.WaitForOpeners();

    // Each link gets its own opener process, so they may finish in any order.
    EXPECT_THAT(Received(),
                ::testing::UnorderedElementsAre(
                    "https://tavik.example/credits", tricky,
                    "mailto:support@tavik.example?subject=Tavik%20-%20Support&body=Bonjour"));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(DesktopWebBrowserTest, RefusesWhatIsNotAWebLink) {
    browser.OpenPage(Page("file:///etc/passwd"));
    browser.OpenPage(Page("javascript:alert(1)"));
    browser.OpenMailLink("mailto:?subject=s");
    browser.OpenMailLink("mailto:support@tavik.example?subject=two words");
    browser.WaitForOpeners();
    EXPECT_TRUE(Received().empty());
    // Compared as an ordered list: each refused call logs exactly one line, in call order, with a
    // different reason for pages and for mail links.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Browser: refused to open \"file:///etc/passwd\": only http and https links "
                  "are opened",
                  "Browser: refused to open \"javascript:alert(1)\": only http and https links "
                  "are opened",
                  "Browser: refused to open \"mailto:?subject=s\": not a mail link with an "
                  "address",
                  "Browser: refused to open \"mailto:support@tavik.example?subject=two words\": "
                  "not a mail link with an address",
              }));
}

TEST_F(DesktopWebBrowserTest, ReportsAMissingOrFailingOpenerAndGoesOn) {
    // A command that cannot be started is reported by the time OpenPage returns, so this part
    // checks the log without waiting.
    DesktopWebBrowser missing{{"tavik-no-such-opener"}};
    missing.OpenPage(Page("https://tavik.example/"));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"Browser: cannot start tavik-no-such-opener to open "
                                       "https://tavik.example/: No such file or directory"});

    log.Clear();
    // With sh -c, the word after the command text becomes $0 and the link becomes $1, so the link
    // is ignored and the exit status is 3. That status is known only after the process ends, hence
    // the wait before the log is read.
    DesktopWebBrowser failing{{"sh", "-c", "exit 3", "opener"}};
    failing.OpenMailLink("mailto:support@tavik.example");
    failing.WaitForOpeners();
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{
                  "Browser: sh could not open a mail to support@tavik.example (exit status 3)"});

    // The browser still works after a failure.
    log.Clear();
    // This is the fixture's own browser, unused so far in this test, so the recording holds this
    // one link and nothing earlier.
    browser.OpenPage(Page("https://tavik.example/"));
    browser.WaitForOpeners();
    EXPECT_EQ(Received(), std::vector<std::string>{"https://tavik.example/"});
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

} // namespace
} // namespace tavik
