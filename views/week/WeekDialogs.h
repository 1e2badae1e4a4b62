/*
 * Declares Qt dialogs on one shared base that filters events and hands Alt+key presses to the
 * window through altKey. The two entry windows are filled from public fields and report through
 * Load whether they could be set up; one flag in each tells editing from adding. The list window
 * opens the day window, which keeps a pointer back to it. Buttons sit in fixed arrays and are
 * handled by index.
 */
#pragma once

// The calendar-entry window (frmCalInfoPop), the special-day list window
// (frmSDay) and the special-day window (frmSDayPop).

#include <QDialog>
#include <QString>

#include <array>

// Forward declarations are enough because the classes hold pointers only; code that uses the
// widgets must include their headers itself.
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabBar;
class QTimeEdit;
class QTreeWidget;
class VelButton;
class VelCheckButton;
namespace vel {
class VelTextBox;
}

namespace dl {

// Handles Alt+letter for a dialog's button array and the focus on activation.
class WeekDialogBase : public QDialog {
    Q_OBJECT
public:
    explicit WeekDialogBase(QWidget* parent);
    ~WeekDialogBase() override;

protected:
    // By Qt's rule, returning true stops the event here, and false lets the watched object receive
    // it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Alt + key; true when the key belongs to the window.
    virtual bool altKey(int key) = 0;
};

class frmCalInfoPop : public WeekDialogBase {
    Q_OBJECT
public:
    explicit frmCalInfoPop(QWidget* parent = nullptr);
    ~frmCalInfoPop() override;

    qint32 IngInfoID = 0;
    qint16 FromFRMID = 0;
    qint32 FromItemNo = 0;
    QString TempTitle;
    QString TempMemo;

    // Form_Load; false when the entry to edit does not exist (reported).
    bool Load();
    void SetCombo();
    void vbtn_Click(int index);
    void vbtnTime_Click();
    // Stays false until the class's own code sets editMode_, since the field is private.
    bool IsEditMode() const { return editMode_; }

    QLabel* lblBanner = nullptr;
    QComboBox* cmbCat = nullptr;
    vel::VelTextBox* vtxtSubject = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    // The empty braces null the pointers until the buttons are created.
    std::array<QRadioButton*, 2> optTime{};
    QTimeEdit* dtpTimeFrom = nullptr;
    QLabel* lblTo = nullptr;
    QTimeEdit* dtpTimeTo = nullptr;
    VelButton* vbtnTime = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    VelCheckButton* vchkPrivate = nullptr;
    QTabBar* TabStrip1 = nullptr;
    std::array<VelButton*, 4> vbtn{};

protected:
    bool altKey(int key) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetAllClear();
    bool SetEditData();
    void SetTimeControls();
    void PopSave();
    void PopDelete();
    bool editMode_ = false;
};

class frmSDay : public WeekDialogBase {
    Q_OBJECT
public:
    explicit frmSDay(QWidget* parent = nullptr);
    ~frmSDay() override;
    static frmSDay* Current();

    qint32 IngSDayNo = 0;

    void SetCombo();
    void SetSDayList();
    void cmbCat_Click();
    void vbtn_Click(int index);
    void lvList_DblClick();

    QComboBox* cmbCat = nullptr;
    QTreeWidget* lvList = nullptr;
    std::array<VelButton*, 4> vbtn{};

    // QDialog sends both accept() and reject() through done(), so this override sees either way of
    // closing.
    void done(int result) override;

protected:
    bool altKey(int key) override;

private:
    void openDay(int popMode);
    void deleteDay();
    bool unloaded_ = false;
};

class frmSDayPop : public WeekDialogBase {
    Q_OBJECT
public:
    // list and parent are separate: Qt's parent owns this dialog, while list is a plain pointer
    // that does not turn null if the list window is destroyed.
    explicit frmSDayPop(frmSDay* list, QWidget* parent = nullptr);
    ~frmSDayPop() override;

    qint32 IngSDayID = 0;
    QString IngSDayCatStr;

    bool Load();
    void vbtn_Click(int index);

    QLineEdit* txtTitle = nullptr;
    QComboBox* cmbCat = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbDay = nullptr;
    VelCheckButton* vchkMoon = nullptr;
    QRadioButton* optN = nullptr;
    QRadioButton* optH = nullptr;
    std::array<VelButton*, 4> vbtn{};

protected:
    bool altKey(int key) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillCombos();
    void SetAllClear();
    bool SetEditData();
    void PopSave();
    void PopDelete();
    frmSDay* list_ = nullptr;
    bool editMode_ = false;
};

} // namespace dl
