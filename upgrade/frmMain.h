#pragma once

#include "Storelift.h"

#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace dl::db {
class Database;
}

namespace dl::storelift {

// Storelift's one window: the advice to back up, the start button and the
// progress of the table copy. One press of the start button runs the whole
// upgrade; every road that ends in a message closes the window, which ends
// the program.
class frmMain : public QWidget {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The converted file is worked on while it is still the working copy
    // (data/tdlupg.emp): it replaces the data file only once every step below
    // has run.
    void Open_DB();
    void Close_DB();
    // Writes the carried information row (only when the state is "NEW").
    void SaveDBInfo();
    void To20Process1();  // project colours follow the status
    void To20Process2();  // anniversary names and dates of contacts
    void To21Process1();  // categories of calendar, inbox, review and someday items
    void To21Process2();  // lookup kinds of older layouts and English names

    // True once the window has been unloaded by a road or its close box.
    bool IsUnloaded() const { return unloaded_; }

signals:
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();
    // Copy, conversion and replacement from one older layout; reports the
    // outcome and unloads the window.
    void RunUpgrade(OlderLayout from, const QString& successText);
    // Steps 1 and 2 of the copy: false when the template is missing (reported).
    bool CopyFromVersion(OlderLayout from);
    void Unload();

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label2 = nullptr;

    ModuleState state_;
    std::unique_ptr<db::Database> db_;
    bool unloaded_ = false;
};

} // namespace dl::storelift
