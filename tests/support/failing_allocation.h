// Memory that runs out under SQLite, for the tests of the save: SQLite's allocations are counted from the moment a
// FailingAllocation is made, and a chosen one fails, alone or with every one after it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qv {

// While it lives, SQLite's allocation number `at` from now on fails, alone or, with Then::Fail, with all that follow it
// as well, as where memory stays out. SQLite takes an allocator only before it starts, so the first one shuts it down
// and puts a counting one in front of its own, which stays; SQLite starts again at its next call.
class FailingAllocation {
public:
    enum class Then { Succeed, Fail };

    explicit FailingAllocation(long at, Then then = Then::Succeed) {
        static const bool installed = [] {
            sqlite3_initialize();
            sqlite3_shutdown();
            sqlite3_config(SQLITE_CONFIG_GETMALLOC, &own);
            sqlite3_mem_methods counting = own;
            counting.xMalloc = [](int size) { return fails() ? nullptr : own.xMalloc(size); };
            counting.xRealloc = [](void* memory, int size) { return fails() ? nullptr : own.xRealloc(memory, size); };
            return sqlite3_config(SQLITE_CONFIG_MALLOC, &counting) == SQLITE_OK;
        }();
        EXPECT_TRUE(installed);
        made = 0;
        failAt = at;
        failAfter = then == Then::Fail;
    }
    ~FailingAllocation() { failAt = 0; }
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // Whether the allocation that fails has been asked for.
    static bool reached() { return made >= failAt; }

private:
    static bool fails() {
        ++made;
        return failAt > 0 && (made == failAt || (failAfter && made > failAt));
    }

    static inline sqlite3_mem_methods own{};
    static inline long made = 0;
    static inline long failAt = 0;
    static inline bool failAfter = false;
};

}  // namespace qv
