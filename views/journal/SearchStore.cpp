#include "SearchStore.h"

#include "SharedState.h"
#include "db/Database.h"

#include <QSet>

#include <algorithm>
#include <functional>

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

namespace {

// One record of a kind as a hit shows it.
struct IndexedRecord {
    QString key;
    QString subject;
    QString date;
    bool isPrivate = false;
    qint32 project = 0;  // next actions: the linked project
};

// The searched fields of one kind, read once: the records in the list's
// order, and their fields' text as UTF-8 with the letters A to Z folded to
// lower case, each field followed by a zero byte. A field's text is what the
// engine's LIKE compares: it ends at the field's first zero character, and
// what follows that is never found. A text without a zero byte found in it
// therefore lies inside one field of one record; a text ending in one ends
// where its field ends.
struct KindIndex {
    bool read = false;
    std::vector<IndexedRecord> records;
    QByteArray text;
    std::vector<qsizetype> ends;  // where each record's text ends
};

struct SearchIndex {
    quint64 serial = 0;
    qint64 changes = -1;
    std::array<KindIndex, kSearchKinds> kinds;
    QSet<qint32> privateProjects;
    bool projectsRead = false;
};

SearchIndex& Index()
{
    static SearchIndex index;
    return index;
}

void FoldInto(QByteArray& out, QByteArrayView utf8)
{
    const qsizetype from = out.size();
    out.append(utf8);
    char* const data = out.data();
    for (qsizetype i = from; i < out.size(); ++i) {
        const char c = data[i];
        if (c >= 'A' && c <= 'Z')
            data[i] = static_cast<char>(c - 'A' + 'a');
    }
}

// The index up to date with the data file: everything read is dropped once
// the file has been written to (or another file opened).
SearchIndex& CurrentIndex()
{
    SearchIndex& index = Index();
    const db::Database& db = DB();
    if (index.serial != db.Serial() || index.changes != db.ChangeCount()) {
        index = SearchIndex();
        index.serial = db.Serial();
        index.changes = db.ChangeCount();
    }
    return index;
}

void ReadKind(SearchIndex& index, int i)
{
    KindIndex& kind = index.kinds[static_cast<std::size_t>(i)];
    if (kind.read)
        return;
    const SearchKind& k = SearchKinds()[static_cast<std::size_t>(i)];
    const bool actions = qstrcmp(k.code, "NA") == 0;
    db::Database& db = DB();
    if (actions && !index.projectsRead) {
        // An action of a private project is hidden with its project.
        auto rs = db.OpenRecordset(QStringLiteral("SELECT PrjNo FROM TProjectTable WHERE PrjPrivateChk = 1"));
        for (; !rs.Eof(); rs.MoveNext())
            index.privateProjects.insert(static_cast<qint32>(rs.Long(0)));
        index.projectsRead = true;
    }
    const QString date = k.dateField ? QString::fromLatin1(k.dateField) : QStringLiteral("NULL");
    const QString flag = k.privateField ? QString::fromLatin1(k.privateField) : QStringLiteral("NULL");
    const QString project = actions ? QStringLiteral("NaPrjLinkNo") : QStringLiteral("NULL");
    // A record whose null-tested field is Null is never a hit. Every table
    // is read from first to last and sorted afterwards ("+" keeps an index
    // on the order field out: walking it would fetch every record by its row
    // number, which costs more than the sort). Equal fields keep the
    // records' stored order.
    const QString sql = QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM %7 WHERE %8 IS NOT NULL "
                                       "ORDER BY +%9, rowid")
                            .arg(QString::fromLatin1(k.keyField), QString::fromLatin1(k.textField), date, flag,
                                 project, k.fields.join(QStringLiteral(", ")), QString::fromLatin1(k.table),
                                 QString::fromLatin1(k.nullField), QString::fromLatin1(k.orderField));
    const QString code = QString::fromLatin1(k.code);
    const bool journal = qstrcmp(k.code, "DJ") == 0;
    const QString journalSubject = QString::fromUtf8("일자 Journal");
    const int fieldCount = static_cast<int>(k.fields.size());
    // Filled aside: a read that fails part way leaves the kind unread.
    KindIndex read;
    db.ForEachRow(sql, {}, [&](const db::RowView& row) {
        IndexedRecord r;
        r.key = code + row.Text(0);
        r.subject = row.Text(1);
        if (journal)
            r.subject += journalSubject;
        r.date = row.Text(2);
        r.isPrivate = !row.IsNull(3) && row.Long(3) == 1;
        r.project = static_cast<qint32>(row.Long(4));
        for (int f = 0; f < fieldCount; ++f) {
            if (!row.IsNull(5 + f))
                FoldInto(read.text, row.LikeText(5 + f));
            read.text += '\0';
        }
        read.ends.push_back(read.text.size());
        read.records.push_back(std::move(r));
    });
    read.read = true;
    kind = std::move(read);
}

bool InScope(const SearchScope& scope, int i)
{
    return scope.all || scope.kinds[static_cast<std::size_t>(i)];
}

} // namespace

void PrepareSearchIndex(const SearchScope& scope)
{
    while (PrepareSearchIndexStep(scope)) {
    }
}

bool PrepareSearchIndexStep(const SearchScope& scope)
{
    SearchIndex& index = CurrentIndex();
    for (int i = 0; i < kSearchKinds; ++i)
        if (InScope(scope, i) && !index.kinds[static_cast<std::size_t>(i)].read) {
            ReadKind(index, i);
            return true;
        }
    return false;
}

void DropSearchIndex()
{
    Index() = SearchIndex();
}

std::vector<SearchHit> RunSearchQuery(const QString& text, const SearchScope& scope, bool privateHidden)
{
    SearchIndex& index = CurrentIndex();
    for (int i = 0; i < kSearchKinds; ++i)
        if (InScope(scope, i))
            ReadKind(index, i);
    // The engine's text ends at a zero character, the pattern's too: what
    // the text holds before its first zero character is found at the end of
    // a field ("%text" alone), which the zero byte closing each field marks.
    const qsizetype zero = text.indexOf(QChar(0));
    QByteArray needle;
    FoldInto(needle, (zero < 0 ? text : text.left(zero + 1)).toUtf8());
    if (needle.isEmpty())
        return {};
    const std::boyer_moore_horspool_searcher searcher(needle.cbegin(), needle.cend());
    // The records found, kind by kind; the hits are made once they are counted.
    std::vector<std::pair<int, const IndexedRecord*>> found;
    for (int i = 0; i < kSearchKinds; ++i) {
        if (!InScope(scope, i))
            continue;
        const KindIndex& kind = index.kinds[static_cast<std::size_t>(i)];
        const SearchKind& k = SearchKinds()[static_cast<std::size_t>(i)];
        const bool testPrivate = privateHidden && k.privateField;
        const bool withProject = privateHidden && qstrcmp(k.code, "NA") == 0;
        const char* const begin = kind.text.cbegin();
        const char* const end = kind.text.cend();
        const char* from = begin;
        while (from < end) {
            const char* at = std::search(from, end, searcher);
            if (at == end)
                break;
            // The record the text was found in; the search goes on after it.
            const auto last = std::upper_bound(kind.ends.cbegin(), kind.ends.cend(), at - begin);
            from = begin + *last;
            const IndexedRecord& rec = kind.records[static_cast<std::size_t>(last - kind.ends.cbegin())];
            if (testPrivate && rec.isPrivate)
                continue;
            if (withProject && rec.project != 0 && index.privateProjects.contains(rec.project))
                continue;
            found.emplace_back(i, &rec);
        }
    }
    std::vector<SearchHit> hits;
    hits.reserve(found.size());
    std::array<QString, kSearchKinds> types;
    for (int i = 0; i < kSearchKinds; ++i)
        types[static_cast<std::size_t>(i)] = QString::fromUtf8(SearchKinds()[static_cast<std::size_t>(i)].typeLabel);
    for (const auto& [kind, rec] : found)
        hits.push_back({rec->key, rec->subject, types[static_cast<std::size_t>(kind)], rec->date});
    return hits;
}

QString& LastSearchText()
{
    static QString text;
    return text;
}

} // namespace dl::journal
