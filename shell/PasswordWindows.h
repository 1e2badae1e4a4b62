#pragma once

// The two password windows: the sign-in window frmLogin of the start-up and
// the confirmation window frmCFMPass that other windows use (through
// dl::ConfirmPassword, core/Startup.h). Both: no title bar, a frame line, the
// prompt Label2, the password box txtPassword ("*" per character), "확인"
// (cmdOK, Enter) and "취소" (cmdCancel, Esc). A typed entry counts with its
// leading and trailing blanks removed.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dl {

class PasswordWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* Label2() const { return label2_; }
    QLineEdit* txtPassword() const { return txtPassword_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

    virtual void cmdOK_Click() = 0;
    virtual void cmdCancel_Click();

protected:
    explicit PasswordWindow(QWidget* owner);
    void paintEvent(QPaintEvent* event) override;
    // "암호를 확인하세요.", then the whole entry selected for the next try.
    void refuseEntry();
    // A matching entry against DBPass in the clear replaces it by its digest.
    static void upgradeClearDBPass(const QString& entry);

private:
    QLabel* label2_ = nullptr;
    QLineEdit* txtPassword_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// The sign-in window "Dayloom 암호입력": accepted after the right password;
// Cancel, Esc or any other close rejects it (the start then ends).
class frmLogin : public PasswordWindow {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* owner = nullptr);
    void cmdOK_Click() override;
    // The entry that was accepted (trimmed); the window writes nothing: the
    // start replaces a clear DBPass by its digest once it accepts the file.
    const QString& Entry() const { return entry_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
    QString entry_;
};

// The password confirmation window: the caller sets OriPass (the stored form
// to match) and the prompt in Label2, shows it modally and reads
// PassConfirmed.
class frmCFMPass : public PasswordWindow {
    Q_OBJECT
public:
    explicit frmCFMPass(QWidget* owner = nullptr);
    QString OriPass;
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace dl
