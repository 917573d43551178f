/*
 * Checks the parsing of the development server's command line, one table row per case. Each row
 * gives the arguments and the exact error text, and the single test body derives from that text
 * whether options should come back.
 */
#include "tools/devserver/DevServerOptions.h"

#include <gtest/gtest.h>

namespace tavik::devserver {
namespace {

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string error; // empty: accepted
};

class DevServerArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

// An empty expected error stands for success, so the error text and the presence of a result must
// agree: no options with an error, and no silent refusal.
TEST_P(DevServerArgumentsTest, AcceptsOnlyLoopbackAndWellFormedValues) {
    std::string error;
    const auto options = ParseDevServerArguments(GetParam().arguments, error);
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(options.has_value(), GetParam().error.empty());
}

// The address is judged as written: "localhost" is refused although it usually names the loopback,
// and leaving out --bind is accepted. Port 0 is valid, while 70000 exceeds the TCP limit of 65535
// and "80a" has trailing text. The row names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Arguments, DevServerArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"PortAndOut", {"--port", "8765", "--out", "events.jsonl"}, ""},
        ArgumentsCase{
            "ExplicitLoopback", {"--bind", "127.0.0.1", "--port", "0", "--out", "e.jsonl"}, ""},
        ArgumentsCase{"AnyAddress",
                      {"--bind", "0.0.0.0", "--port", "1", "--out", "e.jsonl"},
                      "refusing to listen on 0.0.0.0: only 127.0.0.1 is served"},
        ArgumentsCase{"OtherLoopbackName",
                      {"--bind", "localhost", "--out", "e.jsonl"},
                      "refusing to listen on localhost: only 127.0.0.1 is served"},
        ArgumentsCase{"Ipv6Any",
                      {"--bind", "::", "--out", "e.jsonl"},
                      "refusing to listen on ::: only 127.0.0.1 is served"},
        ArgumentsCase{"PortTooLarge", {"--port", "70000", "--out", "e"}, "bad port 70000"},
        ArgumentsCase{"PortNotANumber", {"--port", "80a", "--out", "e"}, "bad port 80a"},
        ArgumentsCase{"NoOut", {"--port", "1"}, "--out FILE is required"},
        ArgumentsCase{"MissingValue", {"--out"}, "--out needs a value"},
        ArgumentsCase{"ZeroBodySize", {"--out", "e", "--max-body-bytes", "0"}, "bad body size 0"},
        ArgumentsCase{"Unknown", {"--verbose"}, "unknown argument --verbose"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tavik::devserver
