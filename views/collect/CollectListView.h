#pragma once

#include "CollectStore.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;
class VelButton;

namespace dl::collect {

// frmInbox, frmSM and frmReview: one pattern, told by the kind. A banner
// with the category filter, the counted title, the list, the add, edit and
// delete buttons, the detail pane and the processing panel.
class CollectListView : public QWidget {
    Q_OBJECT

public:
    CollectListView(Kind kind, QWidget* parent = nullptr);
    ~CollectListView() override;

    Kind kind() const { return kind_; }
    QString formName() const;

    // Public procedures.
    void SetCombo();
    void cmbCat_Click();
    void SetList();     // SetInboxList, SetSMList, SetReviewList
    void SetDetail();   // SetInboxDetail, SetSMDetail, SetReviewDetail
    void VelButton1_Click();
    void VelButton2_Click();
    void VelButton3_Click();
    void vbtnGo_Click(int index);
    void SelDelete();
    void selDeleteNoMsg();
    void PopAfterDelete();
    // Drops the row of a collected item that an editing window has just
    // turned into another record (and deleted with its save), then renews
    // the count and the home view.
    void RemoveProcessedRow(qint32 itemNo);
    void ReviewSelectFromOutside();  // frmReview only
    // Refills the filter after the category editor, restores the remembered
    // filter ("모두" when it is gone) and rebuilds.
    void RefreshCatCombo();

    // Public variables.
    qint32 IngNo = 0;      // IngInboxNo, IngSMNo, IngReviewNo
    qint32 PopDelKey = 0;

    // Controls.
    QWidget* picBanner = nullptr;
    QComboBox* cmbCat = nullptr;
    QLabel* lblTitle = nullptr;
    QTreeWidget* lvList = nullptr;
    QFrame* shpBorder = nullptr;
    VelButton* VelButton1 = nullptr;
    VelButton* VelButton2 = nullptr;
    VelButton* VelButton3 = nullptr;
    QFrame* fDetail = nullptr;
    QLabel* lblSubject = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QLabel* lblInputDate = nullptr;   // review-later only
    QLabel* lblReviewDate = nullptr;  // review-later only
    QLabel* lblArrow = nullptr;
    QFrame* fIng = nullptr;
    VelButton* vbtnGo[10] = {};
    QMenu* mnuPop = nullptr;          // mnuInboxPop, mnuSMPop, mnuRVPop
    QMenu* mnuPrc = nullptr;          // its "항목처리" submenu
    QAction* mnuEdit = nullptr;
    QAction* mnuDel = nullptr;
    QAction* mnuAdd = nullptr;

    // The filter text last applied (the box's tag).
    QString catTag() const { return catTag_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void SetColumn();
    void SetProcTip();
    void ShowCount();
    void lvList_DblClick();
    void lvList_MouseUp();
    void buildPanel();
    void buildMenu();
    void openItemWindow(int popMode, qint32 id);
    bool deleteCurrent();
    QString titlePrefix() const;

    Kind kind_;
    QString catTag_;
};

} // namespace dl::collect
