#pragma once

// The category management window frmCat2 (kinds "NA", "CT", "MO", "AP") and the
// per-kind category editor frmCat, with their add/rename and delete dialogs.
// One class serves both windows; `perKind` selects the editor's rules.

#include "CategoryStore.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dl::maint {

class CategoryWindow;

// frmCat2NewReName / frmCatNewReName: a new row (PopMode 0) or a new name (PopMode 1).
class CatNewReName : public QDialog {
    Q_OBJECT
public:
    CatNewReName(CategoryWindow* owner, bool perKind);
    qint32 IngCatNo = 0;
    QString IngCatID;
    QString IngCaption;
    bool Form_Load();  // false when the row to rename is gone
    void vbtn_Click(int index);
    void SaveCategory();

    QLineEdit* Text1 = nullptr;
    QWidget* vbtn[2] = {};

private:
    CategoryWindow* owner_;
    bool perKind_;
    int mode_ = 0;
};

// frmCat2Del / frmCatDel.
class CatDel : public QDialog {
    Q_OBJECT
public:
    CatDel(CategoryWindow* owner, bool perKind);
    QString IngCatID;
    qint32 IngCatNo = 0;
    QString IngCaption;
    void Form_Load();
    void vbtn_Click(int index);

    QRadioButton* Option1[2] = {};
    QWidget* vbtn[2] = {};

private:
    void deleteManaged();   // the rules of the category management window
    void deleteSpecialDay();
    CategoryWindow* owner_;
    bool perKind_;
};

class CategoryWindow : public QDialog {
    Q_OBJECT
public:
    // perKind false: frmCat2 on `kind`; true: frmCat on `kind` titled `caption`.
    CategoryWindow(QWidget* owner, bool perKind, const QString& kind, const QString& caption = QString());

    QString IngCatID;
    QString IngCaption;
    qint32 IngCatNo = 0;

    void SetlvList();
    void vbtn_Click(int index);
    void Option1_Click(int index);
    bool perKind() const { return perKind_; }

    QRadioButton* Option1[4] = {};  // frmCat2 only
    QTreeWidget* lvList = nullptr;
    QWidget* vbtn[4] = {};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyKindCaption();
    bool rowSelected(const QTreeWidgetItem* row) const;
    qint32 selectedNo() const;
    void add();
    void rename();
    void remove();
    void refreshOnOk();
    bool perKind_;
};

// The caption of the category management window for a kind; "범주 관리" for another.
QString ManagerCaption(const QString& kind);

} // namespace dl::maint
