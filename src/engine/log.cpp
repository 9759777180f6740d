/*
 * Sends log lines to SDL's application category and passes faults on to one replaceable observer,
 * after the line is logged.
 */
#include "engine/log.h"

#include <SDL_log.h>

#include <set>
#include <string>

namespace qv {
namespace {

FaultObserver faultObserver;

SDL_LogPriority priorityOf(LogLevel level) {
    return level == LogLevel::Error ? SDL_LOG_PRIORITY_ERROR : SDL_LOG_PRIORITY_DEBUG;
}

}  // namespace

bool isLogged(LogLevel level) {
    return priorityOf(level) >= SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION);
}

void logLine(LogLevel level, std::string_view line) {
    // A string_view need not end in a null character, so its length goes along as the precision.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priorityOf(level), "%.*s", static_cast<int>(line.size()), line.data());
}

void reportFault(Fault fault, std::string_view message) {
    logLine(LogLevel::Error, message);
    if (faultObserver) faultObserver(fault, message);
}

void reportMissingAsset(std::string_view name) {
    // Names stay here until the program ends, so an asset asked for in every frame is reported
    // once.
    static std::set<std::string> reported;
    if (reported.emplace(name).second)
        reportFault(Fault::MissingAsset, fmt::format("Missing or unreadable asset \"{}\"", name));
}

bool check(bool condition, std::string_view expectation) {
    if (!condition) reportFault(Fault::FailedCheck, fmt::format("Check failed: {}", expectation));
    return condition;
}

void setFaultObserver(FaultObserver observer) {
    faultObserver = std::move(observer);
}

}  // namespace qv
