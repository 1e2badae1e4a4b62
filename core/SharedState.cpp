#include "SharedState.h"

namespace dl {

std::unique_ptr<db::Database> MyDB;
QString strDBPath;
int CurView = kViewHome;
int PopMode = 0;
int CmbSetFlag = 0;
int PrivateView = 1;
bool PassConfirmed = false;
bool JnalUnlocked = false;

QString WeekDayName(int weekday)
{
    static const char* const names[] = {"일", "월", "화", "수", "목", "금", "토"};
    if (weekday < 1 || weekday > 7)
        return QString();
    return QString::fromUtf8(names[weekday - 1]);
}

db::Database& DB()
{
    if (!MyDB || !MyDB->IsOpen())
        throw DlError(db::kErrObjectClosed, QStringLiteral("데이터 파일이 열려 있지 않습니다."), db::ErrorSource());
    return *MyDB;
}

} // namespace dl
