#pragma once

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;
class VelButton;

namespace dl::collect {

// frmMemo: the memo pad. Memos filtered by category and a search text,
// sorted by title or date, with a detail pane and a splitter between them.
class MemoView : public QWidget {
    Q_OBJECT

public:
    explicit MemoView(QWidget* parent = nullptr);
    ~MemoView() override;

    qint32 IngMemoNo = 0;
    qint32 PopDelKey = 0;

    void cmbCat_Click();
    void cmbSort_Click();
    void SetCombo();
    void SetMemoList();
    // The same rebuild in pieces of a few milliseconds (see RegisterViewFill).
    std::function<bool()> SetMemoListPieces();
    void vbtnGo_Click(int index);
    void PopAfterDelete();
    void SetMemoDetail();
    void RefreshCatCombo();
    void vbtnFilter_Click();
    void VelButton5_Click();

    QWidget* picBanner = nullptr;
    QComboBox* cmbCat = nullptr;
    QComboBox* cmbSort = nullptr;
    QLabel* lblTitle = nullptr;
    QTreeWidget* lvList = nullptr;
    QFrame* shpBorder = nullptr;
    QLabel* lblMove = nullptr;
    VelButton* vbtnGo[3] = {};
    QLineEdit* txtSearch = nullptr;
    VelButton* vbtnFilter = nullptr;
    VelButton* VelButton5 = nullptr;
    QFrame* fDetail = nullptr;
    QLabel* lblTitleD = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblCat = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QMenu* mnuMemoPop = nullptr;
    QAction* mnuMemo_Add = nullptr;
    QAction* mnuMemo_Edit = nullptr;
    QAction* mnuMemo_Del = nullptr;

    QString catTag() const { return catTag_; }
    QString sortTag() const { return sortTag_; }

    // The splitter (positions in twips from the bar's left edge). Each move
    // lays the window out for the new split, the bar with it.
    void lblMove_MouseDown(double x);
    void lblMove_MouseMove(double x);
    void lblMove_MouseUp(double x);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    // The least width (twips) of the list column: the splitter stops there
    // and the layout keeps it.
    double leastListWidth() const;
    // The least width (twips) of the title column.
    double titleRoomTw() const;
    void SetColumn();
    void SelDelete();
    void ShowCount();
    void lvList_DblClick();
    void lvList_MouseUp();

    QString catTag_;
    QString sortTag_;
    bool dragging_ = false;
    // The pointer's position last applied to the panes (twips from the
    // window's left edge).
    double dragLast_ = 0;
    // The detail frame's width as the splitter last left it (twips); each
    // layout gives the frame this width, as far as the window has room.
    double detailWidth_ = 7455;
};

} // namespace dl::collect
