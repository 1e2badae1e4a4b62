#pragma once

#include "MsgBox.h"
#include "TempProgramDir.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <memory>

// A program folder with a fresh data file from the built template, the clock
// fixed at `today()` and the preferences at their defaults. A message box that
// no test scripted is answered, recorded and fails the test, so an unexpected
// error shows as a failure instead of a box waiting for a user.
class JournalFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QDate today() { return QDate(2024, 5, 15); }
    void setToday(const QDate& d);

    void addJournal(const QString& date, const QString& memo);
    QString journal(const QString& date);  // "<none>" when there is no row
    void addAction(qint32 no, const QString& title, const QString& date, int timed = 0, const QString& start = {},
                   int done = 0, qint32 prj = 0, int priv = 0, qint32 cat = 21, qint32 place = 17,
                   const QString& memo = {});
    void addProject(qint32 no, const QString& title, const QString& status, int priv = 0,
                    const QString& start = {}, const QString& memo = {});
    void addCalInfo(qint32 no, const QString& title, const QString& date, qint32 cat = 21, int priv = 0,
                    const QString& memo = {});
    void addSpecialDay(qint32 no, const QString& title, const QString& mmdd, int lunar, int holiday = 0);
    void addContact(qint32 no, const QString& name, const QString& look, int priv = 0);
    qint32 addCategory(const QString& name);
    void exec(const QString& sql, const QVariantList& params = {});

    TempProgramDir dir;

private:
    std::unique_ptr<dl::MsgBoxScript> strayBoxes_;
};
