#pragma once

#include "SearchStore.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace dl::journal {

// frmSearch "통합 검색": finds the records of nine kinds whose text holds
// the typed words and opens a hit in the window of its kind (a journal day
// in the journal). Its scope is stored in key "Search" of section "1" when
// it closes; the last searched text lives for the run.
class frmSearch : public QDialog {
    Q_OBJECT

public:
    explicit frmSearch(QWidget* owner = nullptr);
    ~frmSearch() override;

    QLabel* Label1 = nullptr;
    QLineEdit* txtSearch = nullptr;
    QWidget* VelButton1[2] = {};
    QLabel* Image1 = nullptr;
    QRadioButton* opt1[2] = {};
    QCheckBox* Check1[9] = {};
    QLabel* lblRCount = nullptr;
    QTreeWidget* lvList = nullptr;
    QLabel* Label2 = nullptr;

    void RunSearch();
    void VelButton1_Click(int index);
    void lvList_DblClick();

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void Form_Resize();
    void SetColumn();
    void LoadSearchScope();
    void SetScopeEnabled();
    void txtSearch_KeyPress();
    void txtSearch_Change();
    bool passesLengthTest();
    SearchScope currentScope() const;
    void prepareIndex();

    bool unloaded_ = false;
};

} // namespace dl::journal
