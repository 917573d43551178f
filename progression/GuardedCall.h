#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavik {

// Named values describing the situation of a guarded call, in the order they are reported;
// an absent value reads "null".
using Suspects = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The guarded call: a step that may fail on bad content or a bad save, reported and then passed
// over so that the game goes on. It needs only the platform and the tutorial flag, so the model
// runs its own steps through it.
class GuardedCall {
public:
    // Runs callback. True when it completes. When it fails with a Failure, logs the failure
    // with the function name, the tutorial flag and the suspects, reports it to the analytics
    // service as an error, and returns false; failures of other kinds pass on. An empty
    // callback returns false.
    template <typename Failure>
    static bool Run(const std::string& functionName, const Suspects& suspects,
                    const std::function<void()>& callback) {
        static_assert(std::is_base_of_v<std::exception, Failure>);
        if (!callback) {
            return false;
        }
        try {
            callback();
            return true;
        } catch (const Failure& failure) {
            Report(functionName, FailureTypeName(failure), failure.what(), suspects);
            return false;
        }
    }

    // The report of a failure caught by a guarded call, exactly as logged.
    static std::string FailureReport(const std::string& functionName, const std::string& typeName,
                                     const std::string& message, const Suspects& suspects);

private:
    static std::string FailureTypeName(const std::exception& failure);
    static void Report(const std::string& functionName, const std::string& typeName,
                       const std::string& message, const Suspects& suspects);
};

} // namespace tavik
