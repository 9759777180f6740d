// The game's one source of the local date.
#pragma once

#include <optional>

namespace qv {

struct Date {
    int year = 0;
    int month = 0;  // 1 to 12.
    int day = 0;    // 1 to 31.
};

Date today();
// Makes today() answer `date`; nothing goes back to the clock.
void overrideDate(std::optional<Date> date);

}  // namespace qv
