#pragma once

#include <QDialog>

class QPushButton;

namespace dl {

// "Dayloom에 대하여...": the program's name and version, a button with the
// home-page address that opens it in the web browser (the window stays open)
// and "확인", the default button, which closes it. Made fresh for each opening.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);

    void Command1_Click();
    void Command2_Click();

private:
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QString url_;
};

} // namespace dl
