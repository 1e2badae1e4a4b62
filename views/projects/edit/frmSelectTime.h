#pragma once

#include "EditControls.h"

#include <QDialog>
#include <QString>
#include <QTime>

class QRadioButton;
class QTimeEdit;
class QTreeWidget;

namespace dl {

// The time picker: an hour list and a minute list set the start or the end
// time; OK writes both into the caller's time pickers (by NOW_ING).
class frmSelectTime : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectTime(QWidget* parent = nullptr);
    ~frmSelectTime() override;

    // Set by the opener before loading.
    QString mTimeFrom;
    QString mTimeTo;
    QString NOW_ING;

    void Load();  // Form_Load, once (also on show)
    bool IsLoaded() const { return loaded_; }

    QTimeEdit* dtpTimeFrom = nullptr;
    QTimeEdit* dtpTimeTo = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QTreeWidget* lvHour = nullptr;
    QTreeWidget* lvMin = nullptr;
    edit::EditButton* vBtnOk = nullptr;
    edit::EditButton* vBtnCancel = nullptr;
    edit::EditButton* vbtnNoTime = nullptr;

    void lvHour_Click();
    void vBtnOk_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SelectCurrentTime();
    void selectRows(const QTime& t);

    bool loaded_ = false;
};

namespace edit {
// Where OK writes the times for a caller kind; false when nothing is registered.
bool DeliverTimes(const QString& nowIng, const QTime& from, const QTime& to);
}

} // namespace dl
