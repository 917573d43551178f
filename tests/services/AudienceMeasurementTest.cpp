/*
 * Starts the audience measurement once per platform case and checks the single GET it sends, or
 * that it sends none. The request is then made to fail, and the log and analytics must stay empty,
 * so a failed measurement leaves no trace in the game.
 */
#include "services/AudienceMeasurement.h"

#include "platform/LogCapture.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

struct PlatformCase {
    const char* name;
    DevicePlatform platform;
    std::string androidUrl;
    std::string url; // empty: no request
};

class AudienceMeasurementTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(AudienceMeasurementTest, SendsOneGetOnlyOnTheMobilePlatforms) {
    testing::TestServices services;
    services.device.platform = GetParam().platform;
    LogCapture log;

    // The object is a temporary, gone at the end of this statement while its request is still
    // pending. The answer delivered later must not need it.
    AudienceMeasurement(GetParam().androidUrl, "https://mesure.example/ios").Start();

    if (GetParam().url.empty()) {
        EXPECT_TRUE(services.http.sent.empty());
        return;
    }
    ASSERT_EQ(services.http.sent.size(), 1u);
    const HttpRequest& request = services.http.sent[0].request;
    EXPECT_EQ(request.method, HttpMethod::Get);
    EXPECT_EQ(request.url, GetParam().url);
    EXPECT_EQ(request.headers, (HttpFields{{"Content-type", "TEXT/PLAIN"}}));
    // Neither the answer nor a failure is looked at.
    services.http.FinishAll({false, 0, "", "Could not resolve host: mesure.example"});
    services.http.Poll();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(services.analytics.customs.empty());
    EXPECT_TRUE(services.analytics.errors.empty());
}

// The two addresses differ, so a mix-up of platforms would show in the URL. An empty Android
// address must send nothing, even on Android.
INSTANTIATE_TEST_SUITE_P(
    Platforms, AudienceMeasurementTest,
    ::testing::Values(
        PlatformCase{"Android", DevicePlatform::Android, "https://mesure.example/android",
                     "https://mesure.example/android"},
        PlatformCase{"IOS", DevicePlatform::IOS, "https://mesure.example/android",
                     "https://mesure.example/ios"},
        PlatformCase{"Desktop", DevicePlatform::Desktop, "https://mesure.example/android", ""},
        PlatformCase{"Editor", DevicePlatform::Editor, "https://mesure.example/android", ""},
        PlatformCase{"AndroidWithoutAddress", DevicePlatform::Android, "", ""}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tavik
