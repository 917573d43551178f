#include "presentation/Tools.h"

#include "platform/Random.h"
#include "platform/SeededRandom.h"
#include "platform/Services.h"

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

std::string Tools::GenerateRandomString(int stringLength) {
    auto& random = Generator();
    std::string text;
    for (int i = 0; i < stringLength; ++i) {
        text += AllowedChars[static_cast<std::size_t>(
            random.Range(0, static_cast<int>(AllowedChars.size())))];
    }
    return text;
}

std::int64_t Tools::timestamp(std::chrono::system_clock::time_point date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

} // namespace tavik
