#pragma once

#include "platform/JsonRecord.h"

#include <string>
#include <utility>

namespace tavik {

// The value of the "log" event: the device and the app's version number.
struct LoginValue {
    std::string os;
    std::string device_name;
    std::string udid;
    int origin = 0;

    LoginValue() = default;
    LoginValue(std::string os, std::string device_name, std::string udid, int origin)
        : os(std::move(os)), device_name(std::move(device_name)), udid(std::move(udid)),
          origin(origin) {}
};

TAVIK_JSON_RECORD(LoginValue, os, device_name, udid, origin)

} // namespace tavik
