#pragma once

#include "EditControls.h"
#include "db/Database.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class VelCheckButton;
class VelLabel;

namespace dl {

// The editing window of one project; also where a collected item or a next
// action becomes a project. The opener sets PopMode and the members, loads
// it (Load(), show() or SetCategoryText) and shows it.
class frmProjectPop : public QDialog {
    Q_OBJECT
public:
    explicit frmProjectPop(QWidget* parent = nullptr);
    ~frmProjectPop() override;

    qint32 IngPrjID = 0;
    qint32 IngActID = 0;
    qint16 FromFRMID = 0;
    qint32 FromItemNo = 0;
    QString TempTitle;
    QString TempMemo;
    qint32 TempCatNo = 0;
    qint16 ActToPrj = 0;

    // Form_Load, once; may throw DlError (the opener reports it). False when
    // the project to edit no longer exists (already reported).
    bool Load();
    bool IsLoaded() const { return loaded_; }
    void SetCategoryText(const QString& name);
    void SetCombo();

    // The colour choice held in the sample's tag: "-1" the status colour,
    // else the decimal colour number; empty before the first preset.
    QString ColorChoice() const { return colorChoice_; }

    QLabel* lblDayBanner = nullptr;
    QLineEdit* txtTitle = nullptr;
    QComboBox* cmbStatus = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QComboBox* cmbCat = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    VelLabel* lblPrjColor = nullptr;
    edit::EditButton* VelButton2 = nullptr;
    VelCheckButton* vchkPrivate = nullptr;
    std::array<edit::EditButton*, 4> vbtn{};  // 0 new, 2 save, 3 close; no element 1

    void vbtn_Click(int index);
    void lblPrjColor_Click();
    void VelButton2_Click();
    void cmbStatus_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetAllClear();
    bool SetEditData();
    void PopSave();
    void cmbCat_Click();
    void selectCat(const QString& name);
    void setSample(qint64 colour, const QString& choice, const QString& text);

    std::optional<db::Table> table_;
    bool loaded_ = false;
    bool originPrivate_ = false;
    QString colorChoice_;
};

} // namespace dl
