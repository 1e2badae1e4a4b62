#pragma once

#include "EditControls.h"
#include "db/Database.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTimeEdit;
class VelCheckButton;
namespace vel {
class VelTextBox;
}

namespace dl {

// The editing window of one next action. The opener sets PopMode and the
// public members, then loads it (Load(), or show(), or SetCategoryText) and
// shows it; each opening uses a fresh instance.
class frmActionPop : public QDialog {
    Q_OBJECT
public:
    explicit frmActionPop(QWidget* parent = nullptr);
    ~frmActionPop() override;

    // Members set by the opener.
    qint32 IngActionID = 0;
    qint32 IngPrjID = 0;
    qint16 TimedAct = 0;
    qint16 FromProject = 0;
    qint16 FromFRMID = 0;
    qint32 FromItemNo = 0;
    QString TitleHead;
    QString TempTitle;
    QString TempMemo;

    // Form_Load, once. Opening the table and filling the defaults may throw
    // DlError (the opener reports it). False when the window cannot be used:
    // the action to edit no longer exists (already reported).
    bool Load();
    bool IsLoaded() const { return loaded_; }
    // The opener's category for a collected item; loads the window first.
    void SetCategoryText(const QString& name);
    void SetCombo1();
    void SetCombo2();
    // The time picker's OK.
    void SetPickedTimes(const QTime& from, const QTime& to);
    // The window most recently loaded that is still open.
    static frmActionPop* Current();

    // Controls.
    QLabel* lblBanner = nullptr;
    vel::VelTextBox* vtxtSubject = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QComboBox* cmbCat = nullptr;
    QComboBox* cmbAt = nullptr;
    QRadioButton* optDate = nullptr;
    QRadioButton* optNoDue = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    edit::EditButton* vbtnToday = nullptr;
    edit::EditButton* VelButton5 = nullptr;
    edit::EditButton* VelButton6 = nullptr;
    QRadioButton* optTime = nullptr;
    QRadioButton* optNoTime = nullptr;
    QTimeEdit* dtpTimeFrom = nullptr;
    QLabel* lblTo = nullptr;
    QTimeEdit* dtpTimeTo = nullptr;
    edit::EditButton* vbtnTime = nullptr;
    edit::LinkLabel* lblPrj = nullptr;
    edit::EditButton* VelButton1 = nullptr;
    edit::EditButton* VelButton2 = nullptr;
    edit::LinkLabel* lblCont = nullptr;
    edit::EditButton* VelButton3 = nullptr;
    edit::EditButton* VelButton4 = nullptr;
    VelCheckButton* vchkCompleted = nullptr;
    VelCheckButton* vchkPrivate = nullptr;
    std::array<edit::EditButton*, 4> vbtnGo{};
    std::array<edit::EditButton*, 4> vbtn{};

    // Handlers (the buttons' clicks, the keys and the options run these).
    void vbtn_Click(int index);
    void vbtnGo_Click(int index);
    void vbtnTime_Click();
    void VelButton1_Click();
    void VelButton3_Click();
    void lblCont_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void SetAllClear();
    bool SetEditData();
    void EnableDateTime();
    void PopSave();
    bool PopDelete();
    void linkProject(qint32 prjNo);
    void selectCat(const QString& name);
    void selectAt(const QString& name);
    void clearProject();
    void clearContact();
    void optNoDue_Click();
    void optTime_Click();
    void vchkCompleted_Click();
    void cmbCat_Click();
    void cmbAt_Click();
    void openCategoryEditor(const QString& kind, const QString& caption);
    bool handleAltKey(int key);

    std::optional<db::Table> table_;
    bool loaded_ = false;
    bool editMode_ = false;
    bool originPrivate_ = false;
};

} // namespace dl
