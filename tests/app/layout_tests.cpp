// Every window and view as the user meets it: no two controls overlap, none
// reaches outside its window or frame, every list column holds its caption
// and the short dates it shows, every tab can be seen, and every window
// with its frame fits an 800x600 screen.

#include "WindowTour.h"

#include "Clock.h"
#include "LayoutCheck.h"
#include "RegisterModules.h"
#include "SharedState.h"
#include "Startup.h"
#include "UpdateLists.h"
#include "ViewRegistry.h"
#include "Windows.h"
#include "frmMain.h"

#include <QDateEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <string_view>
#include <vector>

namespace {

// A data file with a row in every list, dated so the date columns show
// their widest short dates.
class LayoutFixture : public WindowTour {
protected:
    void SetUp() override
    {
        WindowTour::SetUp();
        copyTemplate();
        dl::RegisterAllModules();
        dl::SetClockForTests(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        execOnDataFile("INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjProgress, PrjCat, PrjStartDate, "
                       "PrjEndDate, PrjColor, PrjPrivateChk, PrjOrder) VALUES (1, '이사 준비와 짐 정리', '진행중', 40, "
                       "21, '2026-12-08', '2026-12-28', -1, 0, 1)");
        execOnDataFile("INSERT INTO TNextActionTable (NaNo, NaTitle, NaPrjLinkNo, NaCat, NaPlace, NaCompleteChk, "
                       "NaDatedChk, NaStartDueDate, NaTimedChk, NaStartTime, NaEndTime, NaPrivateChk, NaOrder) VALUES "
                       "(1, '견적 받기', 1, 21, 9, 0, 1, '2026-12-17', 0, '', '', 0, 1), "
                       "(2, '짐 싸기', 1, 21, 17, 0, 1, '2026-12-28', 1, '10:00', '11:00', 0, 2), "
                       "(3, '답장 기다리기', 0, 21, 30, 0, 1, '2026-12-18', 0, '', '', 0, 3)");
        // Thirty rows in each collected list and the contacts, enough for
        // the lists' scroll bars; dates run up to the widest, "26-12-28".
        const QString rows = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) ");
        const QString date = QStringLiteral("printf('2026-12-%02d', CASE WHEN i < 10 THEN 28 ELSE i - 2 END)");
        execOnDataFile(rows + "INSERT INTO TInboxTable (IbNo, IbTitle, IbCat, IbInputDate, IbPrivateChk) "
                              "SELECT i, '영수증 정리', 21, " + date + ", 0 FROM n");
        execOnDataFile(rows + "INSERT INTO TSmTable (SmNo, SmTitle, SmCat, SmInputDate, SmPrivateChk) "
                              "SELECT i, '여행 계획', 21, " + date + ", 0 FROM n");
        execOnDataFile(rows + "INSERT INTO TFReviewTable (FrNo, FrTitle, FrCat, FrInputDate, FrReviewDate, "
                              "FrPrivateChk) SELECT i, '보험 갱신', 21, " + date + ", " + date + ", 0 FROM n");
        execOnDataFile(rows + "INSERT INTO TNoteTable (NtNo, NtTitle, NtCat, NtDate, NtPrivateChk) "
                              "SELECT i, '회의 메모', 26, " + date + ", 0 FROM n");
        execOnDataFile(rows + "INSERT INTO TProjectTable (PrjNo, PrjTitle, PrjStatus, PrjProgress, PrjCat, PrjStartDate, "
                              "PrjEndDate, PrjColor, PrjPrivateChk, PrjOrder) SELECT i + 1, '연말 정산', '진행중', 10, 21, "
                              + date + ", " + date + ", -1, 0, i + 1 FROM n");
        execOnDataFile(rows + "INSERT INTO TContactTable (ContNo, ContName, ContCompany, ContCat, ContCellPhone, "
                              "ContPrivateChk) SELECT i, '홍길동', '한빛상사', 20, '010-2345-6789', 0 FROM n");
        execOnDataFile("INSERT INTO TCalInfoTable (CiNo, CiTitle, CiCat, CiStartDate, CiTimedChk, CiPrivateChk) "
                       "VALUES (1, '송년회', 21, '2026-12-18', 0, 0)");
        ASSERT_EQ(dl::Main(), dl::StartResult::Running);
        settle();
    }

    // Every page of the window, and the window whole on a small screen. The
    // exchange windows preview every field of the file side by side.
    QStringList examine(QDialog* dlg) override
    {
        const QStringList sideways =
            dlg->objectName().startsWith(QStringLiteral("frmContIO_")) ? QStringList{"lvList"} : QStringList{};
        return OnEveryPage(dlg, [&sideways](QWidget* w) { return dl::test::LayoutProblems(w, sideways); }) +
               dl::test::OffSmallScreen(dlg);
    }
};

// The check itself, on a small window holding one of each fault it looks for.
TEST(LayoutCheckTest, ReportsEachFaultByName)
{
    QWidget window;
    window.setObjectName("frmProbe");
    window.resize(300, 200);
    auto* ok = new QPushButton("OK", &window);
    ok->setObjectName("cmdOK");
    ok->setGeometry(10, 10, 60, 24);
    auto* cancel = new QPushButton("Cancel", &window);
    cancel->setObjectName("cmdCancel");
    cancel->setGeometry(60, 10, 60, 24);  // over the OK button
    auto* frame = new QFrame(&window);
    frame->setObjectName("fDetail");
    frame->setGeometry(10, 50, 100, 40);
    auto* edit = new QLineEdit(frame);
    edit->setObjectName("txtMemo");
    edit->setGeometry(50, 5, 80, 24);  // past the frame's right edge
    auto* list = new QTreeWidget(&window);
    list->setObjectName("lvList");
    list->setGeometry(10, 100, 200, 90);
    list->header()->setMinimumSectionSize(0);
    list->header()->setStretchLastSection(false);
    list->setHeaderLabels({"제목", "확인예정일"});
    list->setColumnWidth(0, 120);
    list->setColumnWidth(1, 20);  // narrower than its caption and its date
    new QTreeWidgetItem(list, QStringList{"보험", "26-12-17"});
    auto* add = new QPushButton("연락처 추가(&A)", &window);
    add->setObjectName("cmdAdd");
    add->setGeometry(220, 100, 50, 24);  // too narrow for its caption
    window.show();
    settle();

    const QStringList problems = dl::test::LayoutProblems(&window);
    const QString all = problems.join('\n');
    EXPECT_TRUE(all.contains("frmProbe/cmdOK overlaps frmProbe/cmdCancel")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/txtMemo leaves frmProbe/fDetail")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/lvList column 1 \"확인예정일\" is 20 px, its caption needs")) << all.toStdString();
    EXPECT_TRUE(all.contains("\"26-12-17\" needs")) << all.toStdString();
    EXPECT_TRUE(all.contains("frmProbe/cmdAdd cuts its caption \"연락처 추가(A)\"")) << all.toStdString();
    EXPECT_EQ(problems.size(), 5) << all.toStdString();

    // Put right, the same window is clean.
    cancel->move(80, 10);
    edit->setGeometry(5, 5, 80, 24);
    list->setColumnWidth(0, 80);
    list->setColumnWidth(1, 100);
    add->setGeometry(130, 50, 160, 24);
    settle();
    EXPECT_EQ(dl::test::LayoutProblems(&window).join('\n').toStdString(), "");
}

// The rules that look at what a user reads: columns beside the scroll bar,
// icons in their cells, captions over rows, frames in their window, label
// texts and dates in their boxes.
TEST(LayoutCheckTest, ReportsWhatHidesTextOrRows)
{
    QWidget window;
    window.setObjectName("frmProbe");
    window.resize(400, 300);
    // A list of three rows shows no scroll bar, yet its columns fill the
    // place the bar takes once it fills up; its icon column is too narrow
    // for the icon.
    auto* list = new QTreeWidget(&window);
    list->setObjectName("lvList");
    list->setGeometry(10, 10, 200, 120);
    list->header()->setMinimumSectionSize(0);
    list->header()->setStretchLastSection(false);
    list->setHeaderLabels({"제목", "P"});
    QPixmap mark(16, 16);
    mark.fill(Qt::darkYellow);
    for (int i = 0; i < 3; ++i) {
        auto* row = new QTreeWidgetItem(list, QStringList{"보험", QString()});
        row->setIcon(1, QIcon(mark));
    }
    // A caption laid over the list's last rows.
    auto* caption = new QLabel("12/17 목", &window);
    caption->setObjectName("vlblDate");
    caption->setGeometry(120, 100, 80, 20);
    // A frame with a control in it, reaching past the window's right edge.
    auto* frame = new QFrame(&window);
    frame->setObjectName("fDetail");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(220, 10, 250, 100);
    (new QPushButton("OK", frame))->setGeometry(10, 10, 60, 24);
    // A heading narrower than its text, and a date box too narrow for its date.
    auto* heading = new QLabel("Dayloom DB Upgrade Utility To DBVer.2.1", &window);
    heading->setObjectName("Label1");
    heading->setGeometry(10, 150, 120, 20);
    auto* date = new QDateEdit(QDate(2026, 12, 24), &window);
    date->setObjectName("DTPicker2");
    date->setDisplayFormat("yyyy-MM-dd");
    date->setCalendarPopup(true);
    date->setGeometry(10, 200, 60, 24);
    window.show();
    settle();
    list->setColumnWidth(0, list->viewport()->width() - 8);
    list->setColumnWidth(1, 8);
    settle();

    const QString all = dl::test::LayoutProblems(&window).join('\n');
    for (const char* expected : {"frmProbe/lvList column 1 \"P\" reaches past the list or under its scroll bar",
                                 "frmProbe/lvList column 1 \"P\" is 8 px, its icon needs",
                                 "frmProbe/vlblDate covers rows of frmProbe/lvList",
                                 "fDetail leaves its window",
                                 "frmProbe/Label1 cuts its text",
                                 "frmProbe/DTPicker2 shows \"2026-12-24\" against its buttons"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\nin:\n" << all.toStdString();

    // Put right, the same window is clean.
    list->setColumnWidth(1, 30);
    list->setColumnWidth(0, list->viewport()->width() - list->verticalScrollBar()->sizeHint().width() - 30);
    caption->move(300, 150);
    frame->setGeometry(220, 10, 170, 100);
    heading->resize(heading->sizeHint());
    date->resize(130, 24);
    settle();
    EXPECT_EQ(dl::test::LayoutProblems(&window).join('\n').toStdString(), "");
}

class WindowLayoutTest : public LayoutFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowLayoutTest, ControlsNeitherOverlapNorLeaveTheWindow)
{
    EXPECT_TRUE(visit(GetParam()));
    // The search window was looked at with a hit for each of the thirty notes.
    if (std::string_view(GetParam().name) == "frmSearch") {
        EXPECT_EQ(searchHits, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowLayoutTest, ::testing::ValuesIn(EveryWindow()), WindowCaseName);

// The ten views inside the main window, at the first-start size and a
// common larger one.
class ViewLayoutTest : public LayoutFixture, public ::testing::WithParamInterface<QSize> {};

TEST_P(ViewLayoutTest, EveryViewFitsTheMainWindow)
{
    ExamineEveryView(GetParam(), [](QWidget* main) { return dl::test::LayoutProblems(main); });
}

INSTANTIATE_TEST_SUITE_P(MainWindowSizes, ViewLayoutTest, ::testing::Values(QSize(800, 333), QSize(800, 600), QSize(1280, 800)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
                         });

// The memo pad's splitter, dragged with the mouse: right after the drag and
// again after a resize of the main window, the list's border, its title
// column, the bar, the title rule and the memo box follow the panes, the
// detail frame lies whole inside the window and keeps the width the drag
// gave it where the window has room for it, and the title column shows the
// first four characters of a title beside its icon. A drag to the right
// stops with the frame 1606 twips wide (as near as whole pixels come).
struct SplitCase {
    QSize before;            // the main window while dragging
    std::vector<int> drags;  // pixels the bar is dragged, one drag after another (right narrows the frame)
    QSize after;             // the main window after the drags
    bool keeps;              // the drags stay within the limits and the resized window has room for the split
    bool frameLeast = false; // the last drag ends with the frame at its least width
};

std::ostream& operator<<(std::ostream& os, const SplitCase& c)
{
    os << c.before.width() << "x" << c.before.height() << " drag";
    for (int d : c.drags)
        os << " " << d;
    return os << " then " << c.after.width() << "x" << c.after.height();
}

// Where the memo pad's parts stray from its two panes, one line each.
QStringList SplitProblems(QWidget* memo)
{
    QStringList out;
    const auto at = [memo](const QWidget* w) { return QRect(w->mapTo(memo, QPoint(0, 0)), w->size()); };
    const auto show = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    auto* list = memo->findChild<QTreeWidget*>("lvList");
    auto* detail = memo->findChild<QWidget*>("fDetail");
    const QWidget* border = memo->findChild<QWidget*>("shpBorder");
    const QWidget* bar = memo->findChild<QWidget*>("lblMove");
    const QWidget* rule = detail->findChild<QWidget*>("Line1");
    const QWidget* box = detail->findChild<QWidget*>("txtMemo");
    const QRect frame = at(detail);
    if (at(border) != at(list).adjusted(-1, -1, 1, 1) || at(border).right() >= frame.left())
        out << "border " + show(at(border)) + " around the list " + show(at(list)) + " beside the frame " + show(frame);
    if (at(bar).left() <= at(list).right() || at(bar).right() >= frame.left())
        out << "bar " + show(at(bar)) + " between the list " + show(at(list)) + " and the frame " + show(frame);
    // The rule and the box end a few pixels inside the frame's right edge.
    for (const QWidget* w : {rule, box}) {
        const int right = w->x() + w->width();
        if (right > detail->width() || right < detail->width() - 12)
            out << w->objectName() + " " + show(w->geometry()) + " in the frame " + show(frame);
    }
    // The columns end beside the scroll bar, and the title column shows
    // the first four characters of a title beside the row's icon.
    const QHeaderView* header = list->header();
    int columns = 0;
    for (int c = 0; c < header->count(); ++c)
        columns += header->sectionSize(c);
    const int room = list->viewport()->width() -
                     (list->verticalScrollBar()->isVisible() ? 0 : list->verticalScrollBar()->sizeHint().width());
    if (columns > room || columns < room - 20)
        out << QStringLiteral("the columns take %1 px of the %2 px beside the scroll bar").arg(columns).arg(room);
    if (list->topLevelItemCount() > 0) {
        // What the first row's title cell shows, as the style lays it out.
        const QTreeWidgetItem* row = list->topLevelItem(0);
        const QString title = row->text(0);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.widget = list;
        option.font = list->font();
        option.rect = QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), list->visualItemRect(row).height());
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        option.decorationSize = list->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.text = title;
        option.icon = row->icon(0);
        const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QString shown = QFontMetrics(list->font()).elidedText(title, Qt::ElideRight, text.width() - 2 * margin);
        const QString head = (shown == title ? shown : shown.chopped(1)).trimmed();
        if (head.size() < std::min<qsizetype>(4, title.size()))
            out << QStringLiteral("the title column is %1 px and shows \"%2\" of \"%3\"")
                       .arg(header->sectionSize(0)).arg(shown, title);
    }
    return out;
}

// The layout problems less the memo frame's date and category row cut by
// the frame's right edge: a frame the user drags narrow may cut that row
// (the frame clips it), and a drag back shows it whole again.
QStringList NarrowedFrameAside(const QStringList& problems)
{
    QStringList out;
    for (const QString& p : problems) {
        bool rowCut = false;
        for (const char* name : {"Label2", "lblDate", "Label9", "lblCat"})
            rowCut = rowCut || p.startsWith(QStringLiteral("frmMemo/%1 leaves frmMemo/fDetail ").arg(QLatin1String(name)));
        if (!rowCut)
            out << p;
    }
    return out;
}

class MemoSplitLayoutTest : public LayoutFixture, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(MemoSplitLayoutTest, PanesAndTheirPartsMoveTogether)
{
    const SplitCase& c = GetParam();
    dl::frmMain* main = dl::frmMain::Instance();
    ASSERT_TRUE(main);
    main->showNormal();
    main->resize(c.before);
    settle();
    auto* tabs = main->findChild<QTabBar*>("TabStrip1");
    ASSERT_TRUE(tabs);
    int memoTab = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QStringLiteral("메모장"))
            memoTab = i;
    ASSERT_GE(memoTab, 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(memoTab).center());
    settle();
    auto* memo = main->findChild<QWidget*>("frmMemo");
    ASSERT_TRUE(memo && memo->isVisible());
    auto* bar = memo->findChild<QWidget*>("lblMove");
    auto* detail = memo->findChild<QWidget*>("fDetail");
    ASSERT_TRUE(bar && detail);
    EXPECT_EQ(SplitProblems(memo).join('\n').toStdString(), "") << "before any drag";

    int dragged = detail->width();
    for (int drag : c.drags) {
        // Pressed on the bar and moved a pixel at a time, as a slow hand
        // does; the pointer's positions are fixed in the window, wherever
        // the bar stands.
        const int widthBefore = detail->width();
        const QPoint grip = bar->mapTo(memo, QPoint(bar->width() / 2, bar->height() / 2));
        const int steps = std::max(1, std::abs(drag));
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->mapFrom(memo, grip));
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(bar, bar->mapFrom(memo, grip + QPoint(drag * step / steps, 0)));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFrom(memo, grip + QPoint(drag, 0)));
        dragged = detail->width();
        if (c.keeps) {
            ASSERT_NEAR(dragged, widthBefore - drag, 1) << "the drag did not move the split";
        } else {
            ASSERT_NE(dragged, widthBefore) << "the drag did not move the split";
        }
        // At once, before anything else runs: the parts follow the panes.
        EXPECT_EQ(SplitProblems(memo).join('\n').toStdString(), "") << "right after the drag of " << drag;
        settle();
        const QStringList problems = NarrowedFrameAside(dl::test::LayoutProblems(main));
        EXPECT_TRUE(problems.isEmpty()) << "after the drag of " << drag << ":\n"
                                        << problems.join(QLatin1Char('\n')).toStdString();
    }
    if (c.frameLeast) {
        // The smallest whole number of pixels over 1605 twips.
        EXPECT_EQ(dragged, 1605 / 15 + 1) << "the frame stopped " << dragged << " px wide";
    }

    main->resize(c.after);
    settle();
    const QRect frame(detail->mapTo(memo, QPoint(0, 0)), detail->size());
    EXPECT_TRUE(memo->rect().contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width()
                                              << "x" << frame.height() << " in a window " << memo->width() << "x"
                                              << memo->height();
    if (c.keeps) {
        EXPECT_NEAR(detail->width(), dragged, 1);
    }
    EXPECT_EQ(SplitProblems(memo).join('\n').toStdString(), "") << "after the resize";
    const QStringList problems = NarrowedFrameAside(dl::test::LayoutProblems(main));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(DragThenResize, MemoSplitLayoutTest,
                         ::testing::Values(SplitCase{QSize(1280, 800), {100}, QSize(800, 600), true},
                                           SplitCase{QSize(800, 600), {200}, QSize(1280, 800), true},
                                           SplitCase{QSize(800, 600), {600}, QSize(1280, 800), false, true},
                                           SplitCase{QSize(1280, 800), {-50}, QSize(1000, 700), true},
                                           SplitCase{QSize(1280, 800), {-400, 500}, QSize(800, 600), true},
                                           SplitCase{QSize(1280, 800), {-700}, QSize(800, 600), false}));

// Where a window shows the first ink of the text of its topmost caption
// that reads `text` (a plain label or one of the family's labels), as drawn:
// the leftmost column of the caption that differs from the caption's own
// background at its right end. -1 when there is no such caption.
int InkLeft(QWidget* window, const QString& text)
{
    const QWidget* banner = nullptr;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const QString shown = label ? label->text() : w->property("Text").toString();
        if (w->isVisible() && shown == text &&
            (!banner || w->mapTo(window, QPoint(0, 0)).y() < banner->mapTo(window, QPoint(0, 0)).y()))
            banner = w;
    }
    if (!banner)
        return -1;
    const QImage shot = window->grab().toImage();
    const QRect r = QRect(banner->mapTo(window, QPoint(0, 0)), banner->size()) & window->rect();
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 90;
    };
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (differs(shot.pixel(x, y), shot.pixel(r.right(), y)))
                return x;
    return -1;
}

// Each editing window's banner text stands in from the window's left
// border, none starts on it.
struct BannerCase {
    const char* command;
    const char* banner;
};

std::ostream& operator<<(std::ostream& os, const BannerCase& c)
{
    return os << c.command;
}

class BannerLayoutTest : public LayoutFixture, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerLayoutTest, BannerTextStandsInFromTheLeftBorder)
{
    const BannerCase& c = GetParam();
    int ink = -2;
    dl::Windows::OnNextModal([&](QDialog* dlg) {
        settle();
        ink = InkLeft(dlg, QString::fromUtf8(c.banner));
    });
    ASSERT_TRUE(dl::RunCommand(QString::fromLatin1(c.command)));
    settle();
    ASSERT_NE(ink, -2) << "not opened";
    ASSERT_NE(ink, -1) << "no banner reading " << c.banner;
    EXPECT_GE(ink, 8);
}

INSTANTIATE_TEST_SUITE_P(EditingWindows, BannerLayoutTest,
                         ::testing::Values(BannerCase{"mnuEdit_New_Memo", "메모"},
                                           BannerCase{"mnuEdit_New_InBox", "수집함 (Inbox)"},
                                           BannerCase{"mnuEdit_New_Action", "다음행동"},
                                           BannerCase{"mnuEdit_New_Prj", "프로젝트"},
                                           BannerCase{"mnuEdit_New_Info", "캘린더 정보"},
                                           BannerCase{"mnuEdit_New_Cont", "주소록 세부정보"}),
                         [](const ::testing::TestParamInfo<BannerCase>& info) {
                             return std::string(info.param.command);
                         });

} // namespace

void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << "x" << size.height();
}
