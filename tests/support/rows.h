// What a test reads from the save. A read that fails fails the test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "data/database.h"

namespace qv {

template <class Record>
std::vector<Record> rowsOf(Rows<Record> rows) {
    EXPECT_TRUE(rows.has_value()) << "the rows could not be read";
    return rows ? std::move(*rows) : std::vector<Record>{};
}

}  // namespace qv
