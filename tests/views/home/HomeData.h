/*
 * Writes test rows straight into the tables with fixed INSERT statements through dl::DB() and
 * reads single numbers back with Field. HomeFixture supplies the setting the rows rely on: the
 * store opened by its base class, default preferences, reset view state and a pinned clock. A test
 * adds its rows first and then opens the view or runs a query, with dates counted from the pinned
 * day so that results do not depend on the real date.
 */
#pragma once

// Small rows for the home view's tests, written straight into the data file.

#include "Clock.h"
#include "Preferences.h"
#include "SharedState.h"
#include "StoreFixture.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Tests fill this by position, as in {1, "A", day(-1), 0, 0, 30} where 30 lands in place, so a
// field added or moved in the middle shifts their values.
struct Act {
    qint32 no;
    QString title;
    QString date;  // "yyyy-mm-dd" or empty (undated)
    int done = 0;
    int timed = 0;
    int place = 17;
    qint32 prj = 0;
    qint32 cont = 0;
    QString time = {};
    int priv = 0;
    qint32 order = 0;
    QString memo = {};
};

inline void AddAct(const Act& a)
{
    // NaDatedChk follows from the date: empty text stores 0, anything else 1. An order of 0 is
    // replaced by the action's number, so a stored order of 0 needs number 0.
    dl::DB().Execute(
        "INSERT INTO TNextActionTable (NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, NaCompleteChk, "
        "NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 21, ?6, ?7, ?8, ?9, ?10, ?11, '', ?12, ?13)",
        {a.no, a.title, a.memo, a.prj, a.cont, a.place, a.done, a.date.isEmpty() ? 0 : 1, a.date, a.timed, a.time,
         a.priv, a.order ? a.order : a.no});
}

inline void AddPrj(qint32 no, const QString& title, const QString& status = "진행중", qint64 color = -1, int priv = 0,
                   qint32 order = 0, const QString& start = "2024-01-01")
{
    dl::DB().Execute("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjProgress, PrjMemo, PrjCat, PrjStartDate, "
                     "PrjEndDate, PrjColor, PrjPrivateChk, PrjOrder) VALUES (?1, ?2, ?3, 0, '', 21, ?4, '', ?5, ?6, ?7)",
                     {no, title, status, start, color, priv, order ? order : no});
}

inline void AddCalInfo(qint32 no, const QString& title, const QString& date, const QString& memo = {}, int priv = 0)
{
    dl::DB().Execute("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, CiStartTime, "
                     "CiEndTime, CiPrivateChk) VALUES (?1, ?2, ?3, 0, ?4, 0, '', '', ?5)",
                     {no, title, memo, date, priv});
}

// monthDay is "MM-dd" without a year, such as "05-15".
inline void AddSday(qint32 no, const QString& title, const QString& monthDay, int lunar = 0, int htype = 0)
{
    dl::DB().Execute("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayMType, SdayHType, SdayCat) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, 0)",
                     {no, title, monthDay, lunar, htype});
}

// look is bound once and stored as both ContName and ContLook. m1 and m2 mark a lunar date with 1;
// t1 or t2 of 0 keeps that anniversary from being shown.
inline void AddContact(qint32 no, const QString& look, const QString& sday1, int m1, const QString& sday2 = {},
                       int m2 = 0, int priv = 0, int t1 = 1, int t2 = 1)
{
    dl::DB().Execute("INSERT INTO TContactTable (ContNo, ContName, ContLook, ContCat, ContPrivateChk, ContSday1Title, "
                     "ContSday2Title, ContSday1, ContSday2, ContSday1m, ContSday2m, ContSday1t, ContSday2t) "
                     "VALUES (?1, ?2, ?2, 0, ?3, '생일', '결혼기념일', ?4, ?5, ?6, ?7, ?8, ?9)",
                     {no, look, priv, sday1, sday2, m1, m2, t1, t2});
}

inline void AddReview(qint32 no, const QString& title, const QString& date, int priv = 0)
{
    dl::DB().Execute("INSERT INTO TFReviewTable (FrNo, FrTitle, FrMemo, FrCat, FrInputDate, FrReviewDate, FrPrivateChk) "
                     "VALUES (?1, ?2, '', 0, '2024-01-01', ?3, ?4)",
                     {no, title, date, priv});
}

inline qint64 Field(const QString& sql, const QVariantList& params = {})
{
    // No row gives -999 instead of 0, so a missing record cannot pass for a stored zero or a
    // count.
    auto rs = dl::DB().OpenRecordset(sql, params);
    return rs.Eof() ? -999 : rs.Field(0).toLongLong();
}

// A fresh data file, the default settings, private items shown and the
// clock on 2024-05-15 (a Wednesday).
class HomeFixture : public HomeStoreFixture {
protected:
    void SetUp() override
    {
        HomeStoreFixture::SetUp();
        // These are globals shared by every test in the program, so values left by an earlier test
        // must be overwritten here.
        dl::Pref = dl::Preferences{};
        dl::PrivateView = 1;
        dl::CmbSetFlag = 0;
        dl::CurView = 0;
        dl::FillWeekDayNames();
        dl::SetClockForTests(QDateTime(QDate(2024, 5, 15), QTime(10, 0)));
    }
    void TearDown() override
    {
        // A null QDateTime replaces the pinned time, so 2024-05-15 does not stay set for later
        // tests.
        dl::SetClockForTests(QDateTime());
        HomeStoreFixture::TearDown();
    }
    static QDate today() { return QDate(2024, 5, 15); }
    static QString day(int offset) { return today().addDays(offset).toString("yyyy-MM-dd"); }
};
