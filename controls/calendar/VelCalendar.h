/*
 * Holds the state of one calendar widget in a few members and turns it into a picture and signals.
 * The property getters read p_ directly, and changes enter through the setters, which share
 * private steps for range checks, colours and notification. The date methods work on marks_, which
 * are kept apart from the shown month, while the layout getters report geom_. Drawing is split
 * into routines that each receive a QPainter; the picture builds up in draw_ and reaches image_
 * once it is whole. Mouse and key overrides receive Qt's events, and the signals report them in
 * narrow integer types.
 */
#pragma once

// VelCalendar: an owner-drawn month grid (a header row of weekday names over
// six week rows of day cells) with a selected day, schedule and holiday marks
// per date, short sub-texts in the cells and a pop-up list of one date's
// schedules. Registered as "VelLibrary_VelCalendar.VelCalendar".
//
// The tooltip and pointer properties (ToolTip..., MouseCursor, MouseIcon) and
// PropertyChanged come from the family's control base.
//
// Errors: a refused property value throws vel::VelError 380 with the source
// "VelLibrary.VelCalendar.<property>"; a failure inside a method or a drawing
// routine throws vel::kFamilyError with "VelCalendar Error(<code>)". Failures
// inside Qt event handlers go to vel::ReportError.

#include "CalendarModel.h"
#include "CalendarProperties.h"
#include "DateMarks.h"
#include "VelControlBase.h"

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace vel {

// A forward declaration is enough because this header only takes PropertyBag by reference; a
// source file that reads or writes a bag must include its full definition.
class PropertyBag;
class VelToolTip;

namespace cal {
class ScheduleListWindow;
}

// None of the properties has a NOTIFY signal, so code that listens through Qt's meta-object system
// learns of no change; PropertyChanged is the channel for that. Property names are case-sensitive:
// "Enabled" here and QWidget's own "enabled" are two different properties on the same object.
class VelCalendar : public VelControlBase {
    Q_OBJECT
    Q_PROPERTY(QPixmap BackPicture READ BackPicture WRITE setBackPicture)
    Q_PROPERTY(QString DayText READ DayText WRITE setDayText)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(qint32 DateTextHMargin READ DateTextHMargin WRITE setDateTextHMargin)
    Q_PROPERTY(qint32 DateTextWMargin READ DateTextWMargin WRITE setDateTextWMargin)
    Q_PROPERTY(int DayTextAlign READ DayTextAlign WRITE setDayTextAlign)
    Q_PROPERTY(qint32 ScheduleListTextAlignMargin READ ScheduleListTextAlignMargin WRITE setScheduleListTextAlignMargin)
    Q_PROPERTY(int ScheduleListTextAlign READ ScheduleListTextAlign WRITE setScheduleListTextAlign)
    Q_PROPERTY(qint32 ScheduleListTitleAlignMargin READ ScheduleListTitleAlignMargin WRITE setScheduleListTitleAlignMargin)
    Q_PROPERTY(int ScheduleListTitleAlign READ ScheduleListTitleAlign WRITE setScheduleListTitleAlign)
    Q_PROPERTY(bool ScheduleListDropShadow READ ScheduleListDropShadow WRITE setScheduleListDropShadow)
    Q_PROPERTY(qint32 ScheduleListTitleColor READ ScheduleListTitleColor WRITE setScheduleListTitleColor)
    Q_PROPERTY(qint32 ScheduleListTitleBackColor2 READ ScheduleListTitleBackColor2 WRITE setScheduleListTitleBackColor2)
    Q_PROPERTY(qint32 ScheduleListTitleBackColor1 READ ScheduleListTitleBackColor1 WRITE setScheduleListTitleBackColor1)
    Q_PROPERTY(int ScheduleListTitleBackStyle READ ScheduleListTitleBackStyle WRITE setScheduleListTitleBackStyle)
    Q_PROPERTY(int ScheduleListBackStyle READ ScheduleListBackStyle WRITE setScheduleListBackStyle)
    Q_PROPERTY(uchar ScheduleListTextHMargin READ ScheduleListTextHMargin WRITE setScheduleListTextHMargin)
    Q_PROPERTY(uchar ScheduleListTextWMargin READ ScheduleListTextWMargin WRITE setScheduleListTextWMargin)
    Q_PROPERTY(QFont ScheduleListFont READ ScheduleListFont WRITE setScheduleListFont)
    Q_PROPERTY(qint32 ScheduleListTextColor READ ScheduleListTextColor WRITE setScheduleListTextColor)
    Q_PROPERTY(qint32 ScheduleListBorderColor READ ScheduleListBorderColor WRITE setScheduleListBorderColor)
    Q_PROPERTY(qint32 ScheduleListBackColor READ ScheduleListBackColor WRITE setScheduleListBackColor)
    Q_PROPERTY(int SelDate READ SelDate WRITE setSelDate)
    Q_PROPERTY(int SelColorStyle READ SelColorStyle WRITE setSelColorStyle)
    Q_PROPERTY(qint32 SelDateEffectSize READ SelDateEffectSize WRITE setSelDateEffectSize)
    Q_PROPERTY(qint32 SubTextColor READ SubTextColor WRITE setSubTextColor)
    Q_PROPERTY(qint32 ScheduleColor READ ScheduleColor WRITE setScheduleColor)
    Q_PROPERTY(qint32 SelColor2 READ SelColor2 WRITE setSelColor2)
    Q_PROPERTY(qint32 SelColor1 READ SelColor1 WRITE setSelColor1)
    Q_PROPERTY(qint32 SatDayColor READ SatDayColor WRITE setSatDayColor)
    Q_PROPERTY(qint32 SunDayColor READ SunDayColor WRITE setSunDayColor)
    Q_PROPERTY(int Month READ Month WRITE setMonth)
    Q_PROPERTY(int DateTextPos READ DateTextPos WRITE setDateTextPos)
    Q_PROPERTY(qint16 Year READ Year WRITE setYear)
    Q_PROPERTY(int DayTextLang READ DayTextLang WRITE setDayTextLang)
    Q_PROPERTY(qint32 DateTextColor READ DateTextColor WRITE setDateTextColor)
    Q_PROPERTY(QFont DayTextFont READ DayTextFont WRITE setDayTextFont)
    Q_PROPERTY(QFont SubTextFont READ SubTextFont WRITE setSubTextFont)
    Q_PROPERTY(QFont DateTextFont READ DateTextFont WRITE setDateTextFont)
    Q_PROPERTY(int DayBackColorStyle READ DayBackColorStyle WRITE setDayBackColorStyle)
    Q_PROPERTY(qint32 DayHeightMargin READ DayHeightMargin WRITE setDayHeightMargin)
    Q_PROPERTY(qint32 DayTextColor READ DayTextColor WRITE setDayTextColor)
    Q_PROPERTY(qint32 DayBackColor2 READ DayBackColor2 WRITE setDayBackColor2)
    Q_PROPERTY(qint32 DayBackColor1 READ DayBackColor1 WRITE setDayBackColor1)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(qint32 BackColor1 READ BackColor1 WRITE setBackColor1)
    Q_PROPERTY(qint32 BackColor2 READ BackColor2 WRITE setBackColor2)
    Q_PROPERTY(qint32 BorderColor READ BorderColor WRITE setBorderColor)

public:
    static constexpr const char* kClassName = "VelLibrary_VelCalendar.VelCalendar";

    // A newly placed control: every property at its default, today shown.
    explicit VelCalendar(QWidget* parent = nullptr);
    ~VelCalendar() override;

    // Design settings. Reading starts from the zero values (a missing key
    // gives 0, empty text, false or no font/picture); writing writes every
    // key (an absent picture or font leaves nothing under its key).
    void ReadProperties(const PropertyBag& bag);
    // Being const, saving cannot alter the control. Fonts have to be taken from the optionals in
    // p_ and not from the public getters: a getter turns an empty optional into a default QFont,
    // so a control without a font would be saved as having one.
    void WriteProperties(PropertyBag& bag) const;

    // ---- properties --------------------------------------------------------
    QPixmap BackPicture() const { return p_.BackPicture; }
    void setBackPicture(const QPixmap& picture);
    QString DayText() const { return p_.DayText; }
    void setDayText(const QString& text);
    // This is the stored property value, not QWidget::isEnabled(). The two can differ: a widget
    // inside a disabled parent reports isEnabled() as false while this still returns what was set.
    bool Enabled() const { return p_.Enabled; }
    // The longer name keeps clear of QWidget::setEnabled, which is not virtual; a method of that
    // name here would hide it and would not be called through a QWidget pointer.
    void setEnabledProperty(bool enabled);
    qint32 DateTextHMargin() const { return p_.DateTextHMargin; }
    void setDateTextHMargin(qint32 value);
    qint32 DateTextWMargin() const { return p_.DateTextWMargin; }
    void setDateTextWMargin(qint32 value);
    // Choices such as alignments, styles and languages travel as plain int, so the type alone does
    // not keep a value inside the permitted set.
    int DayTextAlign() const { return p_.DayTextAlign; }
    void setDayTextAlign(int value);
    qint32 ScheduleListTextAlignMargin() const { return p_.ScheduleListTextAlignMargin; }
    void setScheduleListTextAlignMargin(qint32 value);
    int ScheduleListTextAlign() const { return p_.ScheduleListTextAlign; }
    void setScheduleListTextAlign(int value);
    qint32 ScheduleListTitleAlignMargin() const { return p_.ScheduleListTitleAlignMargin; }
    void setScheduleListTitleAlignMargin(qint32 value);
    int ScheduleListTitleAlign() const { return p_.ScheduleListTitleAlign; }
    void setScheduleListTitleAlign(int value);
    bool ScheduleListDropShadow() const { return p_.ScheduleListDropShadow; }
    void setScheduleListDropShadow(bool value);
    qint32 ScheduleListTitleColor() const { return p_.ScheduleListTitleColor; }
    void setScheduleListTitleColor(qint32 colour);
    qint32 ScheduleListTitleBackColor2() const { return p_.ScheduleListTitleBackColor2; }
    void setScheduleListTitleBackColor2(qint32 colour);
    qint32 ScheduleListTitleBackColor1() const { return p_.ScheduleListTitleBackColor1; }
    void setScheduleListTitleBackColor1(qint32 colour);
    int ScheduleListTitleBackStyle() const { return p_.ScheduleListTitleBackStyle; }
    void setScheduleListTitleBackStyle(int value);
    int ScheduleListBackStyle() const { return p_.ScheduleListBackStyle; }
    void setScheduleListBackStyle(int value);
    // The uchar type limits this margin to 0..255, and conversion happens before the setter runs.
    // A caller passing -1 therefore hands over 255, which a range check inside the setter could
    // not recognise as negative.
    uchar ScheduleListTextHMargin() const { return p_.ScheduleListTextHMargin; }
    void setScheduleListTextHMargin(uchar value);
    uchar ScheduleListTextWMargin() const { return p_.ScheduleListTextWMargin; }
    void setScheduleListTextWMargin(uchar value);
    // An empty optional reads as a default-constructed QFont, which is the application's default
    // font, so the result does not show whether a font was set. Of the four fonts, only
    // DayTextFont has a public test for that, hasDayTextFont().
    QFont ScheduleListFont() const { return p_.ScheduleListFont.value_or(QFont()); }
    void setScheduleListFont(const QFont& font);
    qint32 ScheduleListTextColor() const { return p_.ScheduleListTextColor; }
    void setScheduleListTextColor(qint32 colour);
    qint32 ScheduleListBorderColor() const { return p_.ScheduleListBorderColor; }
    void setScheduleListBorderColor(qint32 colour);
    qint32 ScheduleListBackColor() const { return p_.ScheduleListBackColor; }
    void setScheduleListBackColor(qint32 colour);
    // A day number without month or year. The full selected date is Year, Month and SelDate taken
    // together, so changing the month or year changes which date is meant even when this number
    // stays the same.
    int SelDate() const { return p_.SelDate; }
    void setSelDate(int day);
    int SelColorStyle() const { return p_.SelColorStyle; }
    void setSelColorStyle(int value);
    qint32 SelDateEffectSize() const { return p_.SelDateEffectSize; }
    void setSelDateEffectSize(qint32 value);
    qint32 SubTextColor() const { return p_.SubTextColor; }
    void setSubTextColor(qint32 colour);
    qint32 ScheduleColor() const { return p_.ScheduleColor; }
    void setScheduleColor(qint32 colour);
    qint32 SelColor2() const { return p_.SelColor2; }
    void setSelColor2(qint32 colour);
    qint32 SelColor1() const { return p_.SelColor1; }
    void setSelColor1(qint32 colour);
    qint32 SatDayColor() const { return p_.SatDayColor; }
    void setSatDayColor(qint32 colour);
    qint32 SunDayColor() const { return p_.SunDayColor; }
    void setSunDayColor(qint32 colour);
    int Month() const { return p_.Month; }
    void setMonth(int month);
    int DateTextPos() const { return p_.DateTextPos; }
    void setDateTextPos(int value);
    qint16 Year() const { return p_.Year; }
    void setYear(qint16 year);
    int DayTextLang() const { return p_.DayTextLang; }
    void setDayTextLang(int value);
    qint32 DateTextColor() const { return p_.DateTextColor; }
    void setDateTextColor(qint32 colour);
    QFont DayTextFont() const { return p_.DayTextFont.value_or(QFont()); }
    void setDayTextFont(const QFont& font);
    QFont SubTextFont() const { return p_.SubTextFont.value_or(QFont()); }
    void setSubTextFont(const QFont& font);
    QFont DateTextFont() const { return p_.DateTextFont.value_or(QFont()); }
    void setDateTextFont(const QFont& font);
    int DayBackColorStyle() const { return p_.DayBackColorStyle; }
    void setDayBackColorStyle(int value);
    qint32 DayHeightMargin() const { return p_.DayHeightMargin; }
    void setDayHeightMargin(qint32 value);
    qint32 DayTextColor() const { return p_.DayTextColor; }
    void setDayTextColor(qint32 colour);
    qint32 DayBackColor2() const { return p_.DayBackColor2; }
    void setDayBackColor2(qint32 colour);
    qint32 DayBackColor1() const { return p_.DayBackColor1; }
    void setDayBackColor1(qint32 colour);
    int BackStyle() const { return p_.BackStyle; }
    void setBackStyle(int value);
    qint32 BackColor1() const { return p_.BackColor1; }
    void setBackColor1(qint32 colour);
    qint32 BackColor2() const { return p_.BackColor2; }
    void setBackColor2(qint32 colour);
    qint32 BorderColor() const { return p_.BorderColor; }
    void setBorderColor(qint32 colour);

    // Whether DayTextFont holds a font (a loaded control may have none).
    bool hasDayTextFont() const { return p_.DayTextFont.has_value(); }

    // ---- methods -------------------------------------------------------------
    Q_INVOKABLE uchar GetDateNum() const;
    // The date is passed in full and is independent of Year and Month, so a host can ask about a
    // date in a month that is not on display. The same holds for the other methods that take
    // lYear, lMonth and lDay.
    Q_INVOKABLE qint32 GetDateScheduleNum(qint16 lYear, uchar lMonth, uchar lDay) const;
    Q_INVOKABLE QString GetSchedule(qint16 lYear, uchar lMonth, uchar lDay, qint32 lIndex) const;
    Q_INVOKABLE bool AddHoliDay(qint16 lYear, uchar lMonth, uchar lDay);
    Q_INVOKABLE bool AddSubText(qint16 lYear, uchar lMonth, uchar lDay, const QString& lText);
    Q_INVOKABLE bool AddSchedule(qint16 lYear, uchar lMonth, uchar lDay, qint32 lIndex,
                                 const QString& lSchedule);
    Q_INVOKABLE bool RemoveSchedule(qint16 lYear, uchar lMonth, uchar lDay, qint32 lIndex);
    Q_INVOKABLE bool RemoveHoliDay(qint16 lYear, uchar lMonth, uchar lDay);
    Q_INVOKABLE bool RemoveSubText(qint16 lYear, uchar lMonth, uchar lDay);
    Q_INVOKABLE void ScheduleListClose();
    // The title text comes with each call because no property holds it; the ScheduleListTitle
    // properties cover only its colours, background style and alignment.
    Q_INVOKABLE void ScheduleListOpen(qint16 lYear, uchar lMonth, uchar lDay, const QString& lTitle);
    Q_INVOKABLE void ClearHoliDay();
    Q_INVOKABLE void ClearSubText();
    Q_INVOKABLE void ClearSchedule();
    Q_INVOKABLE void DestroyTooltip();
    // Both arguments are uchar, so a larger number is cut to its low eight bits before the call:
    // 300 arrives as 44. They have the same type as the X and Y of the MousePosition signals.
    Q_INVOKABLE uchar GetPosDate(uchar X, uchar Y) const;

    // ---- state a host or a test may look at -----------------------------------
    int headerHeight() const { return geom_.headerHeight; }
    // Like its neighbours, this returns the geometry as last computed and starts no layout of its
    // own.
    int cellWidth() const { return geom_.cellWidth; }
    int cellHeight() const { return geom_.cellHeight; }
    // The rectangle of the cell in column 0..6, row 1..6 (row 0: the header).
    QRect cellRect(int column, int row) const;
    // How many full repaints have run (a change that is not drawn adds none).
    int paintCount() const { return paintCount_; }
    QWidget* scheduleListWindow() const;
    // A reference to the live member, not a snapshot: later changes show through it, and it must
    // not outlive the control. It is const because a change made past the control's own methods
    // would not repaint the grid.
    const cal::DateMarks& marks() const { return marks_; }

signals:
    // Carries no date, so a handler reads Year, Month and SelDate. That is why a pick has to store
    // the new day before this is emitted.
    void Click();
    void DbClick();
    // The code is passed by value, so a handler cannot change or swallow the key. Qt's codes for
    // non-character keys do not fit in 16 bits: Qt::Key_Left is 0x01000012 and would be cut to
    // 0x0012, so QKeyEvent::key() cannot be passed on unchanged.
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void MousePosition(uchar X, uchar Y);
    void MousePositionDown(qint16 Button, uchar X, uchar Y);
    void MousePositionUp(qint16 Button, uchar X, uchar Y);

protected:
    void composeImage() override;
    void resizeEvent(QResizeEvent* event) override;
    // Qt calls this without a pressed button only while mouse tracking is on, so reporting plain
    // hovering depends on that setting.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt delivers a double click as press, release, double click, release. The second press
    // arrives here instead of in mousePressEvent, and one more release still follows.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // These friend declarations name classes in namespace vel itself; a class of the same name in
    // vel::cal would get no access. Friends can reach every private member, so check them when
    // changing one.
    friend class VelCalendarAccessible;
    friend class VelCalendarCell;
    friend class VelCalendarTable;

    // Assistive technology: a day of the shown month picked as a click on
    // it picks it (selected, drawn, then Click); the change of the selected
    // date and of the shown month told to it.
    void pickDay(int day);
    void tellSelectedDate();
    void tellShownMonth();
    // The weekday caption drawn over column 0..6 (Sunday first).
    QString weekdayName(int column) const;

    // Setters' shared steps.
    template <class Step>
    void setRanged(const char* property, int value, int low, int high, Step&& step);
    // The field is passed by reference, normally a member of p_, so one routine can serve every
    // colour property. The name string is separate from the field and nothing makes the compiler
    // check that the two belong together.
    void setColour(const char* property, qint32& field, qint32 colour);
    void notify(const char* property);
    // Runs a change of the date marks as the method `method`; when `change`
    // returns true the grid is repainted and the result is true.
    template <class Change>
    bool changeMarks(const char* method, const char* code, Change&& change);

    // Drawing.
    void rfResize();
    void rfAllPaint();
    void composeAll();
    // Needs an active painter, which lets text be measured with the font metrics of the device
    // drawn on. The week rows lie below the header, so its height must be settled before any step
    // that places cells.
    void updateHeaderHeight(QPainter& dc);
    // The year is needed for February, which has 29 days in 2024 but 28 in 2023.
    int rfGetNumDays(int year, int month) const;
    bool rfIsValidDay(int year, int month, int day) const;
    bool rfChekHoliDay(int year, int month, int day) const;
    // A painter covers what is already there, so a filled background has to be drawn before the
    // text that stands on it.
    void rfDrawWeekBackground(QPainter& dc);
    void rfSetSchedule(QPainter& dc);
    void drawSelection(QPainter& dc);
    void rfDrawWeek(QPainter& dc);
    void rfDrawCalendarLine(QPainter& dc);
    void rfDrawNum(QPainter& dc);
    void rfSelectDrawString(QPainter& dc, qint32 colour, const QString& label, const QRect& rect,
                            int day);
    void rfSetSubText(QPainter& dc);

    void closeList();
    // Takes the fractional position that Qt events carry, while the members that remember the
    // mouse are whole numbers.
    void setLastMouse(const QPointF& pos);

    // The single store behind every property getter. Assigning to a member directly skips whatever
    // its setter does, such as checking, repainting and notifying.
    cal::CalendarProperties p_;
    cal::DateMarks marks_;
    // Six week rows are needed, not five: a 31-day month starting on Saturday has 6 empty cells
    // before day 1 and so reaches cell 37, while five rows hold only 35.
    cal::DayGrid grid_;
    // Cell sizes are reported in whole pixels, so seven columns need not fill the width exactly:
    // in 200 pixels, seven columns of 28 take 196 and leave 4.
    cal::Geometry geom_;
    // Because the copy waits for a complete picture, a drawing step that throws halfway leaves the
    // previous image in place.
    QPixmap draw_;  // composed off-screen; copied to image_ when whole
    QPixmap list_;  // the schedule list's image
    // A QPointer turns null by itself when the window is destroyed, so test it before each use. It
    // does not own the window and never deletes it.
    QPointer<cal::ScheduleListWindow> listWindow_;
    int lastMouseX_ = 0;
    int lastMouseY_ = 0;
    bool pressedHere_ = false;
    // Helps tell the release that ends a double click from the release of an ordinary click, since
    // Qt sends both to the same handler.
    bool afterDoubleClick_ = false;
    int paintCount_ = 0;
};

}  // namespace vel
