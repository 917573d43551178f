#include "progression/UserId.h"

#include "platform/Random.h"
#include "platform/SeededRandom.h"
#include "platform/Services.h"
#include "platform/WallClock.h"

#include <chrono>

namespace tavik {
namespace {

// The platform's generator when one is installed: a generator made afresh from the clock for
// each call would give two calls in the same instant the same letters.
Random& Generator() {
    if (Services::Installed() && Services::Get().random != nullptr) {
        return *Services::Get().random;
    }
    static SeededRandom fallback;
    return fallback;
}

} // namespace

std::string UserId::RandomLetters(int length) {
    auto& random = Generator();
    std::string text;
    for (int i = 0; i < length; ++i) {
        text +=
            LETTERS[static_cast<std::size_t>(random.Range(0, static_cast<int>(LETTERS.size())))];
    }
    return text;
}

std::string UserId::Generate() {
    const auto now = Services::Get().Wall().NowUtc().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()) +
           RandomLetters(6);
}

} // namespace tavik
