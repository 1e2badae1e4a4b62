/*
 * Defines the variables that the windows share for the whole run, a bounds-checked weekday name
 * lookup, and DB(), the checked way to reach the open data file.
 */
#include "SharedState.h"

#include <array>

namespace dl {

std::unique_ptr<db::Database> MyDB;
QString strDBPath;
int CurView = kViewHome;
int PopMode = 0;
int CmbSetFlag = 0;
int PrivateView = 1;
bool PassConfirmed = false;
bool JnalUnlocked = false;

namespace {
constexpr const char* kWeekDayNames[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};

// Index 1 is Sunday; index 0 stays empty.
std::array<QString, 8> filledNames()
{
    std::array<QString, 8> a;
    for (std::size_t i = 1; i <= 7; ++i)
        a[i] = QString::fromUtf8(kWeekDayNames[i - 1]);
    return a;
}

std::array<QString, 8>& weekDayNames()
{
    // Built on first use, so a lookup works even before FillWeekDayNames runs.
    static std::array<QString, 8> names = filledNames();
    return names;
}
} // namespace

void FillWeekDayNames()
{
    weekDayNames() = filledNames();
}

QString WeekDayName(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return QString();
    return weekDayNames()[static_cast<std::size_t>(weekday)];
}

db::Database& DB()
{
    // An object whose file was closed counts as none, like a null pointer.
    if (!MyDB || !MyDB->IsOpen())
        throw DlError(db::kErrObjectClosed, QStringLiteral("데이터 파일이 열려 있지 않습니다."), db::ErrorSource());
    return *MyDB;
}

} // namespace dl
