#pragma once

#include "ContactsWindows.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace dl::contacts {

// The contact-or-project picker of the next-action window.
class frmFindPrjCont : public QDialog {
    Q_OBJECT
public:
    explicit frmFindPrjCont(QWidget* parent = nullptr);
    ~frmFindPrjCont() override;
    static frmFindPrjCont* Instance();

    // Public members.
    QString nMode;
    qint32 IngContNo = 0;
    void SetlvList();
    // Form_Load: caption and buttons by nMode, the list.
    void Load();

    // Runs with the chosen row before the picker closes.
    PickHandler onChoose;
    std::optional<PickChoice> chosen;

    void VelButton1_Click(int index);

    QLineEdit* txtFind = nullptr;
    QTreeWidget* lvList = nullptr;
    QLabel* lblNo = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* VelButton1[4] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void lvList_DblClick();
    void newContact();
};

} // namespace dl::contacts
