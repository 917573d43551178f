/*
 * Turns each event into one line of JSON and appends it to a file that is opened on the first
 * event and kept open. The event methods build the object and stamp it, Line serialises it, and
 * Append does the writing, rotation and failure handling. The descriptor, the byte count and the
 * failing flag are shared state: Open sets the count from the file on disk and Append keeps it
 * current. After a failed open or rotation the descriptor is closed, so the next event tries again
 * from the start.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include "platform/CalendarTime.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/WallClock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {
namespace {

using Json = nlohmann::ordered_json;

const char* StatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    return "";
}

const char* SeverityName(ErrorSeverity severity) {
    switch (severity) {
    case ErrorSeverity::Debug:
        return "Debug";
    case ErrorSeverity::Info:
        return "Info";
    case ErrorSeverity::Warning:
        return "Warning";
    case ErrorSeverity::Error:
        return "Error";
    case ErrorSeverity::Critical:
        return "Critical";
    }
    return "";
}

// Texts come from play and content; a broken UTF-8 sequence must not cost the event.
std::string Line(const Json& event) {
    // An indent of -1 gives compact output, and JSON escapes newlines inside strings, so an event
    // stays on one line. Accented letters are written as UTF-8, not as escapes.
    return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

// Touches no file yet. The clock is held by reference and must outlive this object.
JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& dataDirectory,
                                       const WallClock& clock, std::size_t maxFileBytes)
    : path(dataDirectory / FILE_NAME), clock(clock), maxFileBytes(maxFileBytes) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    Close();
}

std::filesystem::path JsonLinesAnalytics::RotatedPath() const {
    auto rotated = path;
    // Adds to the whole name, giving "analytics.jsonl.1"; replacing the extension would lose
    // ".jsonl".
    rotated += ".1";
    return rotated;
}

void JsonLinesAnalytics::ProgressionEvent(ProgressionStatus status,
                                          const std::string& progression01,
                                          const std::string& progression02,
                                          const std::string& progression03, int score,
                                          bool hasScore) {
    Json event = {{"time", TimeStamp()},
                  {"kind", "progression"},
                  {"status", StatusName(status)},
                  {"progression01", progression01},
                  {"progression02", progression02}};
    // The optional fields are left out altogether, so a reader can tell a missing score from a
    // score of 0.
    if (!progression03.empty()) {
        event["progression03"] = progression03;
    }
    if (hasScore) {
        event["score"] = score;
    }
    Append(Line(event));
}

void JsonLinesAnalytics::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                       const std::string& itemType, const std::string& itemId) {
    Append(Line({{"time", TimeStamp()},
                 {"kind", "resource"},
                 {"flow", flow == ResourceFlow::Source ? "Source" : "Sink"},
                 {"currency", currency},
                 {"amount", amount},
                 {"itemType", itemType},
                 {"itemId", itemId}}));
}

void JsonLinesAnalytics::ErrorEvent(ErrorSeverity severity, const std::string& message) {
    Append(Line({{"time", TimeStamp()},
                 {"kind", "error"},
                 {"severity", SeverityName(severity)},
                 {"message", message}}));
}

void JsonLinesAnalytics::CustomEvent(const std::string& name, const Parameters& parameters) {
    // Made an object explicitly so that no parameters gives {} and not null.
    Json values = Json::object();
    for (const auto& [key, value] : parameters) {
        // A key given twice keeps its last value.
        values[key] = value;
    }
    Append(
        Line({{"time", TimeStamp()}, {"kind", "custom"}, {"name", name}, {"parameters", values}}));
}

std::string JsonLinesAnalytics::TimeStamp() const {
    const auto utc = CalendarTime::Of(clock.NowUtc());
    char text[64];
    // Zero padding keeps the width fixed, as in 2024-03-05T07:08:09Z, so stamps sort as text in
    // time order.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", utc.year, utc.month, utc.day,
                  utc.hours, utc.minutes, utc.seconds);
    return text;
}

void JsonLinesAnalytics::Append(const std::string& line) {
    if (fd < 0 && !Open()) {
        return;
    }
    // With a limit of 100 and 90 bytes in the file, a 10-byte line still fits and an 11-byte line
    // rotates first. An empty file is never rotated, so a single line longer than the limit is
    // still written.
    if (fileBytes > 0 && fileBytes + line.size() > maxFileBytes) {
        // The descriptor would follow the renamed file, so it is closed first and Open then
        // creates a new file under the old name.
        Close();
        std::error_code error;
        std::filesystem::rename(path, RotatedPath(), error);
        // This event is lost, but the file is closed: the next Append reopens it, reads its size
        // again and retries the rotation if it is still needed.
        if (error) {
            ReportFailure("cannot rotate: " + error.message());
            return;
        }
        if (!Open()) {
            return;
        }
    }
    std::size_t written = 0;
    // write may take only part of the line, so the loop goes on from what was accepted; an
    // interrupted call is simply repeated.
    while (written < line.size()) {
        const auto n = write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ReportFailure(std::strerror(errno));
            // A partial line would corrupt the next one: end it so readers can skip it.
            if (written > 0 && write(fd, "\n", 1) == 1) {
                fileBytes += written + 1;
            }
            return;
        }
        written += static_cast<std::size_t>(n);
    }
    fileBytes += written;
    // A complete line ends the run of failures, so the next failure is logged again.
    failing = false;
}

bool JsonLinesAnalytics::Open() {
    // Never through a link, and never waiting on a FIFO: only a plain file of ours is written.
    fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
              0600);
    if (fd < 0) {
        struct stat link {};
        // O_NOFOLLOW makes open fail with ELOOP on a link; lstat looks at the link itself, so the
        // message can name what is there.
        const bool isLink = errno == ELOOP && lstat(path.c_str(), &link) == 0;
        ReportFailure(isLink ? "it is " + FileKindName(link.st_mode) + ", which is not followed"
                             : std::string(std::strerror(errno)));
        return false;
    }
    struct stat info {};
    // A FIFO that has a reader opens without error, so the kind is checked as well. Asking the
    // open descriptor, not the path, means the file checked is the one written.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ReportFailure("it is " + FileKindName(info.st_mode) + ", not a regular file");
        Close();
        return false;
    }
    // Bytes left by earlier runs count towards the limit too.
    fileBytes = static_cast<std::size_t>(info.st_size);
    return true;
}

// Can be called when nothing is open; the reset to -1 is what makes Append open the file again.
void JsonLinesAnalytics::Close() {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// Logs only the first of a run of failures, so a full disk does not give an error line per event.
void JsonLinesAnalytics::ReportFailure(const std::string& reason) {
    if (!failing) {
        Log::Error("Analytics: cannot write " + path.string() + ": " + reason);
    }
    failing = true;
}

} // namespace tavik
