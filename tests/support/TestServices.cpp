/*
 * Gathers the fakes of one TestServices object into a bundle of pointers and installs that bundle
 * for as long as the object lives.
 */
#include "tests/support/TestServices.h"

namespace tavik::testing {
namespace {

// The pointers lead into t itself, so the bundle must not be used after t is gone.
Services Bundle(TestServices& t) {
    Services s;
    s.store = &t.store;
    s.wallClock = &t.wallClock;
    s.gameClock = &t.gameClock;
    s.random = &t.random;
    s.analytics = &t.analytics;
    s.notifications = &t.notifications;
    s.device = &t.device;
    s.browser = &t.browser;
    s.http = &t.http;
    return s;
}

} // namespace

// 2024-12-17 16:05:03 UTC.
TestServices::TestServices()
    : wallClock(UtcTime{std::chrono::seconds{1734451503}}), services(Bundle(*this)),
      installed(services) {}

} // namespace tavik::testing
