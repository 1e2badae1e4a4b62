/*
 * Generates a large, plausible data file from random draws. WriteHeavyDataFile copies the template
 * to a temporary name, has FillHeavyData insert the records in one transaction, and then moves the
 * result into place. All draws come from one generator, so the order of the inserts and of the
 * draws within them shapes the data. Projects and contacts are numbered from 1 without gaps, which
 * lets actions link to them by drawing a number.
 */
#include "DataGen.h"

#include "DataFile.h"
#include "InstallSettings.h"
#include "Schema.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <random>

namespace dl::bench {
namespace {

const char* const kVerbs[] = {"전화하기", "메일 보내기", "자료 정리", "보고서 작성", "회의 준비", "구매하기",
                              "예약하기", "검토하기", "방문하기", "수리 맡기기", "계획 세우기", "확인하기"};
const char* const kThings[] = {"견적서", "세금 신고", "치과", "자동차 보험", "프로젝트 제안서", "여행 일정",
                               "거래처", "분기 실적", "도서관 책", "이사", "생일 선물", "건강검진"};
// The order matters: FillHeavyData takes index 3 for finished projects and draws from 0 to 2 for
// the others.
const char* const kStatus[] = {"진행중", "대기중", "보류중", "완료"};
const char* const kFamily[] = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임"};
const char* const kGiven[] = {"민준", "서연", "도윤", "지우", "하준", "서윤", "은우", "지민", "예준", "수아"};

// Each draw advances the one engine, so adding, dropping or moving a call changes the values
// generated after it for the same seed.
class Gen {
public:
    explicit Gen(unsigned seed) : rng_(seed) {}
    // Both ends are included, and lo must not be greater than hi.
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // With 5, the draws 1 to 5 out of 100 succeed; 0 never does and 100 always does.
    bool chance(int percent) { return range(1, 100) <= percent; }
    template <class T, std::size_t N>
    QString pick(const T (&items)[N])
    {
        return QString::fromUtf8(items[range(0, static_cast<int>(N) - 1)]);
    }
    QString title() { return pick(kThings) + " " + pick(kVerbs); }
    QString memo()
    {
        QString m;
        // A draw of 0 leaves the memo empty, so about one record in five has none.
        const int lines = range(0, 4);
        for (int i = 0; i < lines; ++i)
            m += title() + QStringLiteral(" 관련 메모 %1\n").arg(range(1, 999));
        return m;
    }

private:
    std::mt19937 rng_;
};

QString iso(const QDate& d)
{
    return d.toString("yyyy-MM-dd");
}

} // namespace

DataVolume DataVolume::Scaled(double factor) const
{
    // With a factor of 0.0001, 500 entries give 0.05, which rounds to 0 and is raised to 1. A
    // count of 0 stays 0.
    const auto scale = [factor](int n) { return n > 0 ? std::max(1, static_cast<int>(std::lround(n * factor))) : 0; };
    DataVolume v;
    v.actions = scale(actions);
    v.projects = scale(projects);
    v.contacts = scale(contacts);
    v.journalDays = scale(journalDays);
    v.memos = scale(memos);
    v.collected = scale(collected);
    v.calendarEntries = scale(calendarEntries);
    v.specialDays = scale(specialDays);
    return v;
}

void FillHeavyData(db::Database& db, const QDate& today, const DataVolume& v, unsigned seed)
{
    Gen g(seed);
    const QDate first = today.addDays(-3650);
    // Covers 3650 days before today up to 60 days after it, both included.
    auto dayIn10Years = [&] { return first.addDays(g.range(0, 3650 + 60)); };
    const int naCats[] = {1, 2, kLkNoCatNA};
    const int contexts[] = {3, 4, 5, 6, kLkCall, kLkAnywhere, kLkWaiting};

    // One transaction spans all the inserts; otherwise each row would be a commit of its own,
    // which is far slower.
    db::Transaction tx(db);
    for (int i = 1; i <= v.projects; ++i) {
        const QDate start = dayIn10Years();
        // Of 2000 projects, the first 1600 get the finished status. Multiplying before dividing
        // keeps the integer result exact enough for small counts: 5 projects give 4.
        const QString status = QString::fromUtf8(kStatus[i <= v.projects * 8 / 10 ? 3 : g.range(0, 2)]);
        db.Execute("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjProgress, PrjMemo, PrjCat, PrjStartDate, "
                   "PrjEndDate, PrjColor, PrjPrivateChk, PrjOrder) VALUES (?1,?2,?3,0,?4,?5,?6,?7,?8,?9,?10)",
                   {i, g.title() + QStringLiteral(" 프로젝트"), status, g.memo(), naCats[g.range(0, 2)], iso(start),
                    iso(start.addDays(g.range(7, 180))), g.chance(10) ? g.range(0, 0xFFFFFF) : -1,
                    g.chance(5) ? 1 : 0, i});
    }
    for (int i = 1; i <= v.contacts; ++i) {
        const QString name = g.pick(kFamily) + g.pick(kGiven);
        // The name fills both ContName and ContLook. Days stop at 28 so that each drawn month and
        // year makes a valid date. The title, the date and the two flags of the special day are
        // drawn independently, so a date is stored even where the title is empty.
        db.Execute("INSERT INTO TContactTable (ContNo, ContName, ContCompany, ContLook, ContCat, ContTelOffice, "
                   "ContCellPhone, ContEmail, ContAddr, ContMemo, ContPrivateChk, ContSday1Title, ContSday1, "
                   "ContSday1m, ContSday1t) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15)",
                   {i, name, QStringLiteral("회사%1").arg(g.range(1, 300)), name, kLkNoCatCT,
                    QStringLiteral("02-%1-%2").arg(g.range(100, 999)).arg(g.range(1000, 9999)),
                    QStringLiteral("010-%1-%2").arg(g.range(1000, 9999)).arg(g.range(1000, 9999)),
                    QStringLiteral("user%1@example.com").arg(i), QStringLiteral("서울시 %1구").arg(g.range(1, 25)),
                    g.memo(), g.chance(5) ? 1 : 0, g.chance(30) ? QStringLiteral("생일") : QString(),
                    iso(QDate(g.range(1950, 2005), g.range(1, 12), g.range(1, 28))), g.chance(30) ? 1 : 0,
                    g.chance(50) ? 1 : 0});
    }
    for (int i = 1; i <= v.actions; ++i) {
        // Most actions are done and in the past; the rest spread around today.
        const bool done = i <= v.actions * 85 / 100;
        // A done action is always dated; of the open ones about 70 percent are.
        const bool dated = done || g.chance(70);
        // An open action draws its date even when it is undated; the insert then stores an empty
        // string instead.
        const QDate d = done ? dayIn10Years() : today.addDays(g.range(-30, 60));
        const bool timed = dated && g.chance(20);
        const int hour = g.range(8, 19);
        // A link number of 0 means no link. The other links draw from 1 to the project or contact
        // count, so a volume with actions needs at least one of each. Hours are padded to two
        // digits: 8 gives "08:00" to "08:30".
        db.Execute("INSERT INTO TNextActionTable (NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
                   "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, "
                   "NaOrder) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15)",
                   {i, g.title(), g.memo(), g.chance(60) ? g.range(1, v.projects) : 0,
                    g.chance(20) ? g.range(1, v.contacts) : 0, naCats[g.range(0, 2)], contexts[g.range(0, 6)],
                    done ? 1 : 0, dated ? 1 : 0, dated ? iso(d) : QString(), timed ? 1 : 0,
                    timed ? QStringLiteral("%1:00").arg(hour, 2, 10, QChar('0')) : QString(),
                    timed ? QStringLiteral("%1:30").arg(hour, 2, 10, QChar('0')) : QString(), g.chance(5) ? 1 : 0,
                    i});
    }
    // Counts back one day at a time from today, so no date occurs twice; 3650 entries end 3649
    // days ago.
    for (int i = 0; i < v.journalDays; ++i)
        db.Execute("INSERT INTO TDayJournalTable (DjDate, DjMemo) VALUES (?1, ?2)",
                   {iso(today.addDays(-i)), g.memo() + g.memo()});
    for (int i = 1; i <= v.memos; ++i)
        db.Execute("INSERT INTO TNoteTable (NtNo, NtTitle, NtMemo, NtCat, NtDate, NtPrivateChk) VALUES (?1,?2,?3,?4,?5,?6)",
                   {i, g.title(), g.memo(), kLkNoCatMO, iso(dayIn10Years()), g.chance(5) ? 1 : 0});
    // The division drops the remainder, and the review table takes it up: 5000 items give 1666,
    // 1666 and 1668. A single item goes to the review table alone.
    const int third = v.collected / 3;
    for (int i = 1; i <= third; ++i) {
        db.Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) VALUES (?1,?2,?3,?4,?5,?6)",
                   {i, g.title(), g.memo(), naCats[g.range(0, 2)], iso(today.addDays(-g.range(0, 90))), 0});
        db.Execute("INSERT INTO TSmTable (SmNo, SmTitle, SmMemo, SmCat, SmInputDate, SmPrivateChk) VALUES (?1,?2,?3,?4,?5,?6)",
                   {i, g.title(), g.memo(), naCats[g.range(0, 2)], iso(dayIn10Years()), 0});
    }
    for (int i = 1; i <= v.collected - 2 * third; ++i) {
        const QDate in = dayIn10Years();
        // The review date falls 1 to 120 days after the entry date, so it can lie in the past or
        // ahead of today.
        db.Execute("INSERT INTO TFReviewTable (FrNo, FrTitle, FrMemo, FrCat, FrInputDate, FrReviewDate, FrPrivateChk) "
                   "VALUES (?1,?2,?3,?4,?5,?6,?7)",
                   {i, g.title(), g.memo(), naCats[g.range(0, 2)], iso(in), iso(in.addDays(g.range(1, 120))), 0});
    }
    for (int i = 1; i <= v.calendarEntries; ++i) {
        const bool timed = g.chance(50);
        const int hour = g.range(8, 19);
        // A timed entry lasts one hour; the latest start, 19:00, ends at 20:00, so none crosses
        // midnight.
        db.Execute("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, CiStartTime, "
                   "CiEndTime, CiPrivateChk) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9)",
                   {i, g.title(), g.memo(), naCats[g.range(0, 2)], iso(today.addDays(g.range(-200, 200))),
                    timed ? 1 : 0, timed ? QStringLiteral("%1:00").arg(hour, 2, 10, QChar('0')) : QString(),
                    timed ? QStringLiteral("%1:00").arg(hour + 1, 2, 10, QChar('0')) : QString(), 0});
    }
    // These dates hold month and day without a year, as in "03-09", and stop at day 28 so that
    // they exist in every month.
    for (int i = 1; i <= v.specialDays; ++i)
        db.Execute("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayMType, SdayHType, SdayCat) "
                   "VALUES (?1,?2,?3,?4,?5,?6)",
                   {i, g.pick(kGiven) + QStringLiteral(" 기념일"),
                    QStringLiteral("%1-%2").arg(g.range(1, 12), 2, 10, QChar('0')).arg(g.range(1, 28), 2, 10, QChar('0')),
                    g.chance(20) ? 1 : 0, g.chance(5) ? 1 : 0, kLkNoCatSD});
    tx.Commit();
}

void WriteHeavyDataFile(const QString& programFolder, const QString& templatePath, const QDate& today,
                        const DataVolume& volume)
{
    const QString dataDir = programFolder + "/data";
    QDir().mkpath(dataDir);
    const QString target = dataDir + "/DLData.gmd";
    const QString temp = target + ".new";
    // QFile::copy refuses an existing target, so a leftover from an interrupted run has to go
    // first.
    QFile::remove(temp);
    if (!QFile::copy(templatePath, temp))
        throw DlError(3024, QStringLiteral("'%1' 파일을 복사할 수 없습니다.").arg(templatePath), "dl_datagen");
    {
        // The password comes from the install settings of the target folder, not from those beside
        // the template. The database is closed before the rename below, so the file is moved only
        // once it is complete.
        auto db = db::Database::Open(temp, InstallSettings::Load(programFolder).dataFilePassword);
        FillHeavyData(*db, today, volume);
        db->Close();
    }
    // QFile::rename does not replace an existing file, so the old one is removed first. That
    // happens only after the fill has succeeded; an exception before this point leaves the old
    // data file as it was.
    QFile::remove(target);
    if (!QFile::rename(temp, target))
        throw DlError(3000, QStringLiteral("'%1' 파일을 만들 수 없습니다.").arg(target), "dl_datagen");
}

} // namespace dl::bench
