#include "platform/headless/JsonPath.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Json = nlohmann::ordered_json;

const Json DOCUMENT = Json::parse(R"({
    "history": [{"id": 7, "done": false}, {"id": 1001, "done": true}, {"name": "x=y", "id": 3}],
    "a/b": {"~c": 5},
    "words": ["un", "deux"],
    "07": "zero seven"
})");

struct PathCase {
    const char* path;
    const char* found; // the value as JSON text, or nullptr when nothing is there
    const char* missing = "";
};

class JsonPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(JsonPathTest, FindsTheValueOrSaysWhichSegmentHasNone) {
    const auto path = JsonPath::Parse(GetParam().path);
    ASSERT_TRUE(path.has_value()) << GetParam().path;
    Json document = DOCUMENT;
    std::string missing;
    const Json* value = path->Find(document, missing);
    if (GetParam().found == nullptr) {
        EXPECT_EQ(value, nullptr) << GetParam().path;
        EXPECT_EQ(missing, GetParam().missing) << GetParam().path;
    } else {
        ASSERT_NE(value, nullptr) << GetParam().path << " missing " << missing;
        EXPECT_EQ(*value, Json::parse(GetParam().found)) << GetParam().path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, JsonPathTest,
    ::testing::Values(PathCase{"/words/1", R"("deux")"}, PathCase{"/history/id=1001/done", "true"},
                      PathCase{"/history/0/id", "7"},
                      // The first match wins; a text value may be written bare or quoted.
                      PathCase{"/history/name=x=y/id", "3"},
                      PathCase{"/history/name=\"x=y\"/id", "3"}, PathCase{"/a~1b/~0c", "5"},
                      // On an object a segment is a member name, never an index or a selection.
                      PathCase{"/07", R"("zero seven")"},
                      PathCase{"/history/id=8/done", nullptr, "id=8"},
                      PathCase{"/history/3", nullptr, "3"},
                      // "01" is no array index, and no selection either.
                      PathCase{"/words/01", nullptr, "01"},
                      PathCase{"/words/0/length", nullptr, "length"},
                      PathCase{"/nothing/at/all", nullptr, "nothing"}));

TEST(JsonPathTest, EmptyPathAndSlashAreTheWholeDocument) {
    for (const char* text : {"", "/"}) {
        const auto path = JsonPath::Parse(text);
        ASSERT_TRUE(path.has_value());
        Json document = DOCUMENT;
        std::string missing;
        const Json* value = path->Find(document, missing);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, DOCUMENT);
    }
}

TEST(JsonPathTest, RefusesTextsThatAreNoPath) {
    for (const char* text : {"words/0", "/a~", "/a~2b"}) {
        EXPECT_FALSE(JsonPath::Parse(text).has_value()) << text;
    }
}

} // namespace
} // namespace tavik
