#pragma once

// frmHome: the daily home view. One chosen day at a glance: its timed items,
// next actions, waiting-for items and items due for review, the open
// projects, the inbox and someday/maybe counters and the actions of one
// project.

#include "HomeControls.h"

#include <QDate>
#include <QHash>
#include <QRect>
#include <QWidget>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace dl::home {

class HomeView : public QWidget {
    Q_OBJECT
public:
    explicit HomeView(QWidget* parent = nullptr);
    ~HomeView() override;

    // ---- public variables ----------------------------------------------------
    qint32 IngPrjNo = 0;
    qint32 IngTActionNo = 0;
    qint32 IngActionNo = 0;
    qint32 IngWFActionNo = 0;
    qint32 IngInfoNo = 0;
    qint32 IngReviewNo = 0;

    // ---- public procedures ---------------------------------------------------
    void cmbAt_Click();
    void DaySelectFromOutside(const QString& date);
    void SetCombo();
    void SetlvGrid();
    void lvReview_DblClick();
    void SetLinkedPrjList();
    void SetPrjList();
    void SetTimedNextAction();
    void SetNextAction();
    // The same fill in pieces (see RegisterViewFill).
    std::function<bool()> SetNextActionPieces();
    void SetWaitingFor();
    void SetReview();
    void SetInboxList();
    void SetSMList();
    void SetComboDate();
    void SetCalDateByCombo();
    void lvPrj_DblClick();
    void lvTNA_DblClick();
    void lvNA_DblClick();
    void lvWF_DblClick();
    void DeleteCurrentItem(QTreeWidget* list);
    void VelCalendar1_Click();

    // ---- handlers ------------------------------------------------------------
    void Form_Activate();
    void cmbMonth_Click();
    void vbtn_Click(int index);
    void vbtnToday_Click();
    void vbtnIB_Click();
    void vbtnSM_Click();
    void vbtnGo_Click();
    void vbtnP_Click(int index);
    void vbtnA_Click(int index);
    void lvActByPrj_DblClick();
    void lvTNA_Click() { SetLinkedPrjBySel(lvTNA); }
    void lvNA_Click() { SetLinkedPrjBySel(lvNA); }
    void lvWF_Click() { SetLinkedPrjBySel(lvWF); }
    // The check-box handlers; `row` already holds its new tick.
    void lvTNA_ItemCheck(QTreeWidgetItem* row);
    void lvNA_ItemCheck(QTreeWidgetItem* row);
    void lvWF_ItemCheck(QTreeWidgetItem* row);
    // The right-button handlers (button 2 shows the list's menu).
    void ListMouseUp(QTreeWidget* list, int button, const QPoint& globalPos);

    // The chosen day, held by the calendar.
    QDate ChosenDay() const;

    // ---- controls --------------------------------------------------------------
    QTreeWidget* lvTNA = nullptr;
    QTreeWidget* lvNA = nullptr;
    QTreeWidget* lvWF = nullptr;
    QTreeWidget* lvReview = nullptr;
    QTreeWidget* lvPrj = nullptr;
    QTreeWidget* lvActByPrj = nullptr;
    QComboBox* cmbAt = nullptr;
    QComboBox* cmbMonth = nullptr;
    QLabel* Label5 = nullptr;
    QWidget* vtxtYear = nullptr;
    Calendar VelCalendar1;
    QWidget* vbtn[6] = {};
    QWidget* vbtnToday = nullptr;
    QLabel* lblDayBanner = nullptr;
    QLabel* lblLun = nullptr;
    QLabel* lblTodayChr = nullptr;
    QWidget* vbtnIB = nullptr;
    QWidget* vbtnSM = nullptr;
    QWidget* vlblPrj = nullptr;
    QWidget* vbtnGo = nullptr;
    QWidget* vbtnP[2] = {};
    QWidget* vbtnA[2] = {};
    QLabel *lblTNA = nullptr, *lblNA = nullptr, *lblWF = nullptr, *lblReview = nullptr, *lblPrj = nullptr;
    QLabel *lblTNATitle = nullptr, *lblNATitle = nullptr, *lblWFTitle = nullptr, *lblReviewTitle = nullptr,
           *lblPrjTitle = nullptr;
    QLabel *lblTNATitle2 = nullptr, *lblNATitle2 = nullptr, *lblWFTitle2 = nullptr, *lblReviewTitle2 = nullptr,
           *lblPrjTitle2 = nullptr;
    QLabel *lblTNATitle3 = nullptr, *lblNATitle3 = nullptr, *lblWFTitle3 = nullptr;
    QWidget* picBanner = nullptr;
    QWidget* pbxDate = nullptr;
    QFrame* frmCal = nullptr;
    // The pane frames, drawn on the window behind the lists.
    QHash<QString, QRect> shapes;

    // The context menus.
    QMenu* mnuTTNAPop = nullptr;
    QMenu* mnuTNAPop = nullptr;
    QMenu* mnuTWFPop = nullptr;
    QMenu* mnuTPRJPop = nullptr;
    QMenu* mnuTReviewPop = nullptr;
    QMenu* mnuTPrjDetailPop = nullptr;

    // Tags: the project shown in the panel and the action whose project it is.
    QString PrjLabelTag() const;
    void SetPrjLabelTag(const QString& tag);
    QString ActByPrjTag() const;
    void SetActByPrjTag(const QString& tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void buildControls();
    void SetLinkedPrjBySel(QTreeWidget* list);
    void setMonthByCode(int month);
    void showChosenDay();
    void emptyProjectPanel();
    void colorTitles(QLabel* title, std::initializer_list<QLabel*> columnTitles, bool today);
    void finishFill(QTreeWidget* list);
    // Opens the editing window of the action on the list's current row and
    // remembers its number in actionNo.
    void openActionRow(QTreeWidget* list, qint32& actionNo);
    void itemCheck(QTreeWidget* list, const QString& handler, QTreeWidgetItem* row);
    void queueItemCheck(QTreeWidget* list, QTreeWidgetItem* row);
    bool listKeyDown(QTreeWidget* list, QKeyEvent* e);
    void colorProjectRow(QTreeWidgetItem* row);
    void setTickQuietly(QTreeWidgetItem* row, bool ticked);

    int lastSelDate_ = 1;
    bool listFillsHeld_ = false;  // while loading: the day's lists fill once, at the end
    bool loaded_ = false;
};

} // namespace dl::home
