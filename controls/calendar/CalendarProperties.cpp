#include "CalendarProperties.h"

#include <cstring>

namespace vel::cal {

QFont DefaultFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

CalendarProperties DefaultProperties(const QDate& today)
{
    CalendarProperties p;
    p.Enabled = true;
    p.DayTextAlign = ALIGN_CENTER;
    p.ScheduleListTextAlignMargin = 4;
    p.ScheduleListTextAlign = ALIGN_LEFT;
    p.ScheduleListTitleAlignMargin = 0;
    p.ScheduleListTitleAlign = ALIGN_CENTER;
    p.ScheduleListDropShadow = true;
    p.ScheduleListTitleColor = kWhite;
    p.ScheduleListTitleBackColor2 = kGrey;
    p.ScheduleListTitleBackColor1 = kDarkGrey;
    p.ScheduleListTitleBackStyle = BAND_BEVEL_GD_VERTICAL;
    p.ScheduleListBackStyle = 1;
    p.ScheduleListTextHMargin = 10;
    p.ScheduleListTextWMargin = 8;
    p.ScheduleListFont = DefaultFont();
    p.ScheduleListTextColor = kGrey;
    p.ScheduleListBorderColor = kDarkGrey;
    p.ScheduleListBackColor = kPaleYellow;
    p.ToolTipCentered = false;
    p.ToolTipStyle = 0;
    p.ToolTipOpacity = 100;
    p.ToolTipForeColor = kBlack;
    p.ToolTipBackColor = kWhite;
    p.ToolTipHoverTime = -1;
    p.ToolTipPopupTime = -1;
    p.ToolTipIcon = 0;
    p.MouseCursor = 0;
    p.SelDate = static_cast<quint8>(today.day());
    p.SelColorStyle = SEL_DEFAULT_BV;
    p.SelDateEffectSize = 0;
    p.SubTextColor = kBlack;
    p.ScheduleColor = kLightOrange;
    p.SelColor2 = kBlack;
    p.SelColor1 = kLightGrey;
    p.SatDayColor = kBlue;
    p.SunDayColor = kRed;
    p.Month = static_cast<quint8>(today.month());
    p.DateTextPos = POS_LEFTTOP;
    p.Year = static_cast<qint16>(today.year());
    p.DayTextLang = LANG_EN;
    p.DateTextColor = kBlack;
    p.DayTextFont = DefaultFont();
    p.SubTextFont = DefaultFont();
    p.DateTextFont = DefaultFont();
    p.DayBackColorStyle = BAND_BEVEL_GD_VERTICAL;
    p.DayHeightMargin = 6;
    p.DayTextColor = kWhite;
    p.DayBackColor2 = kGrey;
    p.DayBackColor1 = kDarkGrey;
    p.BackStyle = BACK_DEFAULT;
    p.BackColor1 = kWhite;
    p.BackColor2 = kWhite;
    p.BorderColor = kBlack;
    return p;
}

std::optional<std::pair<int, int>> RangeOf(const char* property)
{
    struct Rule {
        const char* name;
        int low;
        int high;
    };
    static constexpr Rule kRules[] = {
        {"DayTextAlign", 0, 2},
        {"ScheduleListTextAlign", 0, 2},
        {"ScheduleListTitleAlign", 0, 2},
        {"ScheduleListTitleBackStyle", 0, 5},
        {"ScheduleListBackStyle", 0, 1},
        {"ToolTipStyle", 0, 3},
        {"ToolTipOpacity", 0, 100},
        {"ToolTipIcon", 0, 3},
        {"MouseCursor", 0, 14},
        {"SelColorStyle", 0, 5},
        {"Month", 1, 12},
        {"DateTextPos", 0, 4},
        {"DayTextLang", 0, 3},
        {"DayBackColorStyle", 0, 5},
        {"BackStyle", 0, 3},
    };
    for (const Rule& r : kRules)
        if (std::strcmp(r.name, property) == 0)
            return std::make_pair(r.low, r.high);
    return std::nullopt;
}

}  // namespace vel::cal
