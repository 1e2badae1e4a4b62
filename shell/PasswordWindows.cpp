#include "PasswordWindows.h"

#include "DlError.h"
#include "MsgBox.h"
#include "Password.h"
#include "SharedState.h"
#include "Startup.h"
#include "SystemServices.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace dl {
namespace {

// The windows' size in twips, as designed.
constexpr int kWidthTwips = 4560;
constexpr int kHeightTwips = 1800;

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace

PasswordWindow::PasswordWindow(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));

    label2_ = new QLabel(QStringLiteral("암호를 입력하세요."), this);
    label2_->setObjectName("Label2");
    label2_->setTextFormat(Qt::PlainText);
    label2_->setGeometry(twipsRect(240, 210, 4080, 300));

    txtPassword_ = new QLineEdit(this);
    txtPassword_->setObjectName("txtPassword");
    label2_->setBuddy(txtPassword_);
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // '*'
    txtPassword_->setGeometry(twipsRect(240, 600, 4080, 330));

    cmdOK_ = new QPushButton(QStringLiteral("확인"), this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    cmdOK_->setGeometry(twipsRect(1920, 1170, 1140, 390));

    cmdCancel_ = new QPushButton(QStringLiteral("취소"), this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setAutoDefault(false);
    cmdCancel_->setGeometry(twipsRect(3180, 1170, 1140, 390));

    setTabOrder(txtPassword_, cmdOK_);
    setTabOrder(cmdOK_, cmdCancel_);

    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void PasswordWindow::cmdCancel_Click()
{
    reject();
}

void PasswordWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Shape1: a frame line 15 twips (one pixel) inside the window's edge.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(TwipsToPixels(15), TwipsToPixels(15), -TwipsToPixels(15), -TwipsToPixels(15)));
}

void PasswordWindow::refuseEntry()
{
    MsgBox(QStringLiteral("암호를 확인하세요."), vbOKOnly, AppTitle());
    txtPassword_->setFocus();
    txtPassword_->selectAll();
}

void PasswordWindow::upgradeClearDBPass(const QString& entry)
{
    if (IsPasswordDigest(DBPass))
        return;
    try {
        SetDBPass(DB(), entry);
        DBPass = GetDBPass();
    } catch (const DlError& e) {
        ReportError(e);
    }
}

// ---- frmLogin ----------------------------------------------------------------

frmLogin::frmLogin(QWidget* owner) : PasswordWindow(owner)
{
    setObjectName("frmLogin");
    setWindowTitle(QStringLiteral("Dayloom 암호입력"));
}

void frmLogin::showEvent(QShowEvent* event)
{
    PasswordWindow::showEvent(event);
    if (!activated_) {
        activated_ = true;
        // Alone on the screen while the main window is not shown yet: its own
        // taskbar button, in the middle of the screen.
        ShowInTaskbar(this, false);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    txtPassword()->setFocus();
}

void frmLogin::cmdOK_Click()
{
    const QString entry = txtPassword()->text().trimmed();
    if (!CheckPassword(entry, DBPass)) {
        refuseEntry();
        return;
    }
    entry_ = entry;
    accept();
}

// ---- frmCFMPass ----------------------------------------------------------------

frmCFMPass::frmCFMPass(QWidget* owner) : PasswordWindow(owner)
{
    setObjectName("frmCFMPass");
    setWindowTitle(AppTitle());
    PassConfirmed = false;
}

void frmCFMPass::showEvent(QShowEvent* event)
{
    PasswordWindow::showEvent(event);
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
    txtPassword()->setFocus();
}

void frmCFMPass::cmdOK_Click()
{
    const QString entry = txtPassword()->text().trimmed();
    if (!CheckPassword(entry, OriPass)) {
        refuseEntry();
        return;
    }
    PassConfirmed = true;
    // Only a check against the data file's own password upgrades it; the
    // password of a backup being restored is left alone.
    if (OriPass == DBPass)
        upgradeClearDBPass(entry);
    accept();
}

void frmCFMPass::cmdCancel_Click()
{
    PassConfirmed = false;
    reject();
}

} // namespace dl
