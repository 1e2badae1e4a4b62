/*
 * Builds data files in older table layouts and works out the rows an upgrade of them must give.
 * SampleRows holds rows under the current table and field names. WriteDataFile walks
 * dl::SchemaTables(), turns each name into that of the asked layout, leaves out what the layout or
 * the caller drops, and inserts the rows. ExpectedRows starts from the same rows and applies the
 * upgrade's changes by its own rules. Both rely on HasField for the fields a layout has, so a
 * change there moves the written file and the expectation together.
 */
#include "OlderFiles.h"

#include "Schema.h"
#include "db/Database.h"

namespace upgradetest {
namespace {

// Makes an SQL identifier. Inner quotes are doubled before the outer pair goes on, so a"b becomes
// "a""b"; the other order would double the outer pair too.
QString quoteIdent(const QString& name)
{
    QString q = name;
    q.replace('"', "\"\"");
    return '"' + q + '"';
}

bool older1x(Layout layout)
{
    return layout == Layout::V10 || layout == Layout::V11;
}

// The default a field takes in the template ("... DEFAULT x"), else Null.
QVariant templateDefault(const dl::FieldDef& f)
{
    const QString type = QString::fromLatin1(f.type);
    const int at = type.indexOf(QLatin1String("DEFAULT "));
    if (at < 0)
        return QVariant();
    // Reads everything after the 8 characters of "DEFAULT " as a whole number, so "INTEGER DEFAULT
    // 1" gives 1. Text that is no number gives 0, so this fits only numeric defaults that stand
    // last in the type.
    return QVariant(type.mid(at + 8).trimmed().toLongLong());
}

// A key given with Null is in the row with an invalid value, which differs from a key left out:
// WriteDataFile binds the first as Null and leaves the second out of the INSERT.
Row row(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    Row r;
    for (const auto& [k, v] : values)
        r.insert(QString::fromLatin1(k), v);
    return r;
}

const QVariant Null;

} // namespace

// Cuts one leading letter for 1.0 and 1.1, so "TNoteTable" becomes "NoteTable". DBInfoTable has no
// "T" to lose and returns first; cutting it would give "BInfoTable".
QString TableName(const QString& current, Layout layout)
{
    if (current == QLatin1String("DBInfoTable"))
        return current;
    return older1x(layout) ? current.mid(1) : current;
}

// Expects the table's current name. With "ContactTable" the test would not match and the two flags
// would count as present.
bool HasField(const QString& table, const QString& field, Layout layout)
{
    if (older1x(layout) && table == QLatin1String("TContactTable") &&
        (field == QLatin1String("ContSday1t") || field == QLatin1String("ContSday2t")))
        return false;
    return true;
}

void WriteDataFile(const QString& path, const OlderFileLayout& older, const TableRows& rows)
{
    auto file = dl::db::Database::Create(path, older.password);
    dl::db::Transaction tx(*file);
    for (const auto& t : dl::SchemaTables()) {
        const QString current = QString::fromLatin1(t.name);
        const bool info = current == QLatin1String("DBInfoTable");
        if (older.dropTables.contains(current))
            continue;
        // 1.0 has no DBInfoTable whatever infoTable says. When the table is left out, an info row
        // that was set is not written either.
        if (info && (older.layout == Layout::V10 || !older.infoTable))
            continue;
        // From here name goes into the SQL, while current stays the key for dropFields,
        // extraFields and rows, which are filed under current names.
        const QString name = TableName(current, older.layout);
        QStringList cols;
        QStringList fields;
        for (const auto& f : t.fields) {
            const QString field = QString::fromLatin1(f.name);
            if (!HasField(current, field, older.layout) || older.dropFields.value(current).contains(field))
                continue;
            fields << field;
            cols << quoteIdent(field) + ' ' + QString::fromLatin1(f.type);
        }
        for (const QString& extra : older.extraFields.value(current)) {
            fields << extra;
            cols << quoteIdent(extra) + " TEXT";
        }
        file->Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(name), cols.join(',')));
        // The unique index refuses a second row with the same key, so sample rows need distinct
        // key values. In 1.1 the note table's index is called "PrimaryKey_NoteTable".
        file->Execute(QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                          .arg(quoteIdent("PrimaryKey_" + name), quoteIdent(name), quoteIdent(QString::fromLatin1(t.key))));

        std::vector<Row> tableRows;
        // A set info row wins over rows filed under "DBInfoTable". A table with neither is still
        // created and stays empty.
        if (info && older.info) {
            const InfoRow& i = *older.info;
            tableRows.push_back(row({{"DBNo", i.DBNo}, {"DBVer", i.DBVer}, {"DBPassChk", i.DBPassChk},
                                     {"DBPass", i.DBPass}, {"FTPAdd", i.FTPAdd}, {"FTPID", i.FTPID},
                                     {"FTPPass", i.FTPPass}, {"JnalPassChk", i.JnalPassChk},
                                     {"PrivateChk", i.PrivateChk}}));
        } else if (const auto it = rows.find(current); it != rows.end()) {
            tableRows = it->second;
        }
        for (const Row& r : tableRows) {
            QStringList names;
            QStringList marks;
            QVariantList values;
            // Goes by the table's columns, not the row's keys, so a value for a column this layout
            // lacks, such as ContSday1t in 1.1, is passed over. A column the row does not name is
            // left to its own default.
            for (const QString& field : fields) {
                if (!r.contains(field))
                    continue;
                names << quoteIdent(field);
                // Numbered before the value is added, so size() + 1 is the place that value will
                // take: the first mark is ?1 while values is still empty.
                marks << QStringLiteral("?%1").arg(values.size() + 1);
                values << r.value(field);
            }
            file->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(quoteIdent(name), names.join(','), marks.join(',')),
                          values);
        }
    }
    tx.Commit();
    file->Close();
}

TableRows SampleRows()
{
    TableRows t;
    // Category 40 is a lookup row of kind "IB", which the upgrade removes, so ExpectedRows moves
    // it to 21. The keys jump from 1 to 3, which would show a copy that renumbers rows.
    t["TCalInfoTable"] = {
        row({{"CiNo", 1}, {"CiTitle", "치과"}, {"CiMemo", "스케일링"}, {"CiCat", 40}, {"CiStartDate", "2004-05-06"},
             {"CiTimedChk", 1}, {"CiStartTime", "09:30"}, {"CiEndTime", "10:00"}, {"CiPrivateChk", 0}}),
        row({{"CiNo", 3}, {"CiTitle", "회의"}, {"CiMemo", "O'Neil 건"}, {"CiCat", 1}, {"CiStartDate", "2004-05-07"},
             {"CiTimedChk", 0}, {"CiStartTime", ""}, {"CiEndTime", ""}, {"CiPrivateChk", 1}}),
    };
    t["TContactRActionTable"] = {
        row({{"CraNo", 1}, {"CraContNo", 1}, {"CraNaNo", 2}}),
        row({{"CraNo", 2}, {"CraContNo", 2}, {"CraNaNo", 1}}),
    };
    t["TContactRPrjTable"] = {row({{"CrpNo", 1}, {"CrpContNo", 1}, {"CrpPrjNo", 1}})};
    const auto contact = [](int no, const char* name, QVariant title2, QVariant sday1, QVariant sday2, int shown) {
        return row({{"ContNo", no}, {"ContName", name}, {"ContCompany", "다온상사"}, {"ContLook", name},
                    {"ContCat", 20}, {"ContTelOffice", "02-123-4567"}, {"ContTelHome", ""},
                    {"ContCellPhone", "010-1234-5678"}, {"ContFax", ""}, {"ContEmail", "kim@example.com"},
                    {"ContAddr", "서울\n종로구"}, {"ContMemo", "메모"}, {"ContPrivateChk", 0},
                    {"ContSday1Title", "생일"}, {"ContSday2Title", title2}, {"ContSday1", sday1},
                    {"ContSday2", sday2}, {"ContSday1m", 1}, {"ContSday2m", 0}, {"ContSday1t", shown},
                    {"ContSday2t", shown}});
    };
    // Under the 1.x rules contact 1 gets the default anniversary name and loses its second date.
    // Contact 2 keeps both, and its Null first date turns into empty text. Contact 3 gets the name
    // and loses 1999-02-30, a day that does not exist.
    t["TContactTable"] = {
        contact(1, "김철수", Null, "1970-03-15", "결혼한 날", 1),
        contact(2, "이영희", "결혼기념일", Null, "2001-10-20", 0),
        contact(3, "박민수", "", "", "1999-02-30", 1),
    };
    t["TDayJournalTable"] = {
        row({{"DjDate", "2004-05-06"}, {"DjMemo", "일기\n둘째 줄"}}),
        row({{"DjDate", "2004-05-07"}, {"DjMemo", "맑음"}}),
    };
    t["TFReviewTable"] = {
        row({{"FrNo", 1}, {"FrTitle", "책 목록"}, {"FrMemo", ""}, {"FrCat", 42}, {"FrInputDate", "2004-04-01"},
             {"FrReviewDate", "2004-06-01"}, {"FrPrivateChk", 0}}),
    };
    t["TInboxTable"] = {
        row({{"IbNo", 1}, {"IbTitle", "우편물"}, {"IbMemo", "확인"}, {"IbCat", 40}, {"IbInputDate", "2004-05-01"},
             {"IbPrivateChk", 0}}),
        row({{"IbNo", 2}, {"IbTitle", "영수증"}, {"IbMemo", Null}, {"IbCat", 41}, {"IbInputDate", "2004-05-02"},
             {"IbPrivateChk", 1}}),
    };
    // Rows 40 to 43 have the kinds that go, which takes the table from 19 rows to 15. Row 21 is
    // where the moved categories point. Row 45 must come through unchanged, as it merely begins
    // like the translated name "Business".
    t["TLookUpTable"] = {
        row({{"LkNo", 1}, {"LkCatID", "NA"}, {"LkCatName", "Business"}}),
        row({{"LkNo", 2}, {"LkCatID", "NA"}, {"LkCatName", "Personal"}}),
        row({{"LkNo", 3}, {"LkCatID", "AP"}, {"LkCatName", "@Office"}}),
        row({{"LkNo", 4}, {"LkCatID", "AP"}, {"LkCatName", "@Errands"}}),
        row({{"LkNo", 5}, {"LkCatID", "AP"}, {"LkCatName", "@Home"}}),
        row({{"LkNo", 6}, {"LkCatID", "AP"}, {"LkCatName", "@Computer"}}),
        row({{"LkNo", 9}, {"LkCatID", "AP"}, {"LkCatName", "@Calls"}}),
        row({{"LkNo", 17}, {"LkCatID", "AP"}, {"LkCatName", "@Anywhere"}}),
        row({{"LkNo", 19}, {"LkCatID", "SD"}, {"LkCatName", "Unfiled"}}),
        row({{"LkNo", 20}, {"LkCatID", "CT"}, {"LkCatName", "Unfiled"}}),
        row({{"LkNo", 21}, {"LkCatID", "NA"}, {"LkCatName", "Unfiled"}}),
        row({{"LkNo", 26}, {"LkCatID", "MO"}, {"LkCatName", "Unfiled"}}),
        row({{"LkNo", 30}, {"LkCatID", "AP"}, {"LkCatName", "@Waiting For"}}),
        row({{"LkNo", 40}, {"LkCatID", "IB"}, {"LkCatName", "Business"}}),
        row({{"LkNo", 41}, {"LkCatID", "IB"}, {"LkCatName", "Unfiled"}}),
        row({{"LkNo", 42}, {"LkCatID", "RV"}, {"LkCatName", "Unfiled"}}),
        row({{"LkNo", 43}, {"LkCatID", "SM"}, {"LkCatName", "Someday"}}),
        row({{"LkNo", 44}, {"LkCatID", "NA"}, {"LkCatName", "가족"}}),
        row({{"LkNo", 45}, {"LkCatID", "CT"}, {"LkCatName", "Business Partner"}}),
    };
    t["TNextActionTable"] = {
        row({{"NaNo", 1}, {"NaTitle", "보고서 쓰기"}, {"NaMemo", "초안"}, {"NaPrjLinkNo", 1}, {"NaContLinkNo", 2},
             {"NaCat", 1}, {"NaPlace", 3}, {"NaCompleteChk", 0}, {"NaDatedChk", 1},
             {"NaStartDueDate", "2004-05-10"}, {"NaTimedChk", 1}, {"NaStartTime", "14:00"},
             {"NaEndTime", "15:30"}, {"NaPrivateChk", 0}, {"NaOrder", 1}}),
        row({{"NaNo", 2}, {"NaTitle", "전화하기"}, {"NaMemo", Null}, {"NaPrjLinkNo", 0}, {"NaContLinkNo", 1},
             {"NaCat", 21}, {"NaPlace", 9}, {"NaCompleteChk", 1}, {"NaDatedChk", 0}, {"NaStartDueDate", ""},
             {"NaTimedChk", 0}, {"NaStartTime", ""}, {"NaEndTime", ""}, {"NaPrivateChk", 1}, {"NaOrder", 2}}),
    };
    t["TNoteTable"] = {
        row({{"NtNo", 1}, {"NtTitle", "비밀번호 힌트"}, {"NtMemo", "'따옴표'"}, {"NtCat", 26}, {"NtDate", "2004-03-03"},
             {"NtPrivateChk", 1}}),
    };
    t["TProjectTable"] = {
        row({{"PrjNo", 1}, {"PrjTitle", "이사"}, {"PrjStatus", "진행중"}, {"PrjProgress", 0}, {"PrjMemo", "짐 싸기"},
             {"PrjCat", 2}, {"PrjStartDate", "2004-05-01"}, {"PrjEndDate", "2004-06-30"}, {"PrjColor", 3},
             {"PrjPrivateChk", 0}, {"PrjOrder", 1}}),
        row({{"PrjNo", 2}, {"PrjTitle", "Q2 보고"}, {"PrjStatus", "완료"}, {"PrjProgress", 0}, {"PrjMemo", ""},
             {"PrjCat", 1}, {"PrjStartDate", ""}, {"PrjEndDate", ""}, {"PrjColor", 255}, {"PrjPrivateChk", 1},
             {"PrjOrder", 2}}),
    };
    t["TSmTable"] = {
        row({{"SmNo", 1}, {"SmTitle", "기타 배우기"}, {"SmMemo", ""}, {"SmCat", 43}, {"SmInputDate", "2004-01-01"},
             {"SmPrivateChk", 0}}),
    };
    t["TSpecialDayTable"] = {
        row({{"SdayNo", 1}, {"SdayTitle", "설날"}, {"SdayDate", "01-01"}, {"SdayMType", 1}, {"SdayHType", 1},
             {"SdayCat", 19}}),
        row({{"SdayNo", 2}, {"SdayTitle", "어머니 생신"}, {"SdayDate", "08-14"}, {"SdayMType", 1}, {"SdayHType", 0},
             {"SdayCat", 19}}),
    };
    return t;
}

TableRows ExpectedRows(const TableRows& sample, Layout from)
{
    TableRows out;
    for (const auto& t : dl::SchemaTables()) {
        const QString table = QString::fromLatin1(t.name);
        if (table == QLatin1String("DBInfoTable"))
            continue;
        std::vector<Row> rows;
        const auto it = sample.find(table);
        // Both arms of the choice yield a temporary vector that the loop keeps alive, so a table
        // the sample lacks simply gives no rows.
        for (const Row& in : it == sample.end() ? std::vector<Row>{} : it->second) {
            Row r;
            for (const auto& f : t.fields) {
                const QString field = QString::fromLatin1(f.name);
                // A field the older file had no column for takes the template's default, whatever
                // the sample says: contact 2 has flags of 0, yet the default is expected after 1.0
                // or 1.1.
                r.insert(field, HasField(table, field, from) ? in.value(field) : templateDefault(f));
            }
            rows.push_back(r);
        }
        // Set even without rows, because expectRows reads the map with at(), which throws on a
        // missing key.
        out[table] = rows;
    }

    // Every older version: categories of these four tables become "범주없음" (21).
    const std::pair<const char*, const char*> cats[] = {
        {"TCalInfoTable", "CiCat"}, {"TInboxTable", "IbCat"}, {"TFReviewTable", "FrCat"}, {"TSmTable", "SmCat"}};
    for (const auto& [table, field] : cats)
        for (Row& r : out[table])
            r[field] = 21;

    // Lookup kinds of the older layouts go; English names become Korean.
    const std::pair<const char*, const char*> names[] = {
        {"Unfiled", "범주없음"}, {"Business", "업무"},     {"Personal", "개인"},     {"@Anywhere", "@어디서나"},
        {"@Calls", "@전화"},     {"@Waiting For", "@대기"}, {"@Office", "@사무실"}, {"@Errands", "@외부"},
        {"@Home", "@집"},        {"@Computer", "@컴퓨터"}};
    std::vector<Row> lookups;
    for (Row r : out["TLookUpTable"]) {
        const QString kind = r.value("LkCatID").toString();
        if (kind == "IB" || kind == "SM" || kind == "RV")
            continue;
        // The whole name is compared, and a Korean result matches no English name further on, so a
        // row is translated at most once.
        for (const auto& [english, korean] : names)
            if (r.value("LkCatName").toString() == QString::fromUtf8(english))
                r["LkCatName"] = QString::fromUtf8(korean);
        lookups.push_back(r);
    }
    out["TLookUpTable"] = lookups;

    // Rows from 2.0 skip this block: their colours, Null anniversary names and texts that are no
    // dates are expected as they were.
    if (older1x(from)) {
        for (Row& r : out["TProjectTable"])
            r["PrjColor"] = -1;
        for (Row& r : out["TContactTable"]) {
            if (r.value("ContSday2Title").toString().isEmpty())
                r["ContSday2Title"] = QStringLiteral("기념일이름");
            for (const char* f : {"ContSday1", "ContSday2"}) {
                const QString v = r.value(f).toString();
                // The sample's dates: ISO dates are dates, the rest is not.
                const bool date = v == "1970-03-15" || v == "2001-10-20";
                // A Null date becomes empty text too, and show() in the tests tells the two apart.
                // A new valid date in SampleRows has to join the comparison above, or it would be
                // expected to vanish.
                if (!date)
                    r[f] = QString("");
            }
        }
    }
    return out;
}

InfoRow SampleInfo(Layout layout)
{
    InfoRow i;
    if (layout == Layout::V11) {
        // The blanks around the version and the password test the trimming: "  o'pen sesame " is
        // expected back as "o'pen sesame".
        i.DBVer = QStringLiteral("  1.1 ");
        i.DBPassChk = 1;
        i.DBPass = QStringLiteral("  o'pen sesame ");
        i.FTPAdd = QStringLiteral("ftp://o'neil.example");
        i.FTPID = QStringLiteral("kim");
        i.FTPPass = QStringLiteral("x'y");
        i.JnalPassChk = 2;
        i.PrivateChk = 3;
    } else {
        // Every carried field Null but the version.
        i.DBVer = QStringLiteral("2.0");
    }
    return i;
}

} // namespace upgradetest
