// The log, and the faults that the game survives but a test must not overlook.
//
// Debug lines are hidden unless SDL's priority for the application category is lowered. Formats are fmt's.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace qv {

enum class LogLevel { Debug, Error };
bool isLogged(LogLevel level);
void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (isLogged(LogLevel::Debug)) logLine(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

enum class Fault { MissingAsset, FailedStatement, FailedCheck };

// Logs `message` as an error and tells the observer.
void reportFault(Fault fault, std::string_view message);
// The same for a missing or unreadable asset, once for each name.
void reportMissingAsset(std::string_view name);
// Reports a mistake of the programmer's unless `condition` holds, and returns it so that the caller can back out.
bool check(bool condition, std::string_view expectation);

using FaultObserver = std::function<void(Fault, std::string_view message)>;
void setFaultObserver(FaultObserver observer);

}  // namespace qv
