#pragma once
// Readable names for the cases of parameterised tests, so that a failure
// names its case ("…/PreviousMonthFrom2024_01_10") rather than an index.

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace dltest {

// Letters and digits of `text`, each word after the first starting with a
// capital; '-' between digits becomes '_' ("black to white, rows" →
// "BlackToWhiteRows", "2024-01-10" → "2024_01_10").
inline std::string CaseName(std::string_view text)
{
    std::string out;
    bool upper = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) && c < 0x80) {
            out += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            upper = false;
        } else if (c == '-' && !out.empty() && std::isdigit(static_cast<unsigned char>(out.back())) &&
                   i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            out += '_';
        } else {
            upper = true;
        }
    }
    return out.empty() ? std::string("Case") : out;
}

// Joins the parts as one stream writes them, then keeps what a name may hold.
template <class... Parts>
std::string CaseName(const Parts&... parts)
{
    std::ostringstream os;
    ((os << parts << ' '), ...);
    return CaseName(std::string_view(os.str()));
}

// A number as a name may hold it: "Minus1" for -1.
inline std::string Signed(long long v)
{
    return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
}

// A colour number in hexadecimal, six digits at least ("00FFFF").
inline std::string Hex(long long v)
{
    std::ostringstream os;
    os << std::uppercase << std::hex;
    os.width(6);
    os.fill('0');
    os << (static_cast<unsigned long long>(v) & 0xFFFFFFFFull);
    return os.str();
}

// Names each case by its `name` member.
struct ByNameMember {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return CaseName(std::string_view(info.param.name));
    }
};

} // namespace dltest
