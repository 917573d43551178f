/*
 * Table-driven checks of two string predicates that decide which links may be opened: one for web
 * pages, one for mail. Each table mixes accepted and rejected links, and one loop compares the
 * predicate's answer with the flag stored beside the link. No state is shared, so a new rule is
 * covered by adding a row.
 */
#include "platform/browser/BrowserLinks.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

TEST(BrowserLinksTest, AcceptsOnlyWebLinks) {
    struct Case {
        std::string url;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"https://tavik.example/credits", true},
        {"http://localhost:8080/api.php?a=1#top", true},
        {"HTTPS://TAVIK.EXAMPLE", true},
        {"https://tavik.example/caf%C3%A9", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://tavik.example/", false},
        {"mailto:support@tavik.example", false},
        {"tavik.example", false},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://tavik.example/a b", false},
        {"https://tavik.example/\nforged line", false},
        {" https://tavik.example", false},
        {"-https://tavik.example", false},
    };
    for (const Case& c : cases) {
        // PrintToString quotes and escapes the link, so a row holding a newline still fails with a
        // readable one-line message.
        EXPECT_EQ(IsWebLink(c.url), c.accepted) << ::testing::PrintToString(c.url);
    }
}

TEST(BrowserLinksTest, AcceptsOnlyMailLinksWithAnAddressAndEscapedFields) {
    struct Case {
        std::string link;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"mailto:support@tavik.example", true},
        {"MAILTO:support@tavik.example?subject=Support%20Tavik&body=a%0Ab", true},
        {"mailto:", false},
        {"mailto:?subject=s", false},
        {"mailto:support@tavik.example?subject=two words", false},
        {"mailto:support@tavik.example?body=a\nb", false},
        {"https://tavik.example/", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMailLink(c.link), c.accepted) << ::testing::PrintToString(c.link);
    }
}

} // namespace
} // namespace tavik
