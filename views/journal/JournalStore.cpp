/*
 * Reads and writes the one-text-per-date journal table and gathers the items of one day from
 * several other tables. Dates are stored as "yyyy-MM-dd" text, so a month is matched by its first
 * eight characters, a day of any year by its last five, and text order is date order. The save
 * relies on the caller's knowledge of whether the date had a row, which ReadJournal supplies. The
 * day's items are appended query by query, and that order is the order of the returned list.
 */
#include "JournalStore.h"

#include "SharedState.h"
#include "db/Database.h"
#include "lunar/Lunar.h"

#include <QRegularExpression>
#include <QTime>

namespace dl::journal {
namespace {

// Left out of the sorted query in CategoryFilterEntries and appended by hand, so it comes last and
// is listed even when the table has no such row.
constexpr auto kNoCategory = "범주없음";

QString u(const char* s) { return QString::fromUtf8(s); }

// The condition on a category field for the filter: none for "모두", else
// the field equal to the kind-"NA" number of the name (no such name: no row).
QString categoryCondition(const QString& field, const QString& category, QVariantList& params)
{
    if (category == u("모두"))
        return QString();
    // The name is appended before the text is built because params.size() becomes its placeholder
    // number: after the date alone it is ?2, after the date and the timed flag ?3. The caller must
    // therefore have filled in all earlier parameters. The field goes into the SQL as plain text
    // and must be a fixed column name.
    params << category;
    // When several rows share the name, the lowest LkNo is taken.
    return QStringLiteral(" AND %1 = (SELECT LkNo FROM TLookUpTable WHERE LkCatID = 'NA' AND LkCatName = ?%2 "
                          "ORDER BY LkNo LIMIT 1)")
        .arg(field)
        .arg(params.size());
}

QString shortDate(const QString& stored)
{
    // "2005-06-19" becomes "05-06-19"; anything shorter than ten characters is returned unchanged.
    return stored.size() >= 10 ? stored.mid(2, 8) : stored;
}

} // namespace

QString Placeholder()
{
    // SaveJournal compares the box with this text character by character, outer blanks included,
    // so the box must hold exactly this string.
    return u(" [새로운 Journal을 입력하세요.]   현재시간 입력 Alt+N, 항목구분기호 '●' Alt+B ");
}

std::optional<QString> ReadJournal(const QString& date)
{
    auto rs = DB().OpenRecordset(QStringLiteral("SELECT DjMemo FROM TDayJournalTable WHERE DjDate = ?1"), {date});
    // No row gives nullopt, while a row with an empty text gives an empty string; the two must
    // stay apart because saving depends on whether a row exists.
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("DjMemo"));
}

long CountJournals()
{
    auto rs = DB().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM TDayJournalTable"));
    return rs.Eof() ? 0 : static_cast<long>(rs.Long(QStringLiteral("N")));
}

QString CountCaption(long count)
{
    return QStringLiteral("Total: %1 Journals").arg(count);
}

SaveResult SaveJournal(const QString& date, const QString& boxText, bool recordExists)
{
    // Tested before trimming: the placeholder begins and ends with blanks, so a trimmed copy would
    // no longer equal it and the hint would be stored as a journal.
    if (boxText == Placeholder() || date.isEmpty())
        return SaveResult::Nothing;
    const QString t = boxText.trimmed();
    db::Database& db = DB();
    // The caller's flag decides between adding and changing; the table is not asked again.
    if (!recordExists) {
        if (t.isEmpty())
            return SaveResult::Nothing;
        auto table = db.OpenTable(QStringLiteral("TDayJournalTable"));
        table.AddNew();
        table.SetField(QStringLiteral("DjDate"), date);
        table.SetField(QStringLiteral("DjMemo"), t);
        table.Update();
        return SaveResult::Added;
    }
    // Deleted is returned without checking whether a row was still there.
    if (t.isEmpty()) {
        db.Execute(QStringLiteral("DELETE FROM TDayJournalTable WHERE DjDate = ?1"), {date});
        return SaveResult::Deleted;
    }
    auto table = db.OpenTable(QStringLiteral("TDayJournalTable"));
    // Seek selects the date's row, so it has to succeed before Edit. A missing row raises an error
    // instead of being added again.
    if (!table.Seek(date))
        throw DlError(db::kErrNoCurrentRecord, u("현재 레코드가 없습니다."), db::ErrorSource());
    table.Edit();
    table.SetField(QStringLiteral("DjMemo"), t);
    table.Update();
    return SaveResult::Updated;
}

std::vector<int> JournalDaysOfMonth(int year, int month)
{
    // Zero padding must match the stored form: year 2005 and month 6 give "2005-06-".
    const QString prefix = QStringLiteral("%1-%2-").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT DjDate FROM TDayJournalTable WHERE DjDate IS NOT NULL AND substr(DjDate, 1, 8) = ?1 "
                       "ORDER BY DjDate"),
        {prefix});
    std::vector<int> days;
    for (; !rs.Eof(); rs.MoveNext()) {
        bool ok = false;
        // Characters 9 and 10 hold the day: "2005-06-19" gives 19. Text that is not a number is
        // skipped below. The limit of 31 does not depend on the month.
        const int d = rs.Text(QStringLiteral("DjDate")).mid(8, 2).toInt(&ok);
        if (ok && d >= 1 && d <= 31)
            days.push_back(d);
    }
    return days;
}

QString PastYearText(const QString& djDate, const QDate& today)
{
    const int year = djDate.left(4).toInt();
    // Only the year numbers are subtracted. With today in 2008, a row of 2005 gives 3 and "3년전", a
    // row of 2010 gives -2 and "2년후".
    const int diff = today.year() - year;
    // A row of a later year counts forward; "-1년전" would be nonsense.
    const QString ago = diff >= 0 ? QStringLiteral("%1년전").arg(diff) : QStringLiteral("%1년후").arg(-diff);
    const QString md = djDate.mid(5, 5);
    if (md == today.toString(QStringLiteral("MM-dd")))
        return ago + u(" 오늘(") + djDate + QLatin1Char(')');
    // addDays crosses month and year ends: on 2008-01-01 yesterday is "12-31", so a row of
    // 2005-12-31 reads "3년전 어제(2005-12-31)".
    if (md == today.addDays(-1).toString(QStringLiteral("MM-dd")))
        return ago + u(" 어제(") + djDate + QLatin1Char(')');
    return ago + QLatin1Char(' ') + djDate;
}

QString FirstTextLine(const QString& memo)
{
    // CR and LF each split, so a CRLF leaves an empty piece between two lines; the blank test
    // below skips it. "  \r\nA\r\nB" gives "A".
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    for (const QString& line : memo.split(lineEnd)) {
        const QString t = line.trimmed();
        if (!t.isEmpty())
            return t;
    }
    return QString();
}

std::vector<PastYearRow> LoadPastYears(const QDate& shown, const QDate& today)
{
    // The shown date only picks the month and day; today decides the captions and which year is
    // left out.
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT DjDate, DjMemo FROM TDayJournalTable WHERE substr(DjDate, -5) = ?1 "
                       "ORDER BY DjDate DESC"),
        {shown.toString(QStringLiteral("MM-dd"))});
    std::vector<PastYearRow> rows;
    const QString thisYear = QString::number(today.year()).rightJustified(4, QLatin1Char('0'));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString date = rs.Text(QStringLiteral("DjDate"));
        // The year left out is today's, not the shown one. Browsing 2005-06-19 in 2008 therefore
        // lists the 2005 row as well.
        if (date.left(4) == thisYear)
            continue;
        rows.push_back({QStringLiteral("ID") + date, PastYearText(date, today),
                        FirstTextLine(rs.Text(QStringLiteral("DjMemo")))});
    }
    return rows;
}

QStringList CategoryFilterEntries()
{
    // The first entry must stay the same text that categoryCondition takes as "no filter".
    QStringList entries{u("모두")};
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT LkCatName FROM TLookUpTable WHERE LkCatID = 'NA' AND LkCatName IS NOT NULL "
                       "AND LkCatName <> ?1 ORDER BY LkCatName"),
        {u(kNoCategory)});
    for (; !rs.Eof(); rs.MoveNext())
        entries << rs.Text(QStringLiteral("LkCatName"));
    entries << u(kNoCategory);
    return entries;
}

std::vector<DayItem> LoadDayItems(const DayItemsQuery& q)
{
    std::vector<DayItem> items;
    const QDate shown = QDate::fromString(q.date, QStringLiteral("yyyy-MM-dd"));
    // An invalid date ends here with an empty list, before any query runs. The substring below
    // relies on the ten-character form.
    if (!shown.isValid())
        return items;
    const QString md = q.date.mid(5);
    // Outside the lunar table there is no lunar date: only the lunar rows go.
    const QString lmd = LunarMonthDay(shown);
    db::Database& db = DB();

    // Special days: ordinary days before public holidays, then by title.
    const auto specialDays = [&](const QString& monthDay, int mType, const QString& suffix) {
        auto rs = db.OpenRecordset(
            QStringLiteral("SELECT SdayNo, SdayTitle FROM TSpecialDayTable WHERE SdayDate = ?1 AND SdayMType = ?2 "
                           "AND SdayNo IS NOT NULL ORDER BY SdayHType, SdayTitle"),
            {monthDay, mType});
        for (; !rs.Eof(); rs.MoveNext())
            items.push_back({QStringLiteral("NCS%1").arg(rs.Long(QStringLiteral("SdayNo"))),
                             rs.Text(QStringLiteral("SdayTitle")) + suffix, QStringLiteral("icoInfo4"), {}, {}, {},
                             false});
    };
    // SdayMType tells which calendar the stored month and day belong to, so type 0 is matched with
    // the solar day and type 1 with the lunar one. The category filter touches neither these rows
    // nor the anniversaries.
    specialDays(md, 0, QString());
    if (!lmd.isEmpty())
        specialDays(lmd, 1, u("(음력)"));

    // The contacts' anniversaries.
    const auto anniversaries = [&](const QString& monthDay, bool lunar) {
        // A contact is found when either of its two dates matches, whatever the flags say; the
        // loop over the two dates then checks each one by itself.
        auto rs = db.OpenRecordset(
            QStringLiteral("SELECT ContNo, ContLook, ContPrivateChk, ContSday1, ContSday2, ContSday1Title, "
                           "ContSday2Title, ContSday1t, ContSday2t, ContSday1m, ContSday2m FROM TContactTable "
                           "WHERE substr(ContSday1, -5) = ?1 OR substr(ContSday2, -5) = ?1 ORDER BY ContLook"),
            {monthDay});
        for (; !rs.Eof(); rs.MoveNext()) {
            if (q.privateHidden && rs.Long(QStringLiteral("ContPrivateChk")) == 1)
                continue;
            const qint64 no = rs.Long(QStringLiteral("ContNo"));
            const QString look = QStringLiteral(" [") + rs.Text(QStringLiteral("ContLook")) + QLatin1Char(']');
            for (int n = 1; n <= 2; ++n) {
                const QString f = QStringLiteral("ContSday%1").arg(n);
                // The date must end with the day sought, its "t" flag must be 1 and its "m" flag
                // must fit the calendar of this pass. A contact whose two dates both qualify gives
                // two items.
                if (rs.Text(f).right(5) != monthDay || rs.Long(f + QLatin1Char('t')) != 1
                    || rs.Long(f + QLatin1Char('m')) != (lunar ? 1 : 0))
                    continue;
                const QString title = rs.Text(f + QStringLiteral("Title"));
                DayItem item;
                // One digit after "NC" tells the date and calendar: 1 and 2 are solar, 3 and 4
                // lunar. The second lunar date of contact 25 becomes "NC425", so a reader must
                // split off exactly one digit before the number.
                item.key = QStringLiteral("NC%1%2").arg(lunar ? n + 2 : n).arg(no);
                item.text = lunar ? title + u(" (음력 ") + monthDay + QStringLiteral(") ") + look : title + look;
                item.icon = QStringLiteral("icoInfo4");
                items.push_back(item);
            }
        }
    };
    anniversaries(md, false);
    if (!lmd.isEmpty())
        anniversaries(lmd, true);

    // Calendar entries.
    {
        // The date must be first in the list because the query names it ?1; the category, if any,
        // follows as ?2.
        QVariantList params{q.date};
        const QString cat = categoryCondition(QStringLiteral("CiCat"), q.category, params);
        auto rs = db.OpenRecordset(
            QStringLiteral("SELECT CiNo, CiTitle, CiMemo, CiPrivateChk FROM TCalInfoTable WHERE CiStartDate = ?1")
                + cat + QStringLiteral(" ORDER BY CiTitle"),
            params);
        for (; !rs.Eof(); rs.MoveNext()) {
            if (q.privateHidden && rs.Long(QStringLiteral("CiPrivateChk")) == 1)
                continue;
            DayItem item;
            item.key = QStringLiteral("CI%1").arg(rs.Long(QStringLiteral("CiNo")));
            item.text = rs.Text(QStringLiteral("CiTitle"));
            item.icon = QStringLiteral("icoInfo3");
            item.memo = !rs.Text(QStringLiteral("CiMemo")).isEmpty();
            items.push_back(item);
        }
    }

    // Next actions: timed ones, then the others (open before done).
    const auto actions = [&](bool timed) {
        // The flag is bound as 1 or 0, so the two passes never return the same action.
        QVariantList params{q.date, timed ? 1 : 0};
        const QString cat = categoryCondition(QStringLiteral("n.NaCat"), q.category, params);
        // All rows share one date, so timed actions are in effect sorted by NaOrder, and the start
        // time decides only between equal values. The untimed pass puts NaCompleteChk ahead of
        // these.
        const QString order = timed ? QStringLiteral(" ORDER BY n.NaStartDueDate, n.NaOrder, n.NaStartTime")
                                    : QStringLiteral(" ORDER BY n.NaCompleteChk, n.NaStartDueDate, n.NaOrder, "
                                                     "n.NaStartTime");
        // The left join keeps actions without a project; a link number of 0 is never joined.
        auto rs = db.OpenRecordset(
            QStringLiteral("SELECT n.NaNo, n.NaTitle, n.NaMemo, n.NaPlace, n.NaCompleteChk, n.NaStartDueDate, "
                           "n.NaStartTime, n.NaPrivateChk, n.NaPrjLinkNo, p.PrjStatus, p.PrjPrivateChk "
                           "FROM TNextActionTable n LEFT JOIN TProjectTable p ON p.PrjNo = n.NaPrjLinkNo "
                           "AND n.NaPrjLinkNo <> 0 WHERE n.NaStartDueDate = ?1 AND n.NaTimedChk = ?2")
                + cat + order,
            params);
        for (; !rs.Eof(); rs.MoveNext()) {
            if (rs.IsNull(QStringLiteral("NaNo")))
                continue;
            if (q.privateHidden && rs.Long(QStringLiteral("NaPrivateChk")) == 1)
                continue;
            const bool done = rs.Long(QStringLiteral("NaCompleteChk")) != 0;
            // Open actions of a project with this status are hidden, while completed ones stay
            // visible.
            if (!done && rs.Text(QStringLiteral("PrjStatus")) == u("보류중"))
                continue;
            // A private project hides its actions even when they are not marked private
            // themselves.
            if (q.privateHidden && rs.Long(QStringLiteral("PrjPrivateChk")) == 1)
                continue;
            DayItem item;
            item.key = QStringLiteral("ID%1").arg(rs.Long(QStringLiteral("NaNo")));
            const QString title = rs.Text(QStringLiteral("NaTitle"));
            item.text = timed ? ListTime(rs.Text(QStringLiteral("NaStartTime")), q.time24) + QLatin1Char(' ') + title
                              : title;
            const qint64 place = rs.Long(QStringLiteral("NaPlace"));
            // The place is tested before the timed flag, so places 9 and 30 keep their icon in
            // both passes.
            item.icon = place == 9    ? QStringLiteral("icoTel")
                        : place == 30 ? QStringLiteral("icoWAction2")
                        : timed       ? QStringLiteral("icoTAction2")
                                      : QStringLiteral("icoAction2");
            item.fullDate = rs.Text(QStringLiteral("NaStartDueDate"));
            item.date = shortDate(item.fullDate);
            item.done = done ? QStringLiteral("1") : QStringLiteral("0");
            item.memo = !rs.Text(QStringLiteral("NaMemo")).isEmpty();
            items.push_back(item);
        }
    };
    actions(true);
    actions(false);
    return items;
}

} // namespace dl::journal
