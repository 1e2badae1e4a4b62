/*
 * Fills a plain property record with the values a new calendar starts from, taking day, month and
 * year from the date passed in. DefaultFont builds the font that all four font fields receive,
 * each as its own copy. Fields not assigned keep the zero, empty or null value of the record, such
 * as the date text margins and the background picture.
 */
#include "CalendarProperties.h"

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
    // A valid date has a day of 1..31 and a month of 1..12, so both fit a byte; an invalid QDate
    // gives 0 for day, month and year.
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

}  // namespace vel::cal
