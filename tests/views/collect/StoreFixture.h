#pragma once

#include "TempProgramDir.h"

#include <gtest/gtest.h>

#include <QString>

// A program folder with a data file copied from the built template, opened
// as the program opens it.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the template into data/DLData.gmd (without opening it).
    void copyTemplate();
    static QString templatePath(const char* name = "tdlbas.emp");

    TempProgramDir dir;
};
