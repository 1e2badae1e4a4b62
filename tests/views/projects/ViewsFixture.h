#pragma once

#include "TempProgramDir.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

// A program folder with a fresh data file from the built template, the clock
// fixed at 2024-05-15 and the preferences at their defaults.
class ViewsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QDate today() { return QDate(2024, 5, 15); }
    static QString day(int offset) { return today().addDays(offset).toString("yyyy-MM-dd"); }

    struct Act {
        qint32 no;
        QString title = {};
        QString date = {};  // empty: undated
        int done = 0;
        qint32 prj = 0;
        qint32 cat = 21;   // "범주없음"
        qint32 place = 17; // "@어디서나"
        int priv = 0;
        QString start = {};
        qint32 order = -1; // -1: the record number
        qint32 cont = 0;
        QString memo = {};
        int timed = 0;
    };
    void addAction(const Act& a);
    void addProject(qint32 no, const QString& title, const QString& status, qint64 color = -1, int priv = 0,
                    qint32 cat = 21, qint32 order = -1, const QString& start = "2024-01-01", const QString& memo = {});
    void addContact(qint32 no, const QString& look, int priv = 0);
    qint32 addCategory(const QString& kind, const QString& name);
    qint64 field(const QString& sql, qint32 key);
    QString text(const QString& sql, qint32 key);

    TempProgramDir dir;
};
