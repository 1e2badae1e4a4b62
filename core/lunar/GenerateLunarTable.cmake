# Turns the month-code rows of the Korean lunisolar calendar into a C++ table.
# Called at build time:  cmake -DIN=<rows file> -DOUT=<header> -P GenerateLunarTable.cmake
# A row is "<year> <13 digits>"; lines starting with '#' and blank lines are skipped.
# The years must run without a gap from 1881 to 2043.

if(NOT IN OR NOT OUT)
  message(FATAL_ERROR "GenerateLunarTable: IN and OUT must be given")
endif()

set(first_year 1881)
set(last_year 2043)
file(STRINGS "${IN}" lines)

set(expected ${first_year})
set(body "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9][0-9][0-9][0-9])[ \t]+([0-4][0-4][0-4][0-4][0-4][0-4][0-4][0-4][0-4][0-4][0-4][0-4][0-4])$")
    message(FATAL_ERROR "GenerateLunarTable: malformed row '${line}' in ${IN}")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(codes ${CMAKE_MATCH_2})
  if(NOT year EQUAL expected)
    message(FATAL_ERROR "GenerateLunarTable: expected the row of ${expected}, found ${year} in ${IN}")
  endif()
  string(APPEND body "    \"${codes}\", // ${year}\n")
  math(EXPR expected "${expected} + 1")
endforeach()

math(EXPR after_last "${last_year} + 1")
if(NOT expected EQUAL after_last)
  message(FATAL_ERROR "GenerateLunarTable: rows end before ${last_year} in ${IN}")
endif()
math(EXPR count "${last_year} - ${first_year} + 1")

set(text "// Generated at build time from lunar-month-codes.txt; edit that file instead.
#pragma once

#include <array>
#include <string_view>

namespace dl::lunar_table {

inline constexpr int kFirstYear = ${first_year};
inline constexpr int kLastYear = ${last_year};

// One row per lunar year, one digit per month in calendar order (see Lunar.cpp).
inline constexpr std::array<std::string_view, ${count}> kMonthCodes = {
${body}};

} // namespace dl::lunar_table
")

# Rewrite only on a change, so dependants are not rebuilt for nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
