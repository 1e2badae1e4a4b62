/*
 * Gives each maintenance test its own temporary program folder with an open data file and a fixed
 * clock. SetUp sets the program path first, because the data file's path is asked for afterwards,
 * then copies, opens and reads the file. The SQL helpers use the shared connection, so they need
 * the data file open.
 */
#include "MaintFixture.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "Clock.h"
#include "DamageCheck.h"
#include "DataFile.h"
#include "Preferences.h"
#include "SharedState.h"
#include "Startup.h"
#include "Windows.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

void MaintFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    dl::SetAppPath(dir.path());
    dl::SetUserStoreFile(dir.file("userstore.ini"));
    QDir().mkpath(dir.dataDir());
    ASSERT_TRUE(QFile::copy(QStringLiteral(DL_BIN_DIR) + "/tdlbas.emp", dl::DataFilePath()));
    // QFile::copy carries the template's permissions over, so a read-only template would give a
    // data file that cannot be written.
    QFile(dl::DataFilePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    dl::OpenDataFileOrThrow();
    dl::LoadPreferences();
    dl::LoadDBInfo();
    dl::SetClockForTests(QDateTime(QDate(2024, 5, 15), QTime(9, 30, 5)));
    dl::Windows::ClearModalAnswers();
    dl::Windows::ResetModalRecord();
    dl::Windows::SetModalGuard(true);
}

void MaintFixture::TearDown()
{
    dl::Windows::ClearModalAnswers();
    // Each test is a run of its own: what its user heard of damage ends with it.
    dl::StopDamageCheck();
    dl::CloseDataFile();
}

void MaintFixture::exec(const QString& sql, const QVariantList& params)
{
    dl::DB().Execute(sql, params);
}

qint64 MaintFixture::number(const QString& sql, const QVariantList& params)
{
    auto rs = dl::DB().OpenRecordset(sql, params);
    // No row gives -1, so it differs from a count of 0.
    return rs.Eof() ? -1 : rs.Field(0).toLongLong();
}

QString MaintFixture::text(const QString& sql, const QVariantList& params)
{
    auto rs = dl::DB().OpenRecordset(sql, params);
    return rs.Eof() ? QString() : rs.Field(0).toString();
}

void MaintFixture::click(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}
