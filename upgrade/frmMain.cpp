/*
 * Shows a small fixed window whose button upgrades the data file and reports the outcome in a
 * message box. Command1_Click finds the older layout, and RunUpgrade has the working copy filled,
 * opens it as db_, converts it in one transaction, closes it and then puts it in place. The
 * conversion steps and SaveDBInfo need db_ open, and SaveDBInfo also needs the state_ that
 * GetDBInfo filled earlier in the same press. A failure before the file is put in place discards
 * the copy. RunUpgrade ends by closing the window, whatever the result.
 */
#include "frmMain.h"

#include "PasswordDigest.h"
#include "Twips.h"
#include "db/Database.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace dl::storelift {
namespace {

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Names the file that the failure messages report as unchanged; it has to agree with the file
// FillWorkCopy reads for the same layout.
QString olderFileName(OlderLayout from)
{
    return from == OlderLayout::V10 ? QStringLiteral("gtd_data.mdb") : QStringLiteral("DLData.gmd");
}

// Gives the number and text in the form GetDBInfo also uses, such as "75; " followed by the
// description.
QString errorLine(const DlError& e)
{
    return QString::number(e.Number()) + "; " + e.Description();
}

// The English default names of older files and their Korean names.
struct NamePair {
    const char* english;
    const char* korean;
};
constexpr NamePair kNamePairs[] = {
    {"Unfiled", "범주없음"},    {"Business", "업무"},     {"Personal", "개인"},   {"@Anywhere", "@어디서나"},
    {"@Calls", "@전화"},        {"@Waiting For", "@대기"}, {"@Office", "@사무실"}, {"@Errands", "@외부"},
    {"@Home", "@집"},           {"@Computer", "@컴퓨터"},
};

// Assistive technology meets the window as a dialog named by its title (a
// plain widget would read as an unnamed filler).
QAccessibleInterface* WindowInterface(const QString& className, QObject* object)
{
    // Qt asks an installed factory about objects of other classes too; a null answer lets it go on
    // to its other factories.
    if (className != QLatin1String(frmMain::staticMetaObject.className()))
        return nullptr;
    auto* window = qobject_cast<frmMain*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Dialog) : nullptr;
}

// The constant exists for its side effect: the factory is installed during static initialisation,
// before a window can be created.
[[maybe_unused]] const bool windowInterfaceInstalled = [] {
    QAccessible::installFactory(&WindowInterface);
    return true;
}();

} // namespace

// The child widgets get this window as parent, which deletes them with it, so the destructor has
// nothing to release.
frmMain::frmMain(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Dayloom DB Upgrade Utility V2.1"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    setFixedSize(TwipsToPixels(8370), TwipsToPixels(2265));

    Label1 = new QLabel(QStringLiteral("Dayloom DB Upgrade Utility To DBVer.2.1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold(QStringLiteral("Tahoma"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Label1->setFont(bold);
    // At its place, and as large as its text needs in the font at hand, so
    // the heading shows whole.
    const QRect designed = twipsRect(1800, 360, 4305, 240);
    // expandedTo takes the larger width and the larger height separately, so the label never gets
    // smaller than designed.
    Label1->setGeometry(QRect(designed.topLeft(), designed.size().expandedTo(Label1->sizeHint())));

    Command1 = new QPushButton(QStringLiteral("업그레이드 시작"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(2760, 840, 2655, 375));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(twipsRect(120, 1440, 8175, 300));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // Hidden until CopyFromVersion shows it at the start of an upgrade.
    ProgressBar1->setVisible(false);
    // Read out by the heading it runs under, the only text beside it.
    ProgressBar1->setAccessibleName(Label1->text());

    Label2 = new QLabel(QStringLiteral("* 만일을 대비하여, 업그레이드 전 데이터파일을 반드시 백업해두시길 권합니다."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(120, 1920, 6465, 210));
    QFont plain(QStringLiteral("Tahoma"));
    plain.setPointSizeF(9);
    Label2->setFont(plain);

    // Without a primary screen the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

frmMain::~frmMain() = default;

void frmMain::closeEvent(QCloseEvent* event)
{
    // Closing by the close box changes no file; the program ends with the window.
    Close_DB();
    // Set before the signal goes out, so a receiver of unloaded() already finds the window marked
    // as closed.
    unloaded_ = true;
    event->accept();
    emit unloaded();
}

void frmMain::Unload()
{
    // Goes through closeEvent, so closing from code and by the close box release the database and
    // send the signal in the same way.
    close();
}

// ---- the road of the start button -------------------------------------------

void frmMain::Command1_Click()
{
    // Looked up afresh at each press, because the window can stay open after a press and the files
    // may have changed since.
    state_.dataFileState = GetDataFileState();
    if (state_.dataFileState == QLatin1String("NO")) {
        Box(QStringLiteral("데이터파일(DLData.gmd)이 없습니다. 확인후 다시 시도해주세요."));
        Unload();
        return;
    }
    // The information row is not read on this road, so state_ holds no values from the file;
    // SaveDBInfo skips its update for that reason.
    if (state_.dataFileState == QLatin1String("OLD")) {
        RunUpgrade(OlderLayout::V10, QStringLiteral("DB 업그레이드를 성공적으로 완료하였습니다.(DB Ver.1.0 -> 2.1)"));
        return;
    }
    // If reading fails, GetDBInfo has already shown its own box, so an empty version needs no
    // further message here.
    const QString version = GetDBInfo(state_);
    if (version == QLatin1String("1.1")) {
        RunUpgrade(OlderLayout::V11, QStringLiteral("DB 업그레이드를 성공적으로 완료하였습니다.(DB Ver1.1 -> 2.1)"));
    } else if (version == QLatin1String("2.0")) {
        RunUpgrade(OlderLayout::V20, QStringLiteral("DB 업그레이드를 성공적으로 완료하였습니다.(DB Ver2.0 -> 2.1)"));
    } else if (version == QLatin1String("2.1")) {
        Box(QStringLiteral("DB가 최신버전입니다. (DB Ver2.1)"));
        Unload();
    }
    // Any other version (among them "1.0" and the empty text): nothing; the
    // window stays open.
}

void frmMain::RunUpgrade(OlderLayout from, const QString& successText)
{
    try {
        // The reason has already been shown by CopyFromVersion, so the window just closes.
        if (!CopyFromVersion(from)) {
            Unload();
            return;
        }
        // The cast cuts off the fraction: about 7.7 after the first of 13 tables shows as 7, and
        // the closing 100 stays 100.
        FillWorkCopy(from, [this](double percent) {
            ProgressBar1->setValue(static_cast<int>(static_cast<float>(percent)));
        });
        Open_DB();
        {
            // The inner block ends the transaction object's life before Close_DB. When a step
            // throws, it is likewise destroyed before the handlers close the database beneath it.
            db::Transaction tx(*db_);
            SaveDBInfo();
            // A 2.0 file already has these changes; running them again would overwrite its project
            // colours. Layouts 1.0 and 1.1 go through both pairs of steps, the 2.0 pair first.
            if (from != OlderLayout::V20) {
                To20Process1();
                To20Process2();
            }
            To21Process1();
            To21Process2();
            tx.Commit();
        }
        Close_DB();
    } catch (const DlError& e) {
        // Closed first so that the copy is no longer open when it is deleted. If FillWorkCopy was
        // what failed, db_ is still null and this does nothing.
        Close_DB();
        RemoveWorkCopy();
        Box(errorLine(e) + QStringLiteral("\n\nDB 업그레이드를 하지 못했습니다. 데이터파일(%1)은 바뀌지 않았습니다.")
                               .arg(olderFileName(from)));
        Unload();
        return;
    } catch (const std::exception& e) {
        // The same clean-up for failures that carry no error number, such as a standard library
        // exception.
        Close_DB();
        RemoveWorkCopy();
        Box(QString::fromLocal8Bit(e.what()) +
            QStringLiteral("\n\nDB 업그레이드를 하지 못했습니다. 데이터파일(%1)은 바뀌지 않았습니다.")
                .arg(olderFileName(from)));
        Unload();
        return;
    }

    std::optional<DlError> error;
    // From here the copy is complete and closed. The result decides what the message may claim
    // about the older file, and error holds a value in both cases that dereference it.
    switch (PutWorkCopyInPlace(from, error)) {
    case PlaceResult::Done:
        Box(successText);
        break;
    case PlaceResult::NotPlaced:
        // The copy still has its working name in this case, so it can be removed without touching
        // a data file.
        RemoveWorkCopy();
        Box(errorLine(*error) + QStringLiteral("\n\nDB 업그레이드를 하지 못했습니다. 데이터파일(%1)은 바뀌지 않았습니다.")
                                    .arg(olderFileName(from)));
        break;
    case PlaceResult::OldFileKept:
        // The upgraded file stays. The user is asked to move the old one because the upgrade
        // succeeded but its source could not be deleted.
        Box(errorLine(*error) +
            QStringLiteral("\n\n업그레이드한 데이터파일(DLData.gmd)은 만들었으나 gtd_data.mdb 파일을 지우지 "
                           "못했습니다. Dayloom을 시작하기 전에 gtd_data.mdb 파일을 data 폴더 밖으로 옮겨주세요."));
        break;
    }
    Unload();
}

// Copies nothing, whatever its name says: it shows the empty progress bar and checks that the
// template can be read. The layout makes no difference to it.
bool frmMain::CopyFromVersion(OlderLayout /*from*/)
{
    ProgressBar1->setVisible(true);
    ProgressBar1->setValue(0);
    if (!FileExists(TemplatePath())) {
        Box(QStringLiteral("tdlupg.emp 파일이 없습니다. 확인후 다시 시도해주세요."));
        return false;
    }
    return true;
}

// ---- the converted file ------------------------------------------------------

void frmMain::Open_DB()
{
    // Drops an earlier connection first, so db_ never stands for two open files.
    Close_DB();
    db_ = db::Database::Open(WorkCopyPath(), DataFilePassword(), true);
}

void frmMain::Close_DB()
{
    // Makes a second call harmless, which the error handlers and closeEvent rely on: they call
    // this without knowing whether a file is open.
    if (!db_)
        return;
    db_->Close();
    db_.reset();
}

void frmMain::SaveDBInfo()
{
    // For an upgrade from gtd_data.mdb nothing was read into state_, so the information row keeps
    // what the template holds.
    if (state_.dataFileState != QLatin1String("NEW"))
        return;
    // Carries over the values read from the older file and sets the new version. The flag is
    // stored as -1 or 0, and the password passes through StoredPasswordForm instead of being
    // written as it was read. If no row has DBNo 1, the statement changes nothing and reports
    // nothing.
    db_->Execute(QStringLiteral("UPDATE DBInfoTable SET DBVer = ?1, DBPassChk = ?2, DBPass = ?3, FTPAdd = ?4, "
                                "FTPID = ?5, FTPPass = ?6, JnalPassChk = ?7, PrivateChk = ?8 WHERE DBNo = 1"),
                 {QStringLiteral("2.1"), state_.DBPassChk ? -1 : 0, StoredPasswordForm(state_.DBPass), state_.FTPAdd, state_.FTPID,
                  state_.FTPPass, static_cast<int>(state_.JnalPassChk), static_cast<int>(state_.PrivateChk)});
}

void frmMain::To20Process1()
{
    // No WHERE clause: every project gets -1, whatever colour value the copy brought along.
    db_->Execute(QStringLiteral("UPDATE TProjectTable SET PrjColor = -1"));
}

void frmMain::To20Process2()
{
    // rowid is fetched under the name rid so that the updates below can address exactly the row
    // being looked at.
    db::Recordset rs =
        db_->OpenRecordset(QStringLiteral("SELECT rowid AS rid, ContSday2Title, ContSday1, ContSday2 FROM TContactTable"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 row = rs.Long(QStringLiteral("rid"));
        // The three checks are independent, so one contact may get anything from no update to
        // three.
        if (rs.Text(QStringLiteral("ContSday2Title")).isEmpty())
            db_->Execute(QStringLiteral("UPDATE TContactTable SET ContSday2Title = ?1 WHERE rowid = ?2"),
                         {QStringLiteral("기념일이름"), row});
        // A text that IsDateText can't read is emptied, not corrected: "2-29" stays as it is,
        // while "abc" becomes the empty text.
        if (!IsDateText(rs.Text(QStringLiteral("ContSday1"))))
            db_->Execute(QStringLiteral("UPDATE TContactTable SET ContSday1 = '' WHERE rowid = ?1"), {row});
        if (!IsDateText(rs.Text(QStringLiteral("ContSday2"))))
            db_->Execute(QStringLiteral("UPDATE TContactTable SET ContSday2 = '' WHERE rowid = ?1"), {row});
    }
}

void frmMain::To21Process1()
{
    // Whatever category these rows held is replaced by the one number in all four tables. The
    // older values can't be recovered from the copy afterwards.
    db_->Execute(QStringLiteral("UPDATE TCalInfoTable SET CiCat = 21"));
    db_->Execute(QStringLiteral("UPDATE TInboxTable SET IbCat = 21"));
    db_->Execute(QStringLiteral("UPDATE TFReviewTable SET FrCat = 21"));
    db_->Execute(QStringLiteral("UPDATE TSmTable SET SmCat = 21"));
}

void frmMain::To21Process2()
{
    // These kinds are deleted before the renaming below, so it works only on the entries that
    // remain.
    for (const char* kind : {"IB", "SM", "RV"})
        db_->Execute(QStringLiteral("DELETE FROM TLookUpTable WHERE LkCatID = ?1"), {QString::fromLatin1(kind)});
    // Matches the whole name exactly, so "Business" becomes its Korean name but "Business 2"
    // stays. The kind of entry is not checked. No Korean name in the list equals an English one,
    // so the order of the pairs has no effect.
    for (const auto& pair : kNamePairs)
        db_->Execute(QStringLiteral("UPDATE TLookUpTable SET LkCatName = ?1 WHERE LkCatName = ?2"),
                     {QString::fromUtf8(pair.korean), QString::fromUtf8(pair.english)});
}

} // namespace dl::storelift
