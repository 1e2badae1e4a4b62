/*
 * Prepares a contacts data file for a test and fills it on request. Contacts go in through
 * SaveContact and so get its numbering and category lookup, while categories, actions and projects
 * are written by plain INSERT under the largest number plus one.
 */
#include "ContactsFixture.h"

#include "SharedState.h"

void ContactsFixture::SetUp()
{
    StoreFixture::SetUp();
    // These globals outlive a test, so they are set again for each one, whatever ran before.
    dl::PrivateView = 1;
    dl::CurView = dl::kViewHome;
    dl::PopMode = 0;
    dl::CmbSetFlag = 0;
    // Needs the database, so the base SetUp has to run first.
    friends = addCategory(QStringLiteral("친구"));
    work = addCategory(QStringLiteral("거래처"));
}

void ContactsFixture::TearDown()
{
    StoreFixture::TearDown();
}

qint32 ContactsFixture::addCategory(const QString& name)
{
    const qint32 no = static_cast<qint32>(count(QStringLiteral("SELECT MAX(LkNo) FROM TLookUpTable")) + 1);
    dl::DB().Execute(QStringLiteral("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (?1, 'CT', ?2)"),
                     {no, name});
    return no;
}

qint32 ContactsFixture::addContact(const QString& name, const QString& company, const QString& look, qint32 cat,
                                   int priv, const QString& memo, const QString& email)
{
    dl::contacts::ContactRecord c;
    c.ContName = name;
    c.ContCompany = company;
    c.ContLook = look;
    c.ContPrivateChk = priv;
    c.ContMemo = memo;
    c.ContEmail = email;
    QString catName = dl::contacts::kNoCat;
    // 20 stands for no category. SaveContact takes a category by name, so another number is first
    // turned into its name.
    if (cat != 20) {
        const auto rs = dl::DB().OpenRecordset(QStringLiteral("SELECT LkCatName FROM TLookUpTable WHERE LkNo = ?1"), {cat});
        catName = rs.Text("LkCatName");
    }
    return dl::contacts::SaveContact(c, catName);
}

qint32 ContactsFixture::addAction(const QString& title, qint32 cont, const QString& date, int done, qint32 prj,
                                  int priv, qint32 place, int timed, const QString& time)
{
    const qint32 no = static_cast<qint32>(count(QStringLiteral("SELECT IFNULL(MAX(NaNo),0) FROM TNextActionTable")) + 1);
    // The number ?1 is also used as NaOrder. An empty date is stored as NULL together with
    // NaDatedChk 0, so the two columns agree.
    dl::DB().Execute(QStringLiteral("INSERT INTO TNextActionTable (NaNo, NaTitle, NaContLinkNo, NaStartDueDate, "
                                    "NaCompleteChk, NaPrjLinkNo, NaPrivateChk, NaPlace, NaTimedChk, NaStartTime, NaCat, "
                                    "NaDatedChk, NaOrder) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 21, ?11, ?1)"),
                     {no, title, cont, date.isEmpty() ? QVariant() : QVariant(date), done, prj, priv, place, timed, time,
                      date.isEmpty() ? 0 : 1});
    return no;
}

qint32 ContactsFixture::addProject(const QString& title, const QString& status, int priv)
{
    const qint32 no = static_cast<qint32>(count(QStringLiteral("SELECT IFNULL(MAX(PrjNo),0) FROM TProjectTable")) + 1);
    dl::DB().Execute(QStringLiteral("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjCat, PrjPrivateChk) "
                                    "VALUES (?1, ?2, ?3, 21, ?4)"),
                     {no, title, status, priv});
    return no;
}

// Returns the first field of the first row as a number, so it serves for MAX or a single column as
// well as COUNT. No row gives 0.
long ContactsFixture::count(const QString& sql)
{
    const auto rs = dl::DB().OpenRecordset(sql);
    return rs.Eof() ? 0 : static_cast<long>(rs.Field(0).toLongLong());
}
