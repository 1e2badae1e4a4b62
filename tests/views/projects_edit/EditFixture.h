#pragma once

#include "StoreFixture.h"

#include "EditControls.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

class QTreeWidget;
class VelCheckButton;

// A data file from the template, the shared state of a fresh start, a fixed
// "today" (2026-03-01) and a stand-in for the views the windows read.
class EditFixture : public StoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static QDate today() { return QDate(2026, 3, 1); }

    // Rows of the data file.
    static void addAction(qint32 no, const QString& title, qint32 prjNo = 0, bool done = false, qint32 cat = 21,
                          qint32 place = 17);
    static void addProject(qint32 no, const QString& title, const QString& status = "진행중", qint64 colour = -1,
                           qint32 cat = 1);
    static void addInbox(qint32 no, const QString& title, const QString& memo, bool isPrivate = false, qint32 cat = 2);
    static void addContact(qint32 no, const QString& look, bool isPrivate);
    static QVariant field(const QString& table, const QString& key, qint32 no, const QString& name);
    static long count(const QString& table);

    // Clicks: the family's and the stand-in buttons alike.
    static void click(dl::edit::EditButton* button);
    static void click(VelCheckButton* check);
    static void click(QWidget* widget);
    static void altKey(QWidget* window, Qt::Key key);

public:
    // A loaded view stand-in: registers texts, lists and procedures under a
    // form name and records the procedures called.
    QWidget* fakeView(const QString& form);
    void viewText(const QString& form, const QString& name, const QString& value);
    QTreeWidget* viewList(const QString& form, const QString& list, const QStringList& keys);
    void viewProc(const QString& form, const QString& proc);
    // Unloads every stand-in view.
    void resetViews();
    QStringList called;

private:
    std::vector<std::unique_ptr<QWidget>> views_;
};
