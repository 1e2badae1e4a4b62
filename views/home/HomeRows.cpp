/*
 * Turns the records of the home view into rows of its tree lists and formats the texts for the
 * chosen day. An Add function builds a key, whose prefix tells the kind of entry, and the shown
 * text; DayRows makes the row, refuses a repeated key and holds the row while its remaining cells
 * are filled. AddToList or ReplaceRows then puts the held rows into the list, which owns them from
 * that moment.
 */
#include "HomeRows.h"

#include "Clock.h"
#include "DlError.h"
#include "Icons.h"
#include "ListColors.h"
#include "ListRows.h"
#include "Numbering.h"
#include "Preferences.h"
#include "Schema.h"
#include "SharedState.h"
#include "lunar/Lunar.h"

#include <QLocale>
#include <QTime>
#include <QTreeWidget>

namespace dl::home {

void SetCellIcon(QTreeWidgetItem* row, int column, const QString& key)
{
    // The key is stored next to the icon because a QIcon cannot tell which key it was made from;
    // CellIcon reads it back. An empty key clears both, so the two never disagree.
    row->setIcon(column, key.isEmpty() ? QIcon() : Icon(key));
    row->setData(column, kIconKeyRole, key.isEmpty() ? QVariant() : QVariant(key));
}

QString CellIcon(const QTreeWidgetItem* row, int column)
{
    return row->data(column, kIconKeyRole).toString();
}

QString ShownTime(const QString& stored)
{
    if (Pref.Time24 || stored.isEmpty())
        return stored;
    // With the 12-hour form, "14:05" becomes "02:05 pm". The C locale keeps am and pm in English
    // whatever the system language, and a text that is no valid time is shown as stored.
    const QTime t = QTime::fromString(stored, QStringLiteral("HH:mm"));
    if (!t.isValid())
        return stored;
    return QLocale::c().toString(t, QStringLiteral("hh:mm ap")).toLower();
}

QString ActionText(const ActionRec& a, bool withTime)
{
    QString text;
    if (withTime)
        text = ShownTime(a.NaStartTime) + QLatin1Char(' ');
    // The title read along with the action is used when there is one; GetPrjTitle is the fallback
    // for records filled without it.
    if (Pref.TPrjShow && a.NaPrjLinkNo != 0)
        text += MakePrjTag(a.prjRead ? a.PrjTitle : GetPrjTitle(a.NaPrjLinkNo), Pref.TPrjShowNo);
    return text + a.NaTitle;
}

namespace {

[[noreturn]] void refuseKey(const QTreeWidget* list)
{
    throw DlError(35602, QStringLiteral("Key is not unique in collection"), list->objectName());
}

bool hasChecks(const QTreeWidget* list)
{
    // A list without this property gives false, so its rows get no check boxes.
    return list->property("dlChecks").toBool();
}

// A keyed row with its title, not yet in a list.
QTreeWidgetItem* makeRow(bool checks, const QString& key, const QString& text, const QString& icon)
{
    auto* row = new QTreeWidgetItem;
    SetRowKey(row, key);
    row->setText(kTitle, text);
    SetCellIcon(row, kTitle, icon);
    if (checks) {
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Setting the state is what makes the box appear: Qt draws none for a cell that has no
        // check state, whatever the flags say.
        row->setCheckState(0, Qt::Unchecked);
    }
    return row;
}

} // namespace

QTreeWidgetItem* AddKeyedRow(QTreeWidget* list, const QString& key, const QString& text, const QString& icon)
{
    if (FindRowByKey(list, key))
        refuseKey(list);
    QTreeWidgetItem* row = makeRow(hasChecks(list), key, text, icon);
    list->addTopLevelItem(row);
    return row;
}

DayRows::DayRows(QTreeWidget* list, bool replacing)
    : list_(list), checks_(hasChecks(list)), listEmpty_(replacing || list->topLevelItemCount() == 0),
      replacing_(replacing)
{
}

DayRows::~DayRows()
{
    // replacing_ is still true only if ReplaceRows was never reached; the held rows then belong to
    // no list and have to be deleted here.
    if (replacing_)
        qDeleteAll(rows_);
    else
        AddToList();
}

QTreeWidgetItem* DayRows::Add(const QString& key, const QString& text, const QString& icon)
{
    // Held rows are not in the list yet, so their keys are looked up in keys_. The test comes
    // before the row is made, so a refusal leaks nothing.
    if (keys_.contains(key) || (!listEmpty_ && FindRowByKey(list_, key)))
        refuseKey(list_);
    QTreeWidgetItem* row = makeRow(checks_, key, text, icon);
    keys_.insert(key);
    rows_ << row;
    return row;
}

void DayRows::ReplaceRows()
{
    list_->clear();
    // From here the rows belong to the list. With the flag left on, rows made and held later would
    // be deleted by the destructor instead of added.
    replacing_ = false;
    AddToList();
}

void DayRows::AddToList()
{
    if (rows_.isEmpty())
        return;
    list_->addTopLevelItems(rows_);
    // Forgetting the rows keeps the destructor from adding them twice. Rows() is empty afterwards,
    // and later keys are checked against the list itself because listEmpty_ is now false.
    rows_.clear();
    keys_.clear();
    listEmpty_ = false;
}

QTreeWidgetItem* AddActionRow(DayRows& rows, const ActionRec& a, bool withTime, const QString& icon,
                              bool datesEmpty)
{
    QTreeWidgetItem* row = rows.Add(QStringLiteral("ID%1").arg(a.NaNo), ActionText(a, withTime), icon);
    if (!datesEmpty) {
        // The full date stays in the row; the cells show the short forms.
        const QString& stored = a.NaStartDueDate;
        SetRowData(row, kDateAll, stored);
        const QDate date = stored.isEmpty() ? QDate() : StoredDate(stored);
        // For "2009-03-07" the cells become "09-03-07" and "03/07", cut from the text without
        // formatting the date again. A text that is no valid date leaves both cells blank, while
        // the row data keeps it as stored.
        if (date.isValid() && stored.size() == 10 && stored.at(4) == u'-' && stored.at(7) == u'-') {
            // A valid date stored as "yyyy-MM-dd": the short forms are parts of it.
            row->setText(kDateAll, stored.mid(2));
            row->setText(kDate, stored.mid(5, 2) + u'/' + stored.mid(8, 2));
        } else if (date.isValid()) {
            row->setText(kDateAll, ShortDateText(date));
            row->setText(kDate, date.toString(QStringLiteral("MM/dd")));
        }
    } else {
        SetRowData(row, kDateAll, QString());
    }
    SetCellIcon(row, kMemo, !a.NaHasMemo ? QString() : QStringLiteral("icoMemo2"));
    row->setText(kContNo, QString::number(a.NaContLinkNo));
    SetCellIcon(row, kCont, a.NaContLinkNo != 0 ? QStringLiteral("icoCont") : QString());
    row->setText(kPrjNo, QString::number(a.NaPrjLinkNo));
    SetCellIcon(row, kPrj, a.NaPrjLinkNo != 0 ? QStringLiteral("icoPrj") : QString());
    if (a.NaCompleteChk == 1)
        row->setCheckState(0, Qt::Checked);
    return row;
}

void AddCalInfoRow(DayRows& rows, const CalInfoRec& c)
{
    QTreeWidgetItem* row = rows.Add(QStringLiteral("CI%1").arg(c.CiNo), c.CiTitle, QStringLiteral("icoInfo3"));
    SetCellIcon(row, kMemo, c.CiMemo.isEmpty() ? QString() : QStringLiteral("icoMemo2"));
}

void AddSpecialDayRow(DayRows& rows, const SpecialDayRec& s, bool lunar)
{
    // "NCS": special days never share a key with the anniversaries "NC1".."NC4".
    rows.Add(QStringLiteral("NCS%1").arg(s.SdayNo),
                lunar ? s.SdayTitle + QStringLiteral("(음력)") : s.SdayTitle, QStringLiteral("icoInfo4"));
}

void AddAnniversaryRow(DayRows& rows, const AnniversaryRec& a, bool lunar, const QString& lunarMonthDay)
{
    // Solar dates give kind 1 or 2, lunar ones 3 or 4. The second lunar date of contact 12 gets
    // the key "NC412", so one contact can appear several times in a list without a key clash.
    const int kind = lunar ? a.which + 2 : a.which;
    QString text = a.title;
    if (lunar)
        text += QStringLiteral(" (음력 ") + lunarMonthDay + QStringLiteral(") ");
    text += QStringLiteral(" [") + a.ContLook + QLatin1Char(']');
    rows.Add(QStringLiteral("NC%1%2").arg(kind).arg(a.ContNo), text, QStringLiteral("icoInfo4"));
}

QString LunarMonthDay(const QDate& day)
{
    // SolarToLunar overwrites y, m and d with the lunar date, so the text below is built from
    // lunar numbers; the copies leave the solar day untouched.
    int y = day.year(), m = day.month(), d = day.day();
    if (SolarToLunar(y, m, d).isEmpty())
        return {};
    return QStringLiteral("%1-%2").arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

QString LunarLine(const QDate& day)
{
    int y = day.year(), m = day.month(), d = day.day();
    const QString lunar = SolarToLunar(y, m, d);
    if (lunar.size() < 10)
        return {};
    return lunar.mid(0, 4) + QLatin1Char('/') + lunar.mid(5, 2) + QLatin1Char('/') + lunar.mid(8, 2) +
           QStringLiteral(" (음력)");
}

QString RelativeDayTag(const QDate& chosen, const QDate& today)
{
    // The count runs from the chosen day to today, so past days are positive: with today the 7th,
    // the 5th gives 2 and "[2일 전]", the 10th gives -3 and "[3일 후]".
    const qint64 n = chosen.daysTo(today);
    if (n == 0)
        return QStringLiteral("[오늘]");
    if (n == 1)
        return QStringLiteral("[어제]");
    if (n == -1)
        return QStringLiteral("[내일]");
    if (n > 0)
        return QStringLiteral("[%1일 전]").arg(n);
    return QStringLiteral("[%1일 후]").arg(-n);
}

QString DayBanner(const QDate& day)
{
    // Qt numbers Monday 1 to Sunday 7, while WeekDayName is called with Sunday as 1. Saturday
    // turns from 6 into 7, and Sunday from 7 into 1.
    return QStringLiteral("%1년 %2월 %3일 ").arg(day.year()).arg(day.month()).arg(day.day()) +
           WeekDayName(day.dayOfWeek() % 7 + 1);
}

bool IsTicked(const QTreeWidgetItem* row)
{
    return (row->flags() & Qt::ItemIsUserCheckable) && row->checkState(0) == Qt::Checked;
}

} // namespace dl::home
