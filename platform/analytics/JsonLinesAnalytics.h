#pragma once

#include "platform/analytics/AnalyticsService.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace tavik {

class WallClock;

// The desktop analytics service: one JSON object per line per event, appended to
// "analytics.jsonl" in the data directory. Before a line would take the file past its size limit
// the file moves to "analytics.jsonl.1", replacing the previous one, so the two files never hold
// much more than twice the limit. A write that fails logs one error line and loses that event;
// the next success resumes quietly.
class JsonLinesAnalytics final : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr std::size_t DEFAULT_MAX_FILE_BYTES = 1024 * 1024;

    JsonLinesAnalytics(const std::filesystem::path& dataDirectory, const WallClock& clock,
                       std::size_t maxFileBytes = DEFAULT_MAX_FILE_BYTES);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                          const std::string& progression02, const std::string& progression03,
                          int score, bool hasScore) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override;
    void ErrorEvent(ErrorSeverity severity, const std::string& message) override;
    void CustomEvent(const std::string& name, const Parameters& parameters) override;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path RotatedPath() const;

private:
    std::string TimeStamp() const;
    void Append(const std::string& line);
    bool Open();
    void Close();
    void ReportFailure(const std::string& reason);

    std::filesystem::path path;
    const WallClock& clock;
    std::size_t maxFileBytes;
    int fd = -1;
    std::size_t fileBytes = 0;
    bool failing = false;
};

} // namespace tavik
