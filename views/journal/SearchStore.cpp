#include "SearchStore.h"

#include "SharedState.h"
#include "db/Database.h"

namespace dl::journal {

const std::array<SearchKind, kSearchKinds>& SearchKinds()
{
    static const std::array<SearchKind, kSearchKinds> kinds = {{
        {"다음행동", "TNextActionTable", {"NaTitle", "NaMemo"}, "NaStartDueDate", "NaTitle", "NaPrivateChk", "NA",
         "NaNo", "NaTitle", "다음행동", "NaStartDueDate"},
        {"프로젝트", "TProjectTable", {"PrjTitle", "PrjMemo"}, "PrjStartDate", "PrjTitle", "PrjPrivateChk", "PR",
         "PrjNo", "PrjTitle", "프로젝트", "PrjStartDate"},
        {"주소록", "TContactTable",
         {"ContCompany", "ContName", "ContCellPhone", "ContTelOffice", "ContTelHome", "ContAddr", "ContMemo"},
         "ContName", "ContName", "ContPrivateChk", "CT", "ContNo", "ContLook", "연락처", nullptr},
        {"수집함", "TInboxTable", {"IbTitle", "IbMemo"}, "IbInputDate", "IbTitle", "IbPrivateChk", "IB", "IbNo",
         "IbTitle", "수집함", "IbInputDate"},
        {"달력(행사/정보)", "TCalInfoTable", {"CiTitle"}, "CiStartDate", "CiTitle", "CiPrivateChk", "CI", "CiNo",
         "CiTitle", "달력정보", "CiStartDate"},
        {"언젠가/어쩌면", "TSmTable", {"SmTitle", "SmMemo"}, "SmInputDate", "SmTitle", "SmPrivateChk", "SM", "SmNo",
         "SmTitle", "S/Maybe", "SmInputDate"},
        {"추후확인", "TFReviewTable", {"FrTitle", "FrMemo"}, "FrInputDate", "FrTitle", "FrPrivateChk", "FR", "FrNo",
         "FrTitle", "추후확인", "FrInputDate"},
        {"일일기록부", "TDayJournalTable", {"DjMemo"}, "DjDate", "DjMemo", nullptr, "DJ", "DjDate", "DjDate",
         "Journal", "DjDate"},
        {"메모장", "TNoteTable", {"NtTitle", "NtMemo"}, "NtTitle", "NtTitle", "NtPrivateChk", "MO", "NtNo", "NtTitle",
         "Memo", "NtDate"},
    }};
    return kinds;
}

SearchScope ParseSearchScope(const QString& stored)
{
    SearchScope s;
    s.all = stored.left(1) == QLatin1String("1");
    for (int i = 0; i < kSearchKinds; ++i)
        s.kinds[static_cast<std::size_t>(i)] = stored.mid(i + 1, 1) != QLatin1String("0");
    return s;
}

QString SearchScopeText(const SearchScope& scope)
{
    QString text = scope.all ? QStringLiteral("1") : QStringLiteral("0");
    for (bool ticked : scope.kinds)
        text += ticked ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

bool SearchTextAcceptable(const QString& text)
{
    return !text.trimmed().isEmpty() && text.size() >= 2;
}

QString ContainsPattern(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

std::vector<SearchHit> RunSearchQuery(const QString& text, const SearchScope& scope, bool privateHidden)
{
    std::vector<SearchHit> hits;
    db::Database& db = DB();
    const QString pattern = ContainsPattern(text);
    for (int i = 0; i < kSearchKinds; ++i) {
        if (!scope.all && !scope.kinds[static_cast<std::size_t>(i)])
            continue;
        const SearchKind& k = SearchKinds()[static_cast<std::size_t>(i)];
        QStringList match;
        for (const QString& f : k.fields)
            match << f + QStringLiteral(" LIKE ?1 ESCAPE '\\'");
        // Only what a hit shows (and the private flag when it counts):
        // key, text, date, flag, by position.
        const QString date = k.dateField ? QString::fromLatin1(k.dateField) : QStringLiteral("NULL");
        const bool testPrivate = privateHidden && k.privateField;
        const QString flag = testPrivate ? QString::fromLatin1(k.privateField) : QStringLiteral("NULL");
        // A record whose null-tested field is Null is no hit.
        QString where = QStringLiteral("(%1) AND %2 IS NOT NULL")
                            .arg(match.join(QStringLiteral(" OR ")), QString::fromLatin1(k.nullField));
        // An action of a private project is hidden with its project, as in
        // every list of actions.
        if (privateHidden && qstrcmp(k.code, "NA") == 0)
            where += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM TProjectTable p WHERE p.PrjNo = NaPrjLinkNo "
                                    "AND NaPrjLinkNo <> 0 AND p.PrjPrivateChk = 1)");
        // Every table is read from first to last and its hits sorted
        // afterwards ("+" keeps an index on the order field out): walking
        // such an index would fetch every record by its row number, which
        // costs more than the sort. Equal fields keep the records' stored
        // order.
        auto rs = db.OpenRecordset(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 ORDER BY +%7, rowid")
                                       .arg(QString::fromLatin1(k.keyField), QString::fromLatin1(k.textField), date,
                                            flag, QString::fromLatin1(k.table), where,
                                            QString::fromLatin1(k.orderField)),
                                   {pattern});
        const QString code = QString::fromLatin1(k.code);
        const QString type = QString::fromUtf8(k.typeLabel);
        const bool journal = qstrcmp(k.code, "DJ") == 0;
        hits.reserve(hits.size() + static_cast<std::size_t>(rs.RecordCount()));
        for (; !rs.Eof(); rs.MoveNext()) {
            if (testPrivate && !rs.Field(3).isNull() && rs.Field(3).toLongLong() == 1)
                continue;
            SearchHit hit;
            hit.key = code + rs.Field(0).toString();
            hit.subject = rs.Field(1).toString();
            if (journal)
                hit.subject += QString::fromUtf8("일자 Journal");
            hit.type = type;
            hit.date = rs.Field(2).toString();
            hits.push_back(std::move(hit));
        }
    }
    return hits;
}

QString& LastSearchText()
{
    static QString text;
    return text;
}

} // namespace dl::journal
