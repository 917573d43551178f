#pragma once

#include "platform/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace tavik {

// Records every log line written while it lives, so tests can compare lines exactly.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    int listenerId = 0;
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

} // namespace tavik
