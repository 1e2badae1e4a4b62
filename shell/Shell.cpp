#include "Shell.h"

#include "OpenRequest.h"
#include "PasswordWindows.h"
#include "SharedState.h"
#include "Startup.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QLabel>

namespace dl {
namespace {

template <class Fn>
std::function<void()> onMain(Fn fn)
{
    return [fn] {
        if (frmMain* m = frmMain::Instance())
            fn(*m);
    };
}

bool signIn(QString* entry)
{
    frmLogin login;
    if (Windows::ShowModal(login) != QDialog::Accepted)
        return false;
    if (entry)
        *entry = login.Entry();
    return true;
}

bool confirmPassword(const QString& oriPass, const QString& prompt)
{
    frmCFMPass confirm(frmMain::Instance());
    confirm.OriPass = oriPass;
    confirm.Label2()->setText(prompt);
    Windows::ShowModal(confirm);
    return PassConfirmed;
}

bool showSplash()
{
    std::unique_ptr<frmSplash> splash = frmSplash::Load();
    if (!splash)
        return false;
    Windows::Load(std::move(splash))->show();
    return true;
}

} // namespace

void InstallShell()
{
    ShellHooks h;
    h.loadMainWindow = [] { frmMain::LoadMain(); };
    h.showPrivateState = [](int privateView) { frmMain::LoadMain()->ShowPrivateState(privateView); };
    h.signIn = signIn;
    h.showSplash = showSplash;
    h.unloadSplash = [] { Windows::Unload(Windows::Find("frmSplash")); };
    h.loadViews = onMain([](frmMain& m) { m.LoadViews(); });
    h.showMainWindow = [](const WindowPlacement& place) {
        if (frmMain* m = frmMain::Instance()) {
            m->show();
            m->PlaceWindow(place);
        }
    };
    h.showHome = onMain([](frmMain& m) { m.ShowChildView("frmHome"); });
    h.silentUpdateCheck = onMain([](frmMain& m) { m.ChkUpdate2(); });
    h.confirmPassword = confirmPassword;
    SetShellHooks(std::move(h));

    for (int tab = 1; tab <= 10; ++tab) {
        static const char* const entries[] = {"mnuView_Home",    "mnuView_Week",  "mnuView_Action", "mnuView_Prj",
                                              "mnuView_Cont",    "mnuView_Memo",  "mnuView_Journal", "mnuView_InBox",
                                              "mnuView_SM",      "mnuView_Review"};
        RegisterCommand(QString::fromLatin1(entries[tab - 1]), onMain([tab](frmMain& m) { m.SelectTab(tab); }));
    }
    RegisterCommand("mnuView_PrivateY", onMain([](frmMain& m) { m.mnuView_PrivateY_Click(); }));
    RegisterCommand("mnuView_PrivateN", onMain([](frmMain& m) { m.mnuView_PrivateN_Click(); }));
    RegisterCommand("mnuFile_DBCompact", onMain([](frmMain& m) { m.mnuFile_DBCompact_Click(); }));
    RegisterCommand("mnuFile_Quit", onMain([](frmMain& m) { m.mnuFile_Quit_Click(); }));
    RegisterCommand("mnuHelp_Web", onMain([](frmMain& m) { m.mnuHelp_Web_Click(); }));
    RegisterCommand("mnuHelp_UpdateChk", onMain([](frmMain& m) { m.mnuHelp_UpdateChk_Click(); }));
    RegisterCommand("mnuHelp_About", onMain([](frmMain& m) { m.mnuHelp_About_Click(); }));
    RegisterCommand("ApplyIconMenu", onMain([](frmMain& m) { m.ApplyIconMenu(); }));

    // The password question for other windows: any stored form and prompt
    // handed over, or the user's own password before a private item opens.
    RegisterCommand("frmCFMPass", [] {
        const QVariantMap request = OpenRequest(QStringLiteral("frmCFMPass"));
        ConfirmPassword(request.value(QStringLiteral("OriPass")).toString(),
                        request.value(QStringLiteral("Prompt")).toString());
    });
    RegisterCommand("frmCFMPass_PrivateItem", [] {
        ConfirmPassword(DBPass, QStringLiteral("보안항목 조회를 위한 암호를 입력하세요."));
    });
}

} // namespace dl
