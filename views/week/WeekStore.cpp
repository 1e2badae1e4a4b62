/*
 * Turns the tables behind the week view into ready-made list rows, and writes back calendar
 * entries, special days and action changes. LoadDayRows gathers one day by running a series of
 * helpers in list order; each makes its own query and appends to the same DayFill, while
 * GridOptions decides what is hidden and how titles read. An Anniversaries object made beforehand
 * lets several days share one contact query; without it a day queries for itself. An update that
 * changes no row is reported by throwing, and statements that belong together share one
 * transaction.
 */
#include "WeekStore.h"

#include "CollectHandOver.h"

#include "ListColors.h"
#include "Numbering.h"
#include "Preferences.h"
#include "SharedState.h"
#include "db/Database.h"
#include "lunar/Lunar.h"

#include <QTime>

namespace dl::week {
namespace {

const QString kAll = QStringLiteral("모두");
const QString kNoCat = QStringLiteral("범주없음");
// The two NaPlace numbers that choose an icon of their own; any other place falls back to the
// timed or plain action icon.
constexpr qint32 kPlaceCall = 9;
constexpr qint32 kPlaceWaiting = 30;

// The text form in which dates are bound to the queries here, so a day matches by plain string
// equality. An invalid QDate gives an empty string.
QString iso(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The category condition of a filter: nullopt for "모두".
std::optional<qint32> filterCategory(const QString& category)
{
    if (category == kAll)
        return std::nullopt;
    return GetLkNo(QStringLiteral("NA"), category);
}

// Called when an UPDATE by key changed no row. Being noreturn, it leaves the calling function at
// once, so a caller with an open transaction never gets to its Commit.
[[noreturn]] void recordGone(const QString& source)
{
    throw DlError(db::kErrRecordDeleted, QStringLiteral("Record is deleted."), source);
}

// Whether an action is left out of the lists (private, or open in a project
// on hold, or in a private project).
bool actionFiltered(const db::Recordset& rs, const GridOptions& opt)
{
    const qint32 prj = static_cast<qint32>(rs.Long("NaPrjLinkNo"));
    if (rs.Long("NaPrivateChk") == 1 && opt.privateView == 3)
        return true;
    // A project on hold holds back its open actions alone: a completed action of the same project
    // stays in the list, unless one of the privacy tests takes it out.
    const QString status = GetPrjStatus(prj);
    if (rs.Long("NaCompleteChk") == 0 && status == QStringLiteral("보류중"))
        return true;
    if (GetPrjPrivateChk(prj) == 1 && opt.privateView == 3)
        return true;
    return false;
}

// Builds the row from the record the recordset stands on. The project tag goes before the title
// first and the time before both, so a timed action reads "time tag title". `dayList` is false for
// the undated list, which gets no date and no waiting icon.
WeekRow actionRow(const db::Recordset& rs, const GridOptions& opt, bool timed, bool dayList)
{
    WeekRow r;
    r.action = true;
    r.key = QStringLiteral("ID%1").arg(rs.Long("NaNo"));
    r.prjNo = static_cast<qint32>(rs.Long("NaPrjLinkNo"));
    r.contNo = static_cast<qint32>(rs.Long("NaContLinkNo"));
    QString title = rs.Text("NaTitle");
    if (opt.prjShow && r.prjNo != 0)
        title = MakePrjTag(GetPrjTitle(r.prjNo), opt.prjShowNo) + title;
    if (timed)
        title = FormatWeekTime(rs.Text("NaStartTime"), opt.time24) + QLatin1Char(' ') + title;
    r.text = title;
    const qint64 place = rs.Long("NaPlace");
    // The place is tested before the timed flag, so a timed call shows icoTel and not icoTAction2.
    // Place 30 counts in a day list only: the same action in the undated list gets icoAction2.
    if (place == kPlaceCall)
        r.icon = QStringLiteral("icoTel");
    else if (place == kPlaceWaiting && dayList)
        r.icon = QStringLiteral("icoWAction2");
    else
        r.icon = timed ? QStringLiteral("icoTAction2") : QStringLiteral("icoAction2");
    if (dayList) {
        // Parsed and written again, so that a stored text that is no real date becomes an empty
        // string and WeekRow::date holds either a full valid date or nothing.
        const QDate d = QDate::fromString(rs.Text("NaStartDueDate"), QStringLiteral("yyyy-MM-dd"));
        r.date = d.isValid() ? iso(d) : QString();
    }
    r.memo = !rs.Text("NaMemo").isEmpty();
    r.done = rs.Long("NaCompleteChk") == 1;
    return r;
}

// Ends in "WHERE ", so addActions must be given a condition that is not empty. Each column that
// actionFiltered and actionRow read by name has to be in this list.
const char* const kActionFields =
    "SELECT NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, NaCompleteChk, NaDatedChk, "
    "NaStartDueDate, NaTimedChk, NaStartTime, NaPrivateChk, NaOrder FROM TNextActionTable WHERE ";

void addActions(std::vector<WeekRow>& rows, QString where, QVariantList params, const QString& order,
                const std::optional<qint32>& cat, const GridOptions& opt, bool timed, bool dayList)
{
    // The category takes the next free parameter number, read before its value is appended: with
    // the day bound as ?1 it becomes ?2, and for the undated list, which binds nothing, it becomes
    // ?1.
    if (cat) {
        where += QStringLiteral(" AND NaCat = ?%1").arg(params.size() + 1);
        params << *cat;
    }
    auto rs = DB().OpenRecordset(QString::fromLatin1(kActionFields) + where + QStringLiteral(" ORDER BY ") + order,
                                 params);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.IsNull("NaNo") || actionFiltered(rs, opt))
            continue;
        rows.push_back(actionRow(rs, opt, timed, dayList));
    }
}

// `lunar` serves both as the SdayMType to look for and as the switch for the title's suffix. The
// holiday flag is only ever raised here, so the second, lunar pass cannot undo what the solar pass
// found.
void addSpecialDays(DayFill& fill, const QString& md, int lunar)
{
    auto rs = DB().OpenRecordset(QStringLiteral("SELECT SdayNo, SdayTitle, SdayHType FROM TSpecialDayTable "
                                                "WHERE SdayDate = ?1 AND SdayMType = ?2 ORDER BY SdayHType, SdayTitle"),
                                 {md, lunar});
    for (; !rs.Eof(); rs.MoveNext()) {
        WeekRow r;
        r.key = QStringLiteral("NCS%1").arg(rs.Long("SdayNo"));
        r.text = rs.Text("SdayTitle") + (lunar ? QStringLiteral("(음력)") : QString());
        r.icon = QStringLiteral("icoInfo4");
        fill.rows.push_back(r);
        if (rs.Long("SdayHType") == 1)
            fill.holiday = true;
    }
}

const QString kAnniversarySelect = QStringLiteral(
    "SELECT ContNo, ContLook, ContPrivateChk, ContSday1, ContSday1t, ContSday1m, ContSday1Title, "
    "ContSday2, ContSday2t, ContSday2m, ContSday2Title FROM TContactTable ");

// Reads the columns by position, so it depends on the column order of kAnniversarySelect.
std::vector<Anniversaries::Contact> readContacts(const QString& sql, const QVariantList& params)
{
    auto rs = DB().OpenRecordset(sql, params);
    std::vector<Anniversaries::Contact> out;
    out.reserve(static_cast<std::size_t>(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        Anniversaries::Contact c;
        c.no = rs.Long(0);
        c.look = rs.Text(1);
        c.isPrivate = rs.Long(2) == 1;
        // The two dates lie four columns apart, starting at column 3: for n = 0 the columns are 3
        // to 6, for n = 1 they are 7 to 10.
        for (int n = 0; n < 2; ++n) {
            c.days[n].date = rs.Text(3 + 4 * n);
            c.days[n].on = rs.Long(4 + 4 * n) == 1;
            c.days[n].lunar = static_cast<int>(rs.Long(5 + 4 * n));
            c.days[n].title = rs.Text(6 + 4 * n);
        }
        out.push_back(std::move(c));
    }
    return out;
}

// Adds one row for each date of a contact that fits, so a contact whose two dates both fall on
// this day appears twice. `md` is a solar or a lunar month and day according to `lunar`. The
// contacts come from `read` when it covers `md`, else from a query for this one day.
void addAnniversaries(DayFill& fill, const QString& md, bool lunar, const GridOptions& opt,
                      const Anniversaries* read)
{
    const std::vector<Anniversaries::Contact>* contacts = read ? read->Of(md) : nullptr;
    std::vector<Anniversaries::Contact> own;
    if (!contacts) {
        own = readContacts(kAnniversarySelect +
                               "WHERE substr(ContSday1, -5) = ?1 OR substr(ContSday2, -5) = ?1 ORDER BY ContLook",
                           {md});
        contacts = &own;
    }
    const int wantM = lunar ? 1 : 0;
    for (const Anniversaries::Contact& c : *contacts) {
        if (c.isPrivate && opt.privateView == 3)
            continue;
        const QString look = QStringLiteral(" [") + c.look + QLatin1Char(']');
        for (int n = 1; n <= 2; ++n) {
            const Anniversaries::Contact::Day& day = c.days[n - 1];
            // The query matches on the month and day alone. Whether the date is switched on, and
            // whether it is counted in the calendar asked for, is decided here, as is which of the
            // contact's two dates matched.
            if (day.date.right(5) != md || !day.on || day.lunar != wantM)
                continue;
            WeekRow r;
            // The digit after "NC" tells the four cases apart: 1 and 2 for the solar dates, 3 and
            // 4 for the lunar ones. The second date of contact 57, matched as lunar, gives
            // "NC457".
            r.key = QStringLiteral("NC%1%2").arg(lunar ? n + 2 : n).arg(c.no);
            r.text = lunar ? day.title + QStringLiteral(" (음력 ") + md + QStringLiteral(") ") + look : day.title + look;
            r.icon = QStringLiteral("icoInfo4");
            fill.rows.push_back(r);
        }
    }
}

// Calendar entries follow the category filter and their own private flag; unlike actions they are
// not tested against a project.
void addCalInfo(DayFill& fill, const QString& d, const std::optional<qint32>& cat, const GridOptions& opt)
{
    QString sql = QStringLiteral("SELECT CiNo, CiTitle, CiMemo, CiPrivateChk FROM TCalInfoTable WHERE CiStartDate = ?1");
    QVariantList params{d};
    if (cat) {
        sql += QStringLiteral(" AND CiCat = ?2");
        params << *cat;
    }
    auto rs = DB().OpenRecordset(sql + QStringLiteral(" ORDER BY CiTitle"), params);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.Long("CiPrivateChk") == 1 && opt.privateView == 3)
            continue;
        WeekRow r;
        r.key = QStringLiteral("CI%1").arg(rs.Long("CiNo"));
        r.text = rs.Text("CiTitle");
        r.icon = QStringLiteral("icoInfo3");
        r.memo = !rs.Text("CiMemo").isEmpty();
        fill.rows.push_back(r);
    }
}

} // namespace

// Takes a copy of the settings at the moment of the call. As the default argument of the loaders
// it is evaluated anew for each call, so a later load sees changed preferences.
GridOptions GridOptions::Current()
{
    GridOptions o;
    o.privateView = PrivateView;
    o.time24 = Pref.Time24;
    o.prjShow = Pref.WPrjShow;
    o.prjShowNo = Pref.WPrjShowNo;
    return o;
}

QString LunarLine(const QDate& day)
{
    if (!day.isValid())
        return QString();
    int y = day.year(), m = day.month(), d = day.day();
    const QString l = SolarToLunar(y, m, d);
    // The pieces are cut at fixed places (0 to 3, 5 to 6, 8 to 9), which needs a text of exactly
    // ten characters; a result of another length gives no line.
    if (l.size() != 10)
        return QString();
    return l.left(4) + QLatin1Char('/') + l.mid(5, 2) + QLatin1Char('/') + l.mid(8, 2) + QStringLiteral(" (음력)");
}

// Collects the solar and lunar month-days of the given days, each once, and reads the contacts
// matching any of them with one query. Seven days give at most fourteen entries.
Anniversaries::Anniversaries(const std::vector<QDate>& days)
{
    for (const QDate& day : days) {
        const QString md = day.toString(QStringLiteral("MM-dd"));
        if (!monthDays_.contains(md))
            monthDays_ << md;
        const QString lmd = LunarMonthDay(day);
        if (!lmd.isEmpty() && !monthDays_.contains(lmd))
            monthDays_ << lmd;
    }
    // Without a month-day the IN list would be empty, so no query is made; Of then returns null
    // for each day asked, and the day's loader reads for itself.
    if (monthDays_.isEmpty())
        return;
    QStringList marks;
    QVariantList params;
    for (const QString& md : monthDays_) {
        params << md;
        marks << QStringLiteral("?%1").arg(params.size());
    }
    const QString in = marks.join(QStringLiteral(", "));
    // The last five characters are compared because a stored date may or may not carry a year:
    // "1980-05-12" and "05-12" both give "05-12". One arg call fills both %1 places with the same
    // numbered marks, so each value is bound once.
    contacts_ = readContacts(kAnniversarySelect + QStringLiteral("WHERE substr(ContSday1, -5) IN (%1) OR "
                                                                 "substr(ContSday2, -5) IN (%1) ORDER BY ContLook")
                                                      .arg(in),
                             params);
}

const std::vector<Anniversaries::Contact>* Anniversaries::Of(const QString& monthDay) const
{
    // Every contact read is looked at again by the day's own test, as a
    // contact read for one day is: those of other days fall out there.
    return monthDays_.contains(monthDay) ? &contacts_ : nullptr;
}

// Special days and anniversaries are looked up by month and day and ignore the category; calendar
// entries and actions are looked up by the full date and follow it. The lunar passes are skipped
// when the day has no lunar month-day.
DayFill LoadDayRows(const QDate& day, const QString& category, const GridOptions& opt, const Anniversaries* read)
{
    DayFill fill;
    const std::optional<qint32> cat = filterCategory(category);
    const QString d = iso(day);
    const QString md = day.toString(QStringLiteral("MM-dd"));
    const QString lmd = LunarMonthDay(day);

    addSpecialDays(fill, md, 0);
    if (!lmd.isEmpty())
        addSpecialDays(fill, lmd, 1);
    addAnniversaries(fill, md, false, opt, read);
    if (!lmd.isEmpty())
        addAnniversaries(fill, lmd, true, opt, read);
    addCalInfo(fill, d, cat, opt);
    // Timed and untimed actions are two queries because they sort differently: the timed ones stay
    // in time order whether done or not, while among the untimed ones the open (NaCompleteChk 0)
    // come before the done.
    addActions(fill.rows, QStringLiteral("NaStartDueDate = ?1 AND NaTimedChk = 1"), {d},
               QStringLiteral("NaStartDueDate, NaStartTime, NaOrder"), cat, opt, true, true);
    addActions(fill.rows, QStringLiteral("NaStartDueDate = ?1 AND NaTimedChk = 0"), {d},
               QStringLiteral("NaCompleteChk, NaStartDueDate, NaStartTime, NaOrder"), cat, opt, false, true);
    return fill;
}

// The condition binds no value, so the list is the same whichever week is shown.
std::vector<WeekRow> LoadUndatedRows(const QString& category, const GridOptions& opt)
{
    std::vector<WeekRow> rows;
    addActions(rows, QStringLiteral("NaDatedChk = 0 AND NaTimedChk = 0"), {},
               QStringLiteral("NaCompleteChk, NaStartDueDate, NaOrder"), filterCategory(category), opt, false, false);
    return rows;
}

// ---- the linked-project panel ----------------------------------------------

std::optional<qint32> ActionProjectNo(qint32 naNo)
{
    auto rs = DB().OpenRecordset(QStringLiteral("SELECT NaPrjLinkNo FROM TNextActionTable WHERE NaNo = ?1"), {naNo});
    if (rs.Eof())
        return std::nullopt;
    return static_cast<qint32>(rs.Long("NaPrjLinkNo"));
}

std::vector<PrjPanelRow> LoadProjectActions(qint32 prjNo, int privateView)
{
    std::vector<PrjPanelRow> rows;
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT NaNo, NaTitle, NaPrjLinkNo, NaPlace, NaCompleteChk, NaStartDueDate, NaTimedChk, "
                       "NaStartTime, NaPrivateChk FROM TNextActionTable WHERE NaPrjLinkNo = ?1 "
                       "ORDER BY NaStartDueDate, NaOrder, NaStartTime"),
        {prjNo});
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.IsNull("NaNo"))
            continue;
        const qint32 prj = static_cast<qint32>(rs.Long("NaPrjLinkNo"));
        // Applies the same three tests as actionFiltered, but takes the private setting from the
        // caller and not from a GridOptions.
        const bool hidden = privateView == 3;
        const qint16 prjPrivate = GetPrjPrivateChk(prj);
        const QString status = GetPrjStatus(prj);
        if (hidden && rs.Long("NaPrivateChk") == 1)
            continue;
        if (hidden && prjPrivate == 1)
            continue;
        if (rs.Long("NaCompleteChk") == 0 && status == QStringLiteral("보류중"))
            continue;
        PrjPanelRow r;
        r.naNo = static_cast<qint32>(rs.Long("NaNo"));
        // The start time goes in as stored, without the 12-hour form of the day lists; an action
        // with an empty start time begins with a blank.
        r.text = rs.Text("NaStartTime") + QLatin1Char(' ') + rs.Text("NaTitle");
        const qint64 place = rs.Long("NaPlace");
        if (place == kPlaceCall)
            r.icon = QStringLiteral("icoTel");
        else if (place == kPlaceWaiting)
            r.icon = QStringLiteral("icoWAction2");
        else if (rs.Long("NaTimedChk") == 1)
            r.icon = QStringLiteral("icoTAction2");
        else
            r.icon = QStringLiteral("icoAction2");
        r.date = rs.Text("NaStartDueDate");
        r.done = rs.Long("NaCompleteChk") == 1;
        rows.push_back(r);
    }
    return rows;
}

std::optional<QString> ProjectCaption(qint32 prjNo)
{
    auto rs = DB().OpenRecordset(QStringLiteral("SELECT PrjStatus, PrjTitle FROM TProjectTable WHERE PrjNo = ?1"),
                                 {prjNo});
    if (rs.Eof())
        return std::nullopt;
    return QLatin1Char('[') + rs.Text("PrjStatus") + QStringLiteral("] ") + rs.Text("PrjTitle");
}

// ---- commands ---------------------------------------------------------------

void DeleteCalInfoRecord(qint32 ciNo)
{
    // The number of deleted rows is not looked at, so an entry that is already gone counts as
    // deleted.
    DB().Execute(QStringLiteral("DELETE FROM TCalInfoTable WHERE CiNo = ?1"), {ciNo});
}

void DeleteActionRecord(qint32 naNo)
{
    DB().Execute(QStringLiteral("DELETE FROM TNextActionTable WHERE NaNo = ?1"), {naNo});
}

// Sets the date and the dated flag and leaves the time fields as they are. An empty list commits
// without an update.
void MoveActionsToToday(const std::vector<qint32>& naNos, const QDate& today)
{
    db::Database& d = DB();
    db::Transaction t(d);
    for (const qint32 n : naNos) {
        const long changed = d.Execute(
            QStringLiteral("UPDATE TNextActionTable SET NaStartDueDate = ?1, NaDatedChk = 1 WHERE NaNo = ?2"),
            {iso(today), n});
        // One missing action ends the whole move: with numbers 4, 5 and 6 where 5 is gone, the
        // throw comes after the update of 4 and before Commit.
        if (changed == 0)
            recordGone(db::ErrorSource());
    }
    t.Commit();
}

// ---- calendar entries -------------------------------------------------------

std::optional<CalInfoRecord> LoadCalInfo(qint32 ciNo)
{
    auto rs = DB().OpenRecordset(QStringLiteral("SELECT * FROM TCalInfoTable WHERE CiNo = ?1"), {ciNo});
    if (rs.Eof())
        return std::nullopt;
    CalInfoRecord r;
    r.CiNo = static_cast<qint32>(rs.Long("CiNo"));
    r.CiTitle = rs.Text("CiTitle");
    r.CiMemo = rs.Text("CiMemo");
    r.CiCat = static_cast<qint32>(rs.Long("CiCat"));
    r.CiStartDate = rs.Text("CiStartDate");
    r.CiTimedChk = static_cast<int>(rs.Long("CiTimedChk"));
    r.CiStartTime = rs.Text("CiStartTime");
    r.CiEndTime = rs.Text("CiEndTime");
    r.CiPrivateChk = static_cast<int>(rs.Long("CiPrivateChk"));
    return r;
}

// `isNew` decides between INSERT and UPDATE; the number in rec.CiNo has to be set by the caller in
// both cases.
void SaveCalInfo(const CalInfoRecord& rec, bool isNew, int fromFrmId, qint32 fromItemNo)
{
    db::Database& d = DB();
    db::Transaction t(d);
    // Both statements share this list, so its order is fixed by the numbered marks: CiNo is ?1,
    // the first column of the INSERT and the WHERE key of the UPDATE.
    const QVariantList values{rec.CiNo,       rec.CiTitle,   rec.CiMemo,      rec.CiCat,       rec.CiStartDate,
                              rec.CiTimedChk, rec.CiStartTime, rec.CiEndTime, rec.CiPrivateChk};
    if (isNew) {
        d.Execute(QStringLiteral("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, "
                                 "CiStartTime, CiEndTime, CiPrivateChk) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
                  values);
        // Done before Commit, so that the new entry and the removal of the item it came from take
        // effect together. An unknown origin or a number of 0 means that the entry was typed in
        // directly.
        if (IsCollectedOrigin(fromFrmId) && fromItemNo > 0)
            DeleteCollectedItem(fromFrmId, fromItemNo);
    } else {
        const long changed =
            d.Execute(QStringLiteral("UPDATE TCalInfoTable SET CiTitle = ?2, CiMemo = ?3, CiCat = ?4, CiStartDate = ?5, "
                                     "CiTimedChk = ?6, CiStartTime = ?7, CiEndTime = ?8, CiPrivateChk = ?9 "
                                     "WHERE CiNo = ?1"),
                      values);
        if (changed == 0)
            recordGone(db::ErrorSource());
    }
    t.Commit();
}

bool IsCollectedOrigin(int fromFrmId)
{
    return !CollectedOriginForm(fromFrmId).isEmpty();
}

// A failed read must not keep the caller from going on, so the DlError ends here and the item
// counts as not private, as does a call without a collected item.
bool OriginItemPrivate(int fromFrmId, qint32 itemNo)
{
    if (!IsCollectedOrigin(fromFrmId) || itemNo <= 0)
        return false;
    try {
        return CollectedItemPrivate(fromFrmId, itemNo);
    } catch (const DlError&) {
        return false;
    }
}

// ---- special days -----------------------------------------------------------

namespace {
// Shared by the list and the single read below. It takes the columns by name, so it works with any
// query that delivers these six.
SpecialDayRecord specialDay(const db::Recordset& rs)
{
    SpecialDayRecord r;
    r.SdayNo = static_cast<qint32>(rs.Long("SdayNo"));
    r.SdayTitle = rs.Text("SdayTitle");
    r.SdayDate = rs.Text("SdayDate");
    r.SdayMType = static_cast<int>(rs.Long("SdayMType"));
    r.SdayHType = static_cast<int>(rs.Long("SdayHType"));
    r.SdayCat = static_cast<qint32>(rs.Long("SdayCat"));
    return r;
}
} // namespace

std::vector<SpecialDayRecord> LoadSpecialDays(qint32 catNo)
{
    std::vector<SpecialDayRecord> rows;
    auto rs = DB().OpenRecordset(
        QStringLiteral("SELECT * FROM TSpecialDayTable WHERE SdayCat = ?1 ORDER BY SdayDate"), {catNo});
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.IsNull("SdayNo"))
            continue;
        rows.push_back(specialDay(rs));
    }
    return rows;
}

std::optional<SpecialDayRecord> LoadSpecialDay(qint32 sdayNo)
{
    auto rs = DB().OpenRecordset(QStringLiteral("SELECT * FROM TSpecialDayTable WHERE SdayNo = ?1"), {sdayNo});
    if (rs.Eof())
        return std::nullopt;
    return specialDay(rs);
}

// A single statement either way, so no transaction is opened. An update that finds no row throws,
// as it does for calendar entries.
void SaveSpecialDay(const SpecialDayRecord& rec, bool isNew)
{
    const QVariantList values{rec.SdayNo, rec.SdayTitle, rec.SdayDate, rec.SdayMType, rec.SdayHType, rec.SdayCat};
    if (isNew) {
        DB().Execute(QStringLiteral("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayMType, SdayHType, "
                                    "SdayCat) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
                     values);
        return;
    }
    const long changed = DB().Execute(QStringLiteral("UPDATE TSpecialDayTable SET SdayTitle = ?2, SdayDate = ?3, "
                                                     "SdayMType = ?4, SdayHType = ?5, SdayCat = ?6 WHERE SdayNo = ?1"),
                                      values);
    if (changed == 0)
        recordGone(db::ErrorSource());
}

void DeleteSpecialDay(qint32 sdayNo)
{
    DB().Execute(QStringLiteral("DELETE FROM TSpecialDayTable WHERE SdayNo = ?1"), {sdayNo});
}

} // namespace dl::week
