#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class VelButton;
class VelLabel;
namespace vel {
class VelCalendar;
class VelTextBox;
}

namespace dl {
namespace week {
class Anniversaries;
}

// The week view: seven day lists (Sunday to Saturday) and the undated list,
// the month calendar with its navigation, the date banner and the lunar
// line, the category filter and the linked-project panel.
class frmWeek : public QWidget {
    Q_OBJECT
public:
    explicit frmWeek(QWidget* parent = nullptr);
    ~frmWeek() override;

    // The loaded week view, or nullptr.
    static frmWeek* Instance();

    qint32 IngActionNo = 0;
    qint32 IngInfoNo = 0;

    // Public procedures.
    void cmbCat_Click();
    void SetCombo();
    void SetAllWeekGrid();
    // The same fill in pieces, one list a piece (see RegisterViewFill).
    std::function<bool()> SetAllWeekGridPieces();
    void SetComboDateToday();
    void SetCalDateByCombo();
    void SetLinkedPrjList();
    void DeleteCurrentItem();
    void VelCalendar1_Click();
    void lvWeek_DblClick(int index);
    // `read`: the week's anniversaries when they were read for all its days.
    void SetWeekGrid(int index, const week::Anniversaries* read = nullptr);

    // Handlers also run by tests and the menus.
    void vbtn_Click(int index);
    void vbtnToday_Click();
    void cmbMonth_Click();
    void lvWeek_Click(int index);
    void lvWeek_ItemCheck(int index, QTreeWidgetItem* item);
    void lvPrj_DblClick();
    void vbtnGo_Click();
    void ShowSelectedItemProject(int index);

    // The selected list (lblSelLvIndex), -1 before one was selected.
    int SelectedListIndex() const;
    QString SelectedDate() const;  // lblSelDate
    // The date kept by day list i ("yyyy-MM-dd"; empty for the undated list).
    QString ListDate(int index) const;
    // The filter's text.
    QString CategoryText() const;

    // Controls.
    std::array<QTreeWidget*, 8> lvWeek{};
    std::array<VelLabel*, 8> vlblDate{};
    vel::VelCalendar* VelCalendar1 = nullptr;
    vel::VelTextBox* vtxtYear = nullptr;
    QComboBox* cmbMonth = nullptr;
    std::array<VelButton*, 6> vbtn{};
    VelButton* vbtnToday = nullptr;
    QComboBox* cmbCat = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblDayBanner = nullptr;
    QLabel* lblLun = nullptr;
    QLabel* lblSelDate = nullptr;
    QLabel* lblSelLvIndex = nullptr;
    QFrame* ShpSelect = nullptr;
    std::array<QFrame*, 8> shpBorder{};
    QFrame* shpNo7 = nullptr;
    QWidget* picBanner = nullptr;
    QGroupBox* frmCal = nullptr;
    QWidget* pbxDate = nullptr;
    QTreeWidget* lvPrj = nullptr;
    VelLabel* vlblPrj = nullptr;
    VelButton* vbtnGo = nullptr;
    QMenu* mnuWeekPop = nullptr;
    QMenu* mnuWeek2Pop = nullptr;
    QMenu* mnuWPrjDetailPop = nullptr;

    // Sets the enabled states of the menus for the selected list and row
    // (what the right button does before the menu pops up).
    void PrepareWeekMenu();
    void PrepareWeek2Menu();
    void PrepareWPrjDetailMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void Form_Load();
    void Form_Resize();
    void SetWeekDates();
    void SetColumn();
    void writeBanner();
    void frameList(int index);
    // A day's list with the strip under it that holds its header.
    QRect daySlot(int index) const;
    QDate calendarDate() const;
    void setCalendarFromDate(const QDate& d);
    void weekStep(int days);
    void lvWeek_MouseUp(int index, const QPoint& globalPos);
    void vlblDate_MouseUp(int index, short button);
    void lvWeek_KeyDown(int index, int key);
    bool checkGuard_ = false;
    int framed_ = 0;
    bool loaded_ = false;
};

} // namespace dl
