#pragma once

#include <cstdint>
#include <string>

namespace tavik {

struct NotificationColour {
    std::uint8_t r = 0, g = 0, b = 0;
};

// Local notifications scheduled by id. Scheduling an id again replaces the earlier one.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void Schedule(int id, std::int64_t delaySeconds, const std::string& title,
                          const std::string& body, NotificationColour colour) = 0;
    virtual void Cancel(int id) = 0;
};

} // namespace tavik
