// Compaction of the data file from the File menu.

#include "ShellFixture.h"

#include "Compact.h"
#include "FileMode.h"
#include "DataFile.h"
#include "SharedState.h"
#include "Startup.h"
#include "db/Database.h"
#include "ViewRegistry.h"
#include "frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTest>

namespace {

// Starts each test with a running program whose data file holds 40 rows and the space of 360
// deleted ones.
class CompactTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        copyTemplate();
        // Rows with long memos, then most of them deleted: room to give back.
        auto db = dl::db::Database::Open(dl::DataFilePath(), dl::DataFilePassword(), false);
        {
            // The transaction has its own block, so it is finished and gone before the DELETE
            // runs.
            dl::db::Transaction tx(*db);
            for (int i = 1; i <= 400; ++i)
                db->Execute("INSERT INTO TInboxTable (IbNo, IbTitle, IbMemo, IbCat, IbInputDate, IbPrivateChk) "
                            "VALUES (?1, ?2, ?3, 21, '2024-01-01', ?4)",
                            {i, QString("항목 %1").arg(i), QString(2000, QChar(u'메')), i % 2});
            tx.Commit();
        }
        // Of 400 memos with 2000 characters each, 360 go, which is 720,000 characters of room for
        // the compaction to win back.
        db->Execute("DELETE FROM TInboxTable WHERE IbNo > 40");
        db->Execute("UPDATE DBInfoTable SET DBPass = 'tiger' WHERE DBNo = 1");
        // The program opens the file itself in Main(), so this connection is closed first.
        db->Close();
        enableAllViews();
        ASSERT_EQ(dl::Main(), dl::StartResult::Running);
        // Puts a view other than the home view in front, so that finding the home view there later
        // proves the views were loaded anew.
        dl::frmMain::Instance()->SelectTab(3);
        // Starting the program filled the logs; they are emptied so that they show only what the
        // compaction does.
        views.loaded.clear();
        views.unloaded.clear();
        boxes->clear();
    }

    // Turns each row into one line of text in the order of IbNo, so that two states of the table
    // can be compared as plain lists. It reads through the program's own connection, which has to
    // be open.
    static QStringList inboxRows()
    {
        QStringList out;
        for (auto rs = dl::DB().OpenRecordset("SELECT * FROM TInboxTable ORDER BY IbNo"); !rs.Eof(); rs.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < rs.FieldCount(); ++i)
                fields << rs.Field(i).toString();
            out << fields.join('|');
        }
        return out;
    }
};

TEST_F(CompactTest, AnsweringNoChangesNothing)
{
    const qint64 size = QFileInfo(dl::DataFilePath()).size();
    // The answer has to be waiting before the menu entry runs, because the question is asked
    // inside trigger().
    boxes->answer(dl::vbNo);
    dl::frmMain::Instance()->MenuEntry("mnuFile_DBCompact")->trigger();
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().text, "데이터베이스를 정리(압축)합니다. 약간의 시간이 소요될 수 있습니다.\n계속하시겠습니까?");
    EXPECT_EQ(boxes->last().title, "입력확인");
    EXPECT_EQ(boxes->last().icon(), dl::vbInformation);
    EXPECT_TRUE(views.unloaded.isEmpty());
    EXPECT_EQ(QFileInfo(dl::DataFilePath()).size(), size);
}

TEST_F(CompactTest, KeepsEveryRowGivesRoomBackAndReloadsTheViews)
{
    const QStringList before = inboxRows();
    ASSERT_EQ(before.size(), 40);
    const qint64 size = QFileInfo(dl::DataFilePath()).size();
    dl::frmMain* main = dl::frmMain::Instance();

    boxes->answer(dl::vbYes);
    main->MenuEntry("mnuFile_DBCompact")->trigger();

    // Entry 0 is the question and entry 1 the completion message. value() gives empty text if the
    // second box never came, so the check fails without reading past the end.
    EXPECT_EQ(boxes->texts().value(1), "데이터베이스 정리가 완료되었습니다.");
    EXPECT_EQ(boxes->last().title, "데이터베이스 압축");
    // The compaction closes and replaces the file, so the program must have a new open connection
    // before the rows are read.
    ASSERT_TRUE(dl::MyDB && dl::MyDB->IsOpen());
    EXPECT_EQ(inboxRows(), before);
    EXPECT_LT(QFileInfo(dl::DataFilePath()).size(), size);
    EXPECT_FALSE(QFileInfo::exists(dl::CompactTempPath()));
    EXPECT_EQ(dl::GetDBPass(), "tiger");

    // Every view unloaded (last loaded first) and loaded again in order;
    // the home view in front, under its tab.
    QStringList reversed = dl::ViewLoadOrder();
    // The load order is turned round to get the expected unload order.
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(views.unloaded, reversed);
    EXPECT_EQ(views.loaded, dl::ViewLoadOrder());
    EXPECT_EQ(main->FrontView(), "frmHome");
    EXPECT_EQ(main->TabStrip1()->currentIndex(), 0);

    // The compacted file opens with the data-file password.
    dl::CloseDataFile();
    EXPECT_NO_THROW(dl::OpenDataFileOrThrow());
}

// The file left behind is plain text and not a database, so the run can only succeed by removing
// it first. CompactDataFile is called directly because its result is checked as well.
TEST_F(CompactTest, CopyLeftByAnInterruptedCompactionIsClearedAndTheCompactionRuns)
{
    QFile left(dl::CompactTempPath());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("earlier attempt");
    left.close();
    const QStringList before = inboxRows();

    boxes->answer(dl::vbYes);
    EXPECT_TRUE(dl::CompactDataFile());
    EXPECT_EQ(boxes->texts().value(1), "데이터베이스 정리가 완료되었습니다.");
    ASSERT_TRUE(dl::MyDB && dl::MyDB->IsOpen());
    EXPECT_EQ(inboxRows(), before);
    EXPECT_FALSE(QFileInfo::exists(dl::CompactTempPath()));
    // Readable by its owner only, like the file it replaced.
    EXPECT_EQ(FileMode(dl::DataFilePath()), 0600);
}

// A folder with something in it stands where the temporary copy should go, and it can be neither
// overwritten nor removed as a file. The compaction has to fail there, report it, and leave both
// the folder and the data file as they were.
TEST_F(CompactTest, FailedCompactionKeepsTheDataFile)
{
    // Something in the copy's place that is not a file of this program.
    ASSERT_TRUE(QDir().mkpath(dl::CompactTempPath() + "/inside"));
    const QStringList before = inboxRows();
    // The bytes are read with the program's connection closed, the same state in which they are
    // compared at the end. The file is then opened again because the compaction expects a running
    // program.
    dl::CloseDataFile();
    QFile data(dl::DataFilePath());
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QByteArray bytes = data.readAll();
    data.close();
    ASSERT_TRUE(dl::OpenDataFile());

    boxes->answer(dl::vbYes);
    EXPECT_FALSE(dl::CompactDataFile());
    ASSERT_EQ(boxes->count(), 2);  // the question and the failure, no completion message
    EXPECT_TRUE(boxes->texts()[1].startsWith("75:"));
    EXPECT_EQ(boxes->last().icon(), dl::vbCritical);

    // Still the same data file, open again, with the views loaded again.
    ASSERT_TRUE(dl::MyDB && dl::MyDB->IsOpen());
    EXPECT_EQ(inboxRows(), before);
    EXPECT_EQ(views.loaded, dl::ViewLoadOrder());
    EXPECT_EQ(dl::frmMain::Instance()->FrontView(), "frmHome");
    EXPECT_TRUE(QFileInfo(dl::CompactTempPath()).isDir());
    dl::CloseDataFile();
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    // Equal rows could also come from a rewritten file; equal bytes show that the file was left
    // alone.
    EXPECT_EQ(data.readAll(), bytes);
}

} // namespace
