/*
 * Checks password digests, first in memory and then as stored in the data file's information row.
 * In the file a clear password still works, and CheckDBPass replaces it by a digest on the first
 * match.
 */
#include "StoreFixture.h"

#include "Password.h"
#include "SharedState.h"

using namespace dl;

TEST(PasswordDigest, IsSaltedAndChecksTheTrimmedEntry)
{
    const QString a = MakePasswordDigest("  비밀 ");
    const QString b = MakePasswordDigest("비밀");
    EXPECT_TRUE(IsPasswordDigest(a));
    EXPECT_NE(a, b);  // salted
    EXPECT_FALSE(a.contains("비밀"));
    EXPECT_TRUE(CheckPassword("비밀", a));
    EXPECT_TRUE(CheckPassword(" 비밀  ", b));
    // Spaces are trimmed at the ends only; one inside the password counts.
    EXPECT_FALSE(CheckPassword("비 밀", a));
    EXPECT_FALSE(CheckPassword("", a));
}

TEST(PasswordDigest, LegacyClearValueIsComparedUnchanged)
{
    EXPECT_FALSE(IsPasswordDigest("abc"));
    // The entry is trimmed here too, then compared exactly, including case.
    EXPECT_TRUE(CheckPassword(" abc ", "abc"));
    EXPECT_FALSE(CheckPassword("ABC", "abc"));
    EXPECT_TRUE(CheckPassword("", ""));
}

class DBPassTest : public StoreFixture {};

TEST_F(DBPassTest, FirstMatchReplacesAClearPasswordByItsDigest)
{
    // Written by SQL, because SetDBPass would store a digest.
    DB().Execute("UPDATE DBInfoTable SET DBPass = 'old1234' WHERE DBNo = 1");
    EXPECT_FALSE(CheckDBPass(DB(), "wrong"));
    EXPECT_EQ(ReadDBPass(DB()), "old1234");  // a wrong entry changes nothing
    EXPECT_TRUE(CheckDBPass(DB(), " old1234 "));
    const QString stored = ReadDBPass(DB());
    EXPECT_TRUE(IsPasswordDigest(stored));
    EXPECT_GT(stored.size(), 20);  // the field holds more than the old 20 characters
    EXPECT_TRUE(CheckDBPass(DB(), "old1234"));
    // Digests are salted, so making a new one from the same password would change this text.
    EXPECT_EQ(ReadDBPass(DB()), stored);  // a digest is not replaced again
}

TEST_F(DBPassTest, SettingANewPasswordStoresItsDigest)
{
    SetDBPass(DB(), "새암호");
    EXPECT_TRUE(IsPasswordDigest(ReadDBPass(DB())));
    EXPECT_TRUE(CheckDBPass(DB(), "새암호"));
    EXPECT_FALSE(CheckDBPass(DB(), "old"));
}
