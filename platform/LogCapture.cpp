/*
 * Registers a listener with the log for the object's lifetime and appends what it receives to a
 * vector. Lines may arrive from any thread that logs, so the callback and the queries share one
 * mutex, and the queries return copies. Lines the log's level drops, such as debug lines when not
 * verbose, are not recorded.
 */
#include "platform/LogCapture.h"

#include <algorithm>

namespace tavik {

LogCapture::LogCapture() {
    listenerId = Log::AddListener([this](LogLevel level, const std::string& text) {
        std::lock_guard lock(mutex);
        lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    // Must happen before the members are destroyed: the callback uses the mutex and the vector
    // through this.
    Log::RemoveListener(listenerId);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

// Matches whole lines: a part of one is not found.
bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& line) { return line.text == text; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& line) { return line.level == level && line.text == text; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

} // namespace tavik
