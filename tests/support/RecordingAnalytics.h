#pragma once

#include "platform/analytics/AnalyticsService.h"

#include <string>
#include <vector>

namespace tavik::testing {

// Keeps every analytics event, in order, as one readable line each.
class RecordingAnalytics final : public AnalyticsService {
public:
    void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                          const std::string& progression02, const std::string& progression03,
                          int score, bool hasScore) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override;
    void ErrorEvent(ErrorSeverity severity, const std::string& message) override;
    void CustomEvent(const std::string& name, const Parameters& parameters) override;

    struct Error {
        ErrorSeverity severity;
        std::string message;
    };
    struct Custom {
        std::string name;
        Parameters parameters;
    };

    std::vector<std::string> progressions; // "Start Level3 Quizz2", "Complete Level3 Quizz2 80"
    std::vector<std::string> resources;    // "Sink key 1 game game"
    std::vector<Error> errors;
    std::vector<Custom> customs;
};

} // namespace tavik::testing
