#pragma once

#include <stdexcept>
#include <string>

namespace tavik {

// A failure the guarded call can catch by kind (GameInfo::CallBackFunction). Its type name is
// part of the report.
class GameFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual const char* TypeName() const = 0;
};

} // namespace tavik
