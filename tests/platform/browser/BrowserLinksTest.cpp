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
        EXPECT_EQ(IsWebLink(c.url), c.accepted) << ::testing::PrintToString(c.url);
    }
}

TEST(BrowserLinksTest, EncodesMailLinksAsUtf8) {
    struct Case {
        std::string address, subject, body, link;
    };
    const std::vector<Case> cases{
        {"support@tavik.example", "Tavik - Support", "Bonjour,\nmon identifiant : 1734451503AbCd",
         "mailto:support@tavik.example?subject=Tavik%20-%20Support&body=Bonjour%2C%0D%0Amon%"
         "20identifiant%20%3A%201734451503AbCd"},
        {"support@tavik.example", "Œuvre & co ?", "100 % élève",
         "mailto:support@tavik.example?subject=%C5%92uvre%20%26%20co%20%3F&body=100%20%25%20%C3%"
         "A9l%C3%A8ve"},
        {"support@tavik.example", "", "", "mailto:support@tavik.example"},
        {"support@tavik.example", "", "a\r\nb\n",
         "mailto:support@tavik.example?body=a%0D%0Ab%0D%0A"},
        // Fields smuggled in through the address stay part of the address.
        {"support@tavik.example?bcc=other@example.com", "s", "",
         "mailto:support@tavik.example%3Fbcc%3Dother@example.com?subject=s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MailLink(c.address, c.subject, c.body), c.link);
    }
}

} // namespace
} // namespace tavik
