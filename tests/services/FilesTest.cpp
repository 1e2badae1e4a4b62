/*
 * Checks the functions that look at paths: whether one is a readable file, a folder or absolute,
 * adding a closing separator, and counting files by ending. The file tests share a fixture that
 * builds a small tree in a temporary folder before each test, and path() turns short names into
 * full ones inside it. The counting tests also set up a message box script, so that a report to
 * the user is caught and can be compared.
 */
#include "SystemServices.h"

#include "MsgBox.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A folder with a handful of files and folders, made fresh for each test.
class FilesFixture : public ::testing::Test {
protected:
    // The names probe the ending "gbk": in upper case, without a dot, alone, in the middle of a
    // name, and on a folder. Six files lie at the top and three below it, and the expected counts
    // rest on these numbers.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const char* name : {"DL20240101090000.gbk", "DL20240102090000.GBK", "oldgbk", "gbk", "notes.txt",
                                 "a.gbk.bak", "sub/inner.gbk", "sub/deeper/deep.gbk", "x.gbk/readme.txt"})
            write(name);
    }

    void write(const QString& relative)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    QString path(const QString& relative = QString()) const
    {
        return relative.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + relative;
    }

    QTemporaryDir dir_;
};

using FileExistsTest = FilesFixture;

TEST_F(FileExistsTest, OnlyReadableFiles)
{
    EXPECT_TRUE(dl::FileExists(path("notes.txt")));
    EXPECT_FALSE(dl::FileExists(path("sub")));
    EXPECT_FALSE(dl::FileExists(path("missing.gmd")));
    EXPECT_FALSE(dl::FileExists(QString()));

    // With write permission alone the file still exists, but it no longer passes, because the
    // function asks for a file that can be read.
    QFile::setPermissions(path("notes.txt"), QFileDevice::WriteOwner);
    if (geteuid() != 0) { // root reads everything
        EXPECT_FALSE(dl::FileExists(path("notes.txt")));
    }
}

using PathExistsTest = FilesFixture;

// Kind 0 asks for a file, 1 for a folder and 2 for an absolute path, where "missing/deeper" passes
// because only its form matters. Kinds 3 and -1 give false even for things that exist.
TEST_F(PathExistsTest, ByKind)
{
    struct Case {
        QString path;
        int kind;
        bool expected;
    };
    const Case cases[] = {
        {path("notes.txt"), 0, true},     {path("sub"), 0, false},        {path("missing"), 0, false},
        {path("sub"), 1, true},           {path("sub/"), 1, true},        {path("notes.txt"), 1, false},
        {path("missing"), 1, false},      {QStringLiteral("/"), 2, true}, {path("missing/deeper"), 2, true},
        {QStringLiteral("relative"), 2, false}, {path("notes.txt"), 3, false}, {path("sub"), 3, false},
        {path("sub"), -1, false},         {QString(), 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dl::PathExists(c.path, c.kind), c.expected) << c.path.toStdString() << " kind " << c.kind;
}

TEST(AddBackslash, AddsTheSeparatorOnce)
{
    // Empty text stays empty; a separator added here would turn "no folder" into the root folder.
    EXPECT_EQ(dl::AddBackslash(QString()), QString());
    EXPECT_EQ(dl::AddBackslash(QStringLiteral("/home/user/data")), QStringLiteral("/home/user/data/"));
    EXPECT_EQ(dl::AddBackslash(QStringLiteral("/home/user/data/")), QStringLiteral("/home/user/data/"));
    EXPECT_EQ(dl::AddBackslash(QStringLiteral("/")), QStringLiteral("/"));
}

using GetFileCntTest = FilesFixture;

TEST_F(GetFileCntTest, CountsAndListsByEnding)
{
    struct Case {
        const char* what;
        QString folder;
        QString ending;
        bool subfolders;
        long count;
        QSet<QString> listed;
    };
    const QSet<QString> topBackups{"DL20240101090000.gbk", "DL20240102090000.GBK", "oldgbk", "gbk"};
    // Names match as if lowered first, while the ending is taken as given: "gbk" finds the name
    // ending in "GBK", but "GBK" finds nothing. Subfolders add inner.gbk and deep.gbk, 4 + 2 = 6;
    // the folder x.gbk itself is not counted.
    const Case cases[] = {
        {"backups of the folder", path(), "gbk", false, 4, topBackups},
        {"folder given with a separator", path() + "/", "gbk", false, 4, topBackups},
        {"with subfolders", path(), "gbk", true, 6, topBackups + QSet<QString>{"inner.gbk", "deep.gbk"}},
        {"ending compared as given", path(), "GBK", false, 0, {}},
        {"every file, none listed", path(), "*", false, 6, {}},
        {"every file of every folder", path(), "*", true, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dl::MsgBoxScript boxes;
        QStringList listed;
        const long count = dl::Get_File_Cnt(c.folder, c.ending, c.subfolders,
                                            [&](const QString& name) { listed << name; });
        EXPECT_EQ(count, c.count);
        // The sizes are compared as well, since the set alone would hide a name listed twice.
        EXPECT_EQ(listed.size(), c.listed.size());
        EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), c.listed);
        EXPECT_EQ(boxes.count(), 0);
    }
}

TEST_F(GetFileCntTest, MissingFolderIsReportedAndCountsNothing)
{
    dl::MsgBoxScript boxes;
    QStringList listed;
    EXPECT_EQ(dl::Get_File_Cnt(path("missing"), "gbk", false, [&](const QString& n) { listed << n; }), 0);
    EXPECT_TRUE(listed.isEmpty());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("76\n\n경로를 찾을 수 없습니다.(Get_File_Cnt)     "));
    EXPECT_EQ(boxes.last().style, dl::vbExclamation | dl::vbOKOnly);
    EXPECT_EQ(boxes.last().title, QStringLiteral("에러안내"));
}

TEST_F(GetFileCntTest, WorksWithoutAList)
{
    dl::MsgBoxScript boxes;
    EXPECT_EQ(dl::Get_File_Cnt(path(), "gbk", false), 4);
}

} // namespace
