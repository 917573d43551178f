#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tavik {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

// The analytics service: progression, resource and error events, and the engine's custom
// events. Fire and forget: nothing comes back and no game rule depends on it.
class AnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AnalyticsService() = default;
    // progression01..03 as the game names them ("Level3", "Quizz2", ...); the third may be empty.
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                  const std::string& progression02,
                                  const std::string& progression03 = "", int score = 0,
                                  bool hasScore = false) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void ErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace tavik
