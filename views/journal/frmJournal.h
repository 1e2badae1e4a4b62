#pragma once

#include "JournalControls.h"

#include <QDate>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace dl::journal {

// frmJournal "일일기록부": one text per date, written in place and saved when
// the text box loses the focus; the month calendar marks the days that have
// a text; above the text the same day in other years, below the calendar the
// day's items. An optional lock asks for the user's password.
class frmJournal : public QWidget {
    Q_OBJECT

public:
    explicit frmJournal(QWidget* parent = nullptr);
    ~frmJournal() override;

    // Public members, as other windows use them.
    QString DjDateSel;
    void cmbCat_Click();
    void SetComboDateToday();
    void SetCalDateByCombo();
    void SetCombo();
    void SetJournalDetail();
    void SetActList();
    void DjSelectFromOutside();
    // Refills the category filter, selects its remembered entry again
    // ("모두" when it is gone) and rebuilds the day's items (after the
    // category editor).
    void RefreshCatCombos();

    // Activation: locks or shows the shown date afresh by JnalPassChk.
    void Form_Activate();

    // The shown date "yyyy-mm-dd" (the banner's tag); empty until one is shown.
    QString ShownDate() const { return shownDate_; }
    bool Locked() const { return locked_; }

    // Controls (named as in the documented interface).
    QWidget* picBanner = nullptr;
    QFrame* frmCal = nullptr;
    QWidget* pbxDate = nullptr;
    QWidget* vtxtYear = nullptr;
    QWidget* vbtn[6] = {};
    QComboBox* cmbMonth = nullptr;
    QWidget* vbtnToday = nullptr;
    QWidget* VelCalendar1 = nullptr;
    QLabel* lblTTL = nullptr;
    QComboBox* cmbCat = nullptr;
    QTreeWidget* lvAct = nullptr;
    QTreeWidget* lvYear = nullptr;
    QWidget* vlblDate = nullptr;
    QPlainTextEdit* txtDJ = nullptr;
    QFrame* shpBorder[3] = {};
    QFrame* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image2 = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;

    // Handlers, public so that tests can drive the window as the user does.
    void vbtn_Click(int index);
    void vbtnToday_Click();
    void VelCalendar1_Click();
    void cmbMonth_Click();
    void cmdOK_Click();
    void lvYear_Click();
    void lvAct_DblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void SetColumn();
    void SetPastYearsList();
    void SetJournalMarks();
    void LockJournal();
    void UnlockJournal();
    void txtDJ_GotFocus();
    void txtDJ_LostFocus();
    bool txtDJ_KeyDown(QKeyEvent* e);
    void txtPassword_KeyPress();

    Calendar cal() const { return Calendar{VelCalendar1}; }
    int yearBox() const;
    void setYearBox(int year);
    // Selects the month in the list without its handler.
    void setMonthQuietly(int month);
    // Puts a date into the year box, the month list and the calendar.
    void putDate(const QDate& d);
    // The date of the calendar; invalid when it has no selected day.
    QDate calendarDate() const;
    // Takes the focus from the text box (which saves it) before another
    // date is shown.
    void leaveText();
    void showPlaceholder();
    void showText(const QString& text);
    bool holdsPlaceholder() const;
    void refreshCount();

    QString shownDate_;
    QString rememberedCat_;
    bool locked_ = false;
    bool placeholderShown_ = false;
    bool loaded_ = false;
};

} // namespace dl::journal
