/*
 * Turns analytics calls into values that a test can compare directly. Progression and resource
 * events become space-separated lines, while errors and custom events keep their fields. Each kind
 * has its own list, so order is kept within a kind but not between kinds.
 */
#include "tests/support/RecordingAnalytics.h"

#include <sstream>

namespace tavik::testing {

void RecordingAnalytics::ProgressionEvent(ProgressionStatus status,
                                          const std::string& progression01,
                                          const std::string& progression02,
                                          const std::string& progression03, int score,
                                          bool hasScore) {
    // Indexed by the enum's numeric value, so the names must stay in the order of
    // ProgressionStatus.
    static const char* names[] = {"Start", "Complete", "Fail"};
    std::ostringstream line;
    line << names[static_cast<int>(status)] << ' ' << progression01 << ' ' << progression02;
    if (!progression03.empty()) {
        line << ' ' << progression03;
    }
    // Uses the flag rather than the value, so a real score of 0 is still written.
    if (hasScore) {
        line << ' ' << score;
    }
    progressions.push_back(line.str());
}

void RecordingAnalytics::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                       const std::string& itemType, const std::string& itemId) {
    std::ostringstream line;
    // The stream prints a whole float without decimals, so 1.0 appears as "1".
    line << (flow == ResourceFlow::Source ? "Source" : "Sink") << ' ' << currency << ' ' << amount
         << ' ' << itemType << ' ' << itemId;
    resources.push_back(line.str());
}

void RecordingAnalytics::ErrorEvent(ErrorSeverity severity, const std::string& message) {
    errors.push_back({severity, message});
}

void RecordingAnalytics::CustomEvent(const std::string& name, const Parameters& parameters) {
    customs.push_back({name, parameters});
}

} // namespace tavik::testing
