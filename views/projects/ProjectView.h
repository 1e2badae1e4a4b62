/*
 * Holds the state and the widgets of one screen: three tree lists, two detail frames, and the
 * numbers of the current project and action. Those two numbers are shared state, open to the
 * class's own methods, to outside code through the public members, and to Qt's property system. Qt
 * events come in through the protected overrides, while the slot-like public methods can be called
 * directly. Writing a number by itself redraws nothing, so a caller has to ask for the matching
 * detail or list separately.
 */
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace dl::projects {

// frmProject: the project view. Projects (open or completed, by category and
// sort), the selected project's detail, its next actions and the contacts
// they name, and the selected action's detail.
class ProjectView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int IngPrjNo READ ingPrjNo WRITE setIngPrjNo)
    Q_PROPERTY(int IngActionNo READ ingActionNo WRITE setIngActionNo)

public:
    explicit ProjectView(QWidget* parent = nullptr);
    ~ProjectView() override;

    int ingPrjNo() const { return IngPrjNo; }
    // A plain store: no signal is sent and no list row is selected. PrjSelectFromOutside is the
    // entry that takes a project and an action together.
    void setIngPrjNo(int n) { IngPrjNo = n; }
    int ingActionNo() const { return IngActionNo; }
    void setIngActionNo(int n) { IngActionNo = n; }

    // Public procedures.
    void SetCombo();
    void cmbCat_Click();
    void cmbSort_Click();
    void RefreshCatCombos();
    void SetPrjList();
    void SetPrjDetail();
    void SetActionList();
    void SetActionDetail();
    void lvPrj_Click();
    // Q_INVOKABLE lets code that holds only a QWidget or QObject pointer call this by name through
    // the meta-object, without including this header. Renaming it or changing its parameters
    // breaks such calls at run time, not at compile time.
    Q_INVOKABLE void PrjSelectFromOutside(int prj, int act);
    void VelButton1_Click();
    void VelButton2_Click();
    void VelButton3_Click();
    void VelButton4_Click();
    void VelButton5_Click();
    void VelButton6_Click();
    void vbtnP_Click(int index);
    void vbtnA_Click(int index);

    // Public as well as readable through the property, so a direct write and setIngPrjNo have the
    // same effect. Starts at 0 until something sets it.
    qint32 IngPrjNo = 0;
    qint32 IngActionNo = 0;

    QWidget* picBanner = nullptr;
    QComboBox* cmbCat = nullptr;
    QComboBox* cmbSort = nullptr;
    QWidget* vchkDone = nullptr;
    QLabel* lblTitleP = nullptr;
    QLabel* lblPrjCount = nullptr;
    // Two entries, so the only valid indexes are 0 and 1. The same holds for vbtnA below.
    QWidget* vbtnP[2] = {nullptr, nullptr};
    QTreeWidget* lvPrj = nullptr;
    QFrame* shpPrj = nullptr;
    QWidget* VelButton1 = nullptr;
    QWidget* VelButton2 = nullptr;
    QWidget* VelButton3 = nullptr;
    QFrame* fPDetail = nullptr;
    QWidget* Picture1 = nullptr;
    QFrame* Line2 = nullptr;
    QLabel* lblPT = nullptr;
    QLabel* lblProg = nullptr;
    QLabel* lblPStatus = nullptr;
    QLabel* lblPstartDate = nullptr;
    QLabel* lblPEndDate = nullptr;
    QLabel* lblPCat = nullptr;
    QPlainTextEdit* txtPMemo = nullptr;
    QLabel* lblTitleA = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* lblNaCount = nullptr;
    QWidget* vbtnA[2] = {nullptr, nullptr};
    QTreeWidget* lvAct = nullptr;
    QFrame* shpAct = nullptr;
    QWidget* VelButton4 = nullptr;
    QWidget* VelButton5 = nullptr;
    QWidget* VelButton6 = nullptr;
    QLabel* lblTitleC = nullptr;
    QTreeWidget* lvCont = nullptr;
    QFrame* shpCont = nullptr;
    QFrame* fADetail = nullptr;
    QLabel* lblSubject = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblCat = nullptr;
    QLabel* lblAt = nullptr;
    QLabel* lblCont = nullptr;
    QPlainTextEdit* txtMemo = nullptr;
    QMenu* mnuPrj1Pop = nullptr;
    QMenu* mnuPrj2Pop = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Under Qt's rule, returning true stops the event from reaching the watched object, and false
    // lets it carry on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void lvPrj_DblClick();
    void lvAct_DblClick();
    void lvCont_DblClick();
    void lvAct_ItemCheck(QTreeWidgetItem* row);
    bool lvPrj_KeyDown(QKeyEvent* e);
    bool lvAct_KeyDown(QKeyEvent* e);
    // The list-specific work is passed in as callbacks, so one key routine can serve lists whose
    // open, remove and move actions differ; move also receives an int.
    bool listKeyDown(QKeyEvent* e, const std::function<void()>& open, const std::function<void()>& remove,
                     const std::function<void(int)>& move);
    void refreshAll();
    void writeCounts(bool withBlank);
    void selectComboText(QComboBox* box, const QString& text);
};

} // namespace dl::projects
