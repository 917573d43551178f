#pragma once

#include "platform/GameClock.h"
#include "platform/ManualWallClock.h"
#include "platform/ScopedServices.h"
#include "platform/SeededRandom.h"
#include "platform/Services.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "tests/support/FakeDeviceInfo.h"
#include "tests/support/FakeHttpClient.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingBrowser.h"
#include "tests/support/RecordingNotifications.h"

namespace tavik::testing {

// Every platform service as a fake, installed while it lives. The wall clock starts on
// Tuesday 17 December 2024 16:05:03 UTC; the random source is seeded.
class TestServices {
public:
    TestServices();

    MemoryPreferenceStore store;
    ManualWallClock wallClock;
    GameClock gameClock;
    SeededRandom random{42};
    RecordingAnalytics analytics;
    RecordingNotifications notifications;
    FakeDeviceInfo device;
    RecordingBrowser browser;
    FakeHttpClient http;
    Services services;

private:
    ScopedServices installed;
};

} // namespace tavik::testing
