#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace dl::projects {

// frmAction: the next-action view. Open actions (dated, then undated),
// narrowed by category and context, or the actions completed in the last
// three days; a detail pane for the selected action.
class ActionView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int IngActionNo READ ingActionNo WRITE setIngActionNo)

public:
    explicit ActionView(QWidget* parent = nullptr);
    ~ActionView() override;

    int ingActionNo() const { return IngActionNo; }
    void setIngActionNo(int n) { IngActionNo = n; }

    // Public procedures.
    void SetCombo1();
    void SetCombo2();
    void cmbCat_Click();
    void cmbAt_Click();
    void SetActionList();
    // The same rebuild in pieces of a few milliseconds (see RegisterViewFill).
    std::function<bool()> SetActionListPieces();
    void SetActionDetail();
    // Refills both filter boxes, selects their remembered entries again
    // ("모두" when gone) and refreshes the list (after the category editor).
    void RefreshCatCombos();
    void VelButton1_Click();
    void VelButton2_Click();
    void VelButton3_Click();
    void vbtnA_Click(int index);

    qint32 IngActionNo = 0;

    // Controls (named as in the documented interface).
    QWidget* picBanner = nullptr;
    QComboBox* cmbCat = nullptr;
    QComboBox* cmbAt = nullptr;
    QWidget* vchkDone = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblCount = nullptr;
    QWidget* vbtnA[2] = {nullptr, nullptr};
    QTreeWidget* lvList = nullptr;
    QFrame* shpBorder = nullptr;
    QWidget* VelButton1 = nullptr;
    QWidget* VelButton2 = nullptr;
    QWidget* VelButton3 = nullptr;
    QFrame* fDetail = nullptr;
    QLabel* lblSubject = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblCat = nullptr;
    QLabel* lblAt = nullptr;
    QLabel* lblPrj = nullptr;
    QLabel* lblCont = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QMenu* mnuActionPop = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void lvList_DblClick();
    void lvList_ItemCheck(QTreeWidgetItem* row);
    void lvList_MouseUp();
    bool lvList_KeyDown(QKeyEvent* e);
    void fillCombo(QComboBox* box, const QString& kind, bool withNoCategory);
    void acceptFilter(QComboBox* box, const QString& kind);
    void selectComboText(QComboBox* box, const QString& text);
};

} // namespace dl::projects
