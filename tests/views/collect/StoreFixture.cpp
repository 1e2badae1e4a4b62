/*
 * Gives each test a temporary program folder: paths are redirected there first, then the template
 * is copied in and opened.
 */
#include "StoreFixture.h"

#include "AppPath.h"
#include "AppSettings.h"
#include "DataFile.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>

QString StoreFixture::templatePath(const char* name)
{
    return QStringLiteral(DL_BIN_DIR) + "/" + name;
}

void StoreFixture::copyTemplate()
{
    QDir().mkpath(dir.dataDir());
    // QFile::copy neither creates folders nor overwrites an existing file.
    ASSERT_TRUE(QFile::copy(templatePath(), dl::DataFilePath()));
}

void StoreFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    dl::SetAppPath(dir.path());
    dl::SetUserStoreFile(dir.file("userstore.ini"));
    copyTemplate();
    dl::OpenDataFileOrThrow();
}

void StoreFixture::TearDown()
{
    dl::CloseDataFile();
}
