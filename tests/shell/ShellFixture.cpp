/*
 * Builds and takes down the surroundings in which the shell tests run the program: a temporary
 * folder, scripted message boxes, no network and recorded links. The view factories it registers
 * create fake views, which log their loading, their unloading and the procedures called on them.
 * Those factories look up the log and the enabled forms in two variables of this file when they
 * are called, so a test enables its views after SetUp and before it starts the program. TearDown
 * ends the run first and only then clears what the views and boxes still use.
 */
#include "ShellFixture.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "DataFile.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Shell.h"
#include "Startup.h"
#include "SystemServices.h"
#include "UpdateCheck.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "db/Database.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {
FakeViewLog* currentLog = nullptr;
QStringList enabledForms;

const char* const kViewProcs[] = {"SetPrjList",    "SetPrjDetail",    "SetReview",  "SetInboxList", "SetInboxDetail",
                                  "SetContList",   "SetContDetail",   "SetMemoList", "SetMemoDetail", "SetReviewList",
                                  "SetReviewDetail", "SetSMList",     "SetSMDetail"};
} // namespace

FakeView::FakeView(const QString& form, FakeViewLog& log, QWidget* parent) : QWidget(parent), form_(form), log_(log)
{
    setObjectName(form);
    auto* layout = new QVBoxLayout(this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName("txtSearch");
    layout->addWidget(edit_);
    log_.loaded << form;
    // Each form registers the same list, whether or not its real view has all of these procedures,
    // so a call sent to the wrong form is logged too.
    for (const char* proc : kViewProcs) {
        const QString name = QString::fromLatin1(proc);
        dl::RegisterViewProc(form, name, [this, name] { log_.procCalls << form_ + "." + name; });
    }
}

FakeView::~FakeView()
{
    // The registered procedures hold this object's address, so they are withdrawn here. The log
    // belongs to the fixture and has to outlive the view.
    log_.unloaded << form_;
    dl::UnregisterView(form_);
}

QString ShellFixture::builtTemplate()
{
    return QStringLiteral(DL_BIN_DIR) + "/tdlbas.emp";
}

void ShellFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    dl::SetAppPath(dir.path());
    // Settings go to a file inside the temporary folder, so a run neither reads nor changes those
    // of the user.
    dl::SetUserStoreFile(dir.file("userstore.ini"));
    dl::InstallShell();
    boxes = std::make_unique<dl::MsgBoxScript>();
    dl::Windows::SetModalGuard(true);
    dl::SetOnlineProbe([] { return false; });
    dl::SetUrlOpener([this](const QUrl& url) { opened << url; });

    currentLog = &views;
    enabledForms.clear();
    for (const QString& form : dl::ViewLoadOrder()) {
        const int id = [&] {
            static const QHash<QString, int> ids = {
                {"frmHome", dl::kViewHome},       {"frmProject", dl::kViewProject}, {"frmWeek", dl::kViewWeek},
                {"frmAction", dl::kViewAction},   {"frmCont", dl::kViewContact},    {"frmInbox", dl::kViewInbox},
                {"frmSM", dl::kViewSomeday},      {"frmReview", dl::kViewReview},   {"frmJournal", dl::kViewJournal},
                {"frmMemo", dl::kViewMemo}};
            return ids.value(form);
        }();
        dl::RegisterViewFactory(form, id, [form](QWidget* parent) -> QWidget* {
            // A form that is not enabled yields no view, which lets a test run with just the views
            // it needs.
            if (!enabledForms.contains(form) || !currentLog)
                return nullptr;
            return new FakeView(form, *currentLog, parent);
        });
    }
}

void ShellFixture::TearDown()
{
    dl::EndRun();
    // Runs the deferred deletes while the log is still set, as the destructors of the views write
    // to it.
    settle();
    enabledForms.clear();
    currentLog = nullptr;
    dl::Windows::ClearModalAnswers();
    dl::Windows::ResetModalRecord();
    dl::SetOnlineProbe({});
    dl::SetUrlOpener({});
    // These values belong to the process and not to the fixture; without the reset a test would
    // start with what the one before it left.
    dl::Pref = dl::Preferences{};
    dl::PrivateView = 1;
    dl::PrivateDefault = 0;
    dl::DBPass.clear();
    dl::DBPassChk = false;
    dl::DBVer.clear();
    dl::CurView = dl::kViewHome;
    dl::PopMode = 0;
    dl::PassConfirmed = false;
    boxes.reset();
}

void ShellFixture::copyTemplate()
{
    QDir().mkpath(dir.dataDir());
    // QFile::copy does not overwrite, so a second call in the same test fails here.
    ASSERT_TRUE(QFile::copy(builtTemplate(), dl::DataFilePath()));
}

void ShellFixture::placeTemplate()
{
    ASSERT_TRUE(QFile::copy(builtTemplate(), dir.file("tdlbas.emp")));
}

void ShellFixture::execOnDataFile(const QString& sql, const QVariantList& params)
{
    auto db = dl::db::Database::Open(dl::DataFilePath(), dl::DataFilePassword(), false);
    db->Execute(sql, params);
    db->Close();
}

void ShellFixture::writeInstallIni(const QString& body)
{
    QFile f(dir.file("install.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(("[Installation]\n" + body).toUtf8());
}

void ShellFixture::enableViews(const QStringList& forms)
{
    enabledForms = forms;
}

void ShellFixture::enableAllViews()
{
    enabledForms = dl::ViewLoadOrder();
}

void typeKey(QWidget* target, int key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletes waiting when it is called outside an event loop, so
    // they are sent by hand. The pass after it handles what the destructors posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void clickControl(QWidget* control)
{
    QWidget* target = control;
    QPoint at = control->rect().center();
    // The click goes to the innermost child under the centre, with the point in that child's own
    // coordinates. In a control of 100 by 20 the centre is (49, 9); a child at (40, 5) is clicked
    // at (9, 4).
    if (QWidget* inner = control->childAt(at)) {
        at = inner->mapFrom(control, at);
        target = inner;
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}
