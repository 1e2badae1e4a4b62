#pragma once

// The calendar's stored properties as plain data: the values of a newly
// placed control and the zero values a loaded control starts from.

#include <QDate>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace vel::cal {

// Windows colour numbers (red in the low byte; top bit set: a system colour).
inline constexpr qint32 kBlack = 0x000000;
inline constexpr qint32 kWhite = 0xFFFFFF;
inline constexpr qint32 kGrey = 0x808080;
inline constexpr qint32 kDarkGrey = 0x404040;
inline constexpr qint32 kLightGrey = 0xE0E0E0;
inline constexpr qint32 kPaleYellow = 0xC0FFFF;   // 255, 255, 192
inline constexpr qint32 kLightOrange = 0x80C0FF;  // 255, 192, 128
inline constexpr qint32 kBlue = 0xFF0000;         // 0, 0, 255
inline constexpr qint32 kRed = 0x0000FF;          // 255, 0, 0

// Enumerations of the control; the values are what the properties accept.
enum BackStyle { BACK_DEFAULT = 0, BACK_GD_VERTICAL = 1, BACK_GD_HORIZONTAL = 2, BACK_PICTURE = 3 };
enum BandStyle {
    BAND_DEFAULT = 0,
    BAND_GD_VERTICAL = 1,
    BAND_GD_HORIZONTAL = 2,
    BAND_BEVEL = 3,
    BAND_BEVEL_GD_VERTICAL = 4,
    BAND_BEVEL_GD_HORIZONTAL = 5
};
enum DayTextLang { LANG_EN = 0, LANG_KOREA = 1, LANG_CHINESE = 2, LANG_TEXT = 3 };
enum SelColorStyle {
    SEL_DEFAULT = 0,
    SEL_DEFAULT_BV = 1,
    SEL_GD_VERTICAL = 2,
    SEL_GD_VERTICAL_BV = 3,
    SEL_GD_HORIZONTAL = 4,
    SEL_GD_HORIZONTAL_BV = 5
};
enum DateTextPos { POS_LEFTTOP = 0, POS_LEFTBOTTOM = 1, POS_RIGHTTOP = 2, POS_RIGHTBOTTOM = 3, POS_CENTER = 4 };
enum Alignment { ALIGN_LEFT = 0, ALIGN_RIGHT = 1, ALIGN_CENTER = 2 };

// The calendar's own properties; the tooltip and pointer properties are the
// family's control base's.
struct CalendarProperties {
    QPixmap BackPicture;
    QString DayText;
    bool Enabled = false;
    qint32 DateTextHMargin = 0;
    qint32 DateTextWMargin = 0;
    qint32 DayTextAlign = 0;
    qint32 ScheduleListTextAlignMargin = 0;
    qint32 ScheduleListTextAlign = 0;
    qint32 ScheduleListTitleAlignMargin = 0;
    qint32 ScheduleListTitleAlign = 0;
    bool ScheduleListDropShadow = false;
    qint32 ScheduleListTitleColor = 0;
    qint32 ScheduleListTitleBackColor2 = 0;
    qint32 ScheduleListTitleBackColor1 = 0;
    qint32 ScheduleListTitleBackStyle = 0;
    qint32 ScheduleListBackStyle = 0;
    quint8 ScheduleListTextHMargin = 0;
    quint8 ScheduleListTextWMargin = 0;
    std::optional<QFont> ScheduleListFont;
    qint32 ScheduleListTextColor = 0;
    qint32 ScheduleListBorderColor = 0;
    qint32 ScheduleListBackColor = 0;
    quint8 SelDate = 0;
    qint32 SelColorStyle = 0;
    qint32 SelDateEffectSize = 0;
    qint32 SubTextColor = 0;
    qint32 ScheduleColor = 0;
    qint32 SelColor2 = 0;
    qint32 SelColor1 = 0;
    qint32 SatDayColor = 0;
    qint32 SunDayColor = 0;
    quint8 Month = 0;
    qint32 DateTextPos = 0;
    qint16 Year = 0;
    qint32 DayTextLang = 0;
    qint32 DateTextColor = 0;
    std::optional<QFont> DayTextFont;
    std::optional<QFont> SubTextFont;
    std::optional<QFont> DateTextFont;
    qint32 DayBackColorStyle = 0;
    qint32 DayHeightMargin = 0;
    qint32 DayTextColor = 0;
    qint32 DayBackColor2 = 0;
    qint32 DayBackColor1 = 0;
    qint32 BackStyle = 0;
    qint32 BackColor1 = 0;
    qint32 BackColor2 = 0;
    qint32 BorderColor = 0;
    // Pixel size of BackPicture, stored under "BackPicture_Width/_Height".
    qint32 BackPictureWidth = 0;
    qint32 BackPictureHeight = 0;
};

// The font every font property of a new control starts with: Arial 9 bold.
QFont DefaultFont();

// The properties of a newly placed control showing the given day.
CalendarProperties DefaultProperties(const QDate& today);

}  // namespace vel::cal
