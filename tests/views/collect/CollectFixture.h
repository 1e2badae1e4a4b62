#pragma once

#include "StoreFixture.h"

#include <QString>
#include <QStringList>

class QTreeWidget;

// A fresh data file, today fixed at 2026-03-10, private items shown, the
// default list preferences, and the procedures the home view and the main
// window offer recorded instead of run.
class CollectFixture : public StoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void addInbox(qint32 no, const QString& title, const QString& memo = {}, qint32 cat = 21,
                  const QString& date = "2026-03-01", int priv = 0);
    void addSM(qint32 no, const QString& title, const QString& memo = {}, qint32 cat = 21,
               const QString& date = "2026-03-01", int priv = 0);
    void addReview(qint32 no, const QString& title, const QString& review, qint32 cat = 21,
                   const QString& date = "2026-03-01", int priv = 0);
    void addMemo(qint32 no, const QString& title, const QString& memo, qint32 cat = 26,
                 const QString& date = "2026-03-01", int priv = 0);
    long count(const QString& table);
    static QStringList rowTitles(const QTreeWidget* list);

    // "frmHome.SetInboxList", "mnuView_Review", ... in the order they ran.
    QStringList calls;
};
