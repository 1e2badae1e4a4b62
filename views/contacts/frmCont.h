#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QTreeWidget;

namespace dl::contacts {

// The contacts view (main tab 5): the contact list with its category filter,
// sort order and search, the selected contact's detail and its linked next
// actions.
class frmCont : public QWidget {
    Q_OBJECT
public:
    explicit frmCont(QWidget* parent = nullptr);
    ~frmCont() override;

    // The loaded contacts view, or nullptr.
    static frmCont* Instance();

    // Public procedures.
    void cmbCat_Click();
    void SetCombo();
    void SetContList();
    // The same rebuild in pieces of a few milliseconds (see RegisterViewFill).
    std::function<bool()> SetContListPieces();
    void SetContDetail();
    void SetContHistory();
    void SetContDetailClear();
    void VelButton1_Click();
    void VelButton2_Click();
    void VelButton3_Click();
    void PopAfterDelete();
    void MailSelected();  // the contact menu's "이메일 보내기..."

    // Public variables.
    qint32 IngContNo = 0;
    qint32 IngActionNo = 0;
    qint32 PopDelKey = 0;

    // Controls (named as on the window).
    QWidget* picBanner = nullptr;
    QComboBox* cmbCat = nullptr;
    QComboBox* cmbSort = nullptr;
    QLabel* lblTitle = nullptr;
    QTreeWidget* lvList = nullptr;
    QFrame* shpBorder = nullptr;
    QWidget* VelButton1 = nullptr;
    QWidget* VelButton2 = nullptr;
    QWidget* VelButton3 = nullptr;
    QLineEdit* txtSearch = nullptr;
    QWidget* vbtnFilter = nullptr;
    QWidget* VelButton5 = nullptr;
    QFrame* fDetail = nullptr;
    QLabel* lblLook = nullptr;
    QLabel* lblCat = nullptr;
    QPlainTextEdit* txtContD = nullptr;
    QLabel* lblContH = nullptr;
    QTreeWidget* lvContH = nullptr;
    QFrame* shpBorder2 = nullptr;
    QMenu* mnuContPop = nullptr;
    QAction* mnuCont_Add = nullptr;
    QAction* mnuCont_Edit = nullptr;
    QAction* mnuCont_Del = nullptr;
    QAction* mnuCont_Mail = nullptr;

    // The shown-contact number of the detail pane (the tag of lvContH).
    qint32 ShownContact() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void SetColumn();
    void ShowCount();
    void cmbSort_Click();
    void lvList_DblClick();
    void lvList_MouseUp(const QPoint& globalPos);
    void lvContH_DblClick();
    void vbtnFilter_Click();
    void VelButton5_Click();
};

} // namespace dl::contacts
