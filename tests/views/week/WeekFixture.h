/*
 * Puts the application's shared state into a known condition for week-view tests and seeds their
 * tables. SetUp resets the globals that test bodies freely change, such as PopMode, CurView and
 * Pref, so one test's values do not reach the next. The static helpers insert rows directly
 * through dl::DB(), bypassing the dialogs, and count() reads results back from the same store.
 */
#pragma once

#include "StoreFixture.h"

#include "Clock.h"
#include "Preferences.h"
#include "SharedState.h"

#include <QDateTime>
#include <QString>

// A data file with a fixed "today" (Thursday 2008-12-18) and helpers that
// add the records the week view shows.
class WeekFixture : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // Puts today in the week from Sunday 12-14 to Saturday 12-20, so index 4 of the day lists
        // is today.
        dl::SetClockForTests(QDateTime(QDate(2008, 12, 18), QTime(10, 0)));
        dl::Pref = dl::Preferences{};
        dl::PrivateView = 1;
        dl::CmbSetFlag = 0;
        dl::PopMode = 0;
        dl::CurView = dl::kViewWeek;
        dl::FillWeekDayNames();
    }
    void TearDown() override
    {
        dl::SetClockForTests(QDateTime());
        StoreFixture::TearDown();
    }

    // An empty date stores NaDatedChk 0, which puts the row in the undated list, lvWeek[7]; timed
    // and time are stored as given, without a cross-check.
    static void action(int no, const QString& title, const QString& date, int timed = 0, const QString& time = "",
                       int prj = 0, int done = 0, int priv = 0, int cat = 21, int place = 17, int cont = 0)
    {
        // ?1 is bound twice, so the order value equals the record number.
        dl::DB().Execute(
            "INSERT INTO TNextActionTable (NaNo, NaTitle, NaMemo, NaPrjLinkNo, NaContLinkNo, NaCat, NaPlace, "
            "NaCompleteChk, NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) "
            "VALUES (?1, ?2, '', ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, '', ?12, ?1)",
            {no, title, prj, cont, cat, place, done, date.isEmpty() ? 0 : 1, date, timed, time, priv});
    }
    static void project(int no, const QString& title, const QString& status, int priv = 0)
    {
        dl::DB().Execute("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjPrivateChk, PrjOrder, "
                         "PrjColor) VALUES (?1, ?2, ?3, 21, ?4, ?1, -1)",
                         {no, title, status, priv});
    }
    static void calInfo(int no, const QString& title, const QString& date, int priv = 0, int cat = 21)
    {
        dl::DB().Execute("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiMemo, CiCat, CiStartDate, CiTimedChk, "
                         "CiStartTime, CiEndTime, CiPrivateChk) VALUES (?1, ?2, '', ?3, ?4, 0, '', '', ?5)",
                         {no, title, cat, date, priv});
    }
    // md is month and day without a year; with lunar 1, "11-20" falls on 2008-12-17.
    static void sday(int no, const QString& title, const QString& md, int lunar, int holiday, int cat = 19)
    {
        dl::DB().Execute("INSERT INTO TSpecialDayTable (SdayNo, SdayTitle, SdayDate, SdayMType, SdayHType, SdayCat) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                         {no, title, md, lunar, holiday, cat});
    }
    static void contact(int no, const QString& look, const QString& d1, int m1, const QString& t1,
                        const QString& d2 = "", int m2 = 0, const QString& t2 = "", int priv = 0, int show1 = 1,
                        int show2 = 1)
    {
        // The show flags come last in the parameters but are bound between each date and its m
        // value.
        dl::DB().Execute("INSERT INTO TContactTable (ContNo, ContLook, ContPrivateChk, ContSday1, ContSday1t, "
                         "ContSday1m, ContSday1Title, ContSday2, ContSday2t, ContSday2m, ContSday2Title) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                         {no, look, priv, d1, show1, m1, t1, d2, show2, m2, t2});
    }
    // Returns the first column of the first row, or -1 without rows, so it also reads single
    // fields.
    static qint64 count(const QString& sql)
    {
        auto rs = dl::DB().OpenRecordset(sql);
        return rs.Eof() ? -1 : rs.Long(rs.FieldNames().value(0));
    }
};
