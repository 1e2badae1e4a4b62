#pragma once

#include "CollectStore.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class VelButton;
class VelCheckButton;
namespace vel {
class VelTextBox;
}

namespace dl::collect {

// frmInboxPop, frmSMPop and frmReviewPop: one inbox, someday/maybe or
// review-later item, new or edited.
class ItemPop : public QDialog {
    Q_OBJECT

public:
    ItemPop(Kind kind, QWidget* parent = nullptr);
    ~ItemPop() override;

    // Public members (set by the opener before Load).
    qint32 IngID = 0;        // IngInboxID, IngSMID, IngReviewID
    qint16 FromFRMID = 0;
    qint32 FromItemNo = 0;
    QString TempTitle;
    QString TempMemo;

    // Opens the window's data and applies the mode's values.
    void Load();
    void SetCombo();
    void SetAllClear();
    // Puts a category into the box (the processing of a collected item).
    void SetCategoryText(const QString& name);
    void vbtn_Click(int index);
    void vbtnDay_Click(int index);

    QLabel* lblDayBanner = nullptr;
    vel::VelTextBox* vtxtTitle = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;   // review-later only
    VelButton* vbtnDay[4] = {};       // review-later only
    QComboBox* cmbCat = nullptr;
    VelCheckButton* vchkPrivate = nullptr;
    VelButton* vbtn[4] = {};          // 0 신규, 1 삭제, 2 확인, 3 취소

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetEditData();
    void PopSave();
    void PopDelete();

    Kind kind_;
    bool editMode_ = false;
};

} // namespace dl::collect
