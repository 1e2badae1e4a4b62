#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class VelButton;
class VelCheckButton;
class VelLabel;
namespace vel {
class VelTextBox;
}

namespace dl::collect {

// frmMemoPop: one memo of the memo pad, new or edited; also the target
// "메모장" of the processing of an inbox item.
class MemoPop : public QDialog {
    Q_OBJECT

public:
    explicit MemoPop(QWidget* parent = nullptr);
    ~MemoPop() override;

    qint32 IngMemoID = 0;
    qint16 FromFRMID = 0;
    qint32 FromItemNo = 0;
    QString TempTitle;
    QString TempMemo;

    void Load();
    void SetCombo();
    void SetAllClear();
    void vbtn_Click(int index);

    VelLabel* VelLabel4 = nullptr;
    vel::VelTextBox* vtxtTitle = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QComboBox* cmbCat = nullptr;
    VelCheckButton* vchkPrivate = nullptr;
    VelButton* vbtn[4] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetEditData();
    void PopSave();
    void PopDelete();

    bool editMode_ = false;
};

} // namespace dl::collect
