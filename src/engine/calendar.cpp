/*
 * Takes the local date from the system clock unless a fixed one is set.
 */
#include "engine/calendar.h"

#include <ctime>

namespace qv {
namespace {

std::optional<Date> fixedDate;

}  // namespace

Date today() {
    if (fixedDate) return *fixedDate;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A tm_year of 124 and a tm_mon of 0 stand for January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void overrideDate(std::optional<Date> date) {
    fixedDate = date;
}

}  // namespace qv
