#pragma once

#include "TempProgramDir.h"

#include <gtest/gtest.h>

#include <QString>
#include <QVariantList>

class QWidget;

// A program folder with a fresh data file from the built template, the
// settings at their defaults, the clock fixed and modal windows that find no
// answer closed at once.
class MaintFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void exec(const QString& sql, const QVariantList& params = {});
    qint64 number(const QString& sql, const QVariantList& params = {});
    QString text(const QString& sql, const QVariantList& params = {});
    static void click(QWidget* control);

    TempProgramDir dir;
};
