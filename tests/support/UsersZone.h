#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace dl::test {

// Every test program runs in the users' own zone, Asia/Seoul: neither UTC nor
// the zone of most machines that build the program, so a time shown in UTC
// where local time is meant (or the other way round) fails a test.
inline void RunInTheUsersZone()
{
    setenv("TZ", "Asia/Seoul", 1);
    tzset();
    const std::time_t epoch = 0;
    std::tm local{};
    localtime_r(&epoch, &local);
    if (local.tm_gmtoff != 9 * 3600) {
        std::fprintf(stderr, "The zone Asia/Seoul is not installed (package tzdata): the tests need it.\n");
        std::exit(2);
    }
}

} // namespace dl::test
