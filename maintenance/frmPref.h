#pragma once

#include "PrefStore.h"

#include <QDialog>
#include <QLabel>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabBar;

namespace dl::maint {

// A colour sample: a label that reports a click.
class ColorSample : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void SetColor(WinColorNo color);
    WinColorNo Color() const { return color_; }
signals:
    void Click();
protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
private:
    WinColorNo color_ = 0;
};

// "환경설정": the preferences of section "1", the information row's three
// flags and the sign-in password.
class frmPref : public QDialog {
    Q_OBJECT
public:
    explicit frmPref(QWidget* owner = nullptr);

    void TabStrip1_Click(int index);
    void lblPrjColor_Click(int index);
    void Command3_Click();
    void Command2_Click();
    void Command1_Click();
    void vbtn_Click(int index);
    void ShowSepPreview();

    // The form as it stands / filling it.
    PrefForm Values() const;
    void Fill(const PrefForm& form);

    QTabBar* TabStrip1 = nullptr;
    QWidget* page[4] = {};  // frmView, frmColor, frmPass, frmBackup
    QWidget *vchkLvGridLine = nullptr, *vchkLvLineColor = nullptr, *vChkTime24 = nullptr, *vchkShowLun = nullptr,
            *vchkUpdate = nullptr, *vchkIconMenu = nullptr, *vchkNoDatedAct = nullptr, *vchkTodayPrj = nullptr,
            *vchkActPrj = nullptr, *vchkWeekPrj = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr, *Combo3 = nullptr, *Combo4 = nullptr;
    QLineEdit *txtTPrjNo = nullptr, *txtAPrjNo = nullptr, *txtWPrjNo = nullptr, *txtSep1 = nullptr, *txtSep2 = nullptr;
    QLabel *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label25 = nullptr;
    ColorSample* lblPrjColor[11] = {};
    QWidget* Command3 = nullptr;
    QWidget *VelCheckButton1 = nullptr, *VelCheckButton2 = nullptr, *VelCheckButton4 = nullptr,
            *VelCheckButton5 = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QWidget* Command1 = nullptr;
    QLineEdit* txtDir = nullptr;
    QWidget* Command2 = nullptr;
    QWidget* vbtn[2] = {};

private:
    void buildView();
    void buildColor();
    void buildPass();
    void buildBackup();
    void setTagEnabled(QWidget* check, QLineEdit* box, QLabel* label);
    void setJournalOptions(bool enabled);
    void save();
    void apply();
};

// The open views show the settings now in force (toolbar, rebuilt lists, row
// lines and grid lines).
void ApplyPreferencesToViews();

} // namespace dl::maint
