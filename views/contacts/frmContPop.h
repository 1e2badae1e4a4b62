#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace dl::contacts {

// The contact editing window: one contact created, changed or deleted.
class frmContPop : public QDialog {
    Q_OBJECT
public:
    explicit frmContPop(QWidget* parent = nullptr);

    // Public members, set before Load().
    qint32 IngContID = 0;
    qint16 FromFind = 0;
    void SetCombo();
    // Form_Load: fills the window for PopMode (0 new, 1 edit IngContID).
    void Load();

    void vbtn_Click(int index);
    void VelButton3_Click();

    QLineEdit* vtxtName = nullptr;
    QLineEdit* vtxtComp = nullptr;
    QComboBox* cmbLook = nullptr;
    QLineEdit* vtxtCell = nullptr;
    QLineEdit* vtxtHTel = nullptr;
    QLineEdit* vtxtCTel = nullptr;
    QLineEdit* vtxtCFax = nullptr;
    QPlainTextEdit* txtAddr = nullptr;
    QLineEdit* vtxtMail = nullptr;
    QWidget* VelButton3 = nullptr;
    QLineEdit* vtxtSdayName1 = nullptr;
    QLineEdit* vtxtSdayName2 = nullptr;
    QLineEdit* vtxtSDate1 = nullptr;
    QLineEdit* vtxtSDate2 = nullptr;
    QWidget* vchkM1 = nullptr;
    QWidget* vchkM2 = nullptr;
    QWidget* vchkT1 = nullptr;
    QWidget* vchkT2 = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QComboBox* cmbCat = nullptr;
    QWidget* vchkPrivate = nullptr;
    QWidget* vbtn[4] = {};

    // The display-name choices after box `a` lost the focus (the other is b).
    static QStringList LookChoices(const QString& a, const QString& b, const QString& name, const QString& company,
                                   QString& look);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    void done(int r) override;

private:
    void SetAllClear();
    bool SetEditData();
    void PopSave();
    void PopDelete();
    void rebuildLook(QLineEdit* a, QLineEdit* b);
    void dateKeyPress(QLineEdit* box, const QString& typed);
    bool dateLostFocus(QLineEdit* box);
    bool checkingDate_ = false;
    bool closing_ = false;  // the window is going: a date box it leaves is not checked
};

} // namespace dl::contacts
