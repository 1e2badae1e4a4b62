/*
 * Drives the memo pad and its editing window with simulated clicks and keys, then checks the
 * widgets, the rows of TNoteTable and the saved settings. Where a test needs stored memos or
 * settings, it writes them before it opens the pad, so that the pad loads them. Work inside the
 * editing window is done by a handler registered before the action that opens it, because that
 * action returns only after the window has closed. The view number in dl::CurView decides how a
 * new memo starts and whether the pad moves to it.
 */
#include "CollectFixture.h"

#include "Clock.h"
#include "CollectWindows.h"
#include "Ini.h"
#include "MemoPop.h"
#include "MemoView.h"
#include "MsgBox.h"
#include "Preferences.h"
#include "SharedState.h"
#include "VelButton.h"
#include "VelCheckButton.h"
#include "VelTextBox.h"
#include "ViewRegistry.h"
#include "Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

using namespace dl::collect;

namespace {

class MemoTest : public CollectFixture {
protected:
    // Fixes the pad at 976 x 456 pixels, which is 14640 x 6840 twips at 15 twips to the pixel;
    // LayoutAndSplitter depends on that size. The events are processed so that the resize and show
    // have taken effect before a test reads positions. The caller owns the view, so it is
    // destroyed when the test ends.
    std::unique_ptr<MemoView> open()
    {
        auto v = std::make_unique<MemoView>();
        v->resize(14640 / 15, 6840 / 15);
        v->show();
        QApplication::processEvents();
        return v;
    }
    // Registers act for the next modal window and returns at once; act runs later, within the call
    // that opens the window. Locals captured by reference must therefore live until that call
    // returns. If the window isn't a MemoPop, the assertion fails and leaves the handler, so act
    // never gets a null pointer.
    void answer(std::function<void(MemoPop*)> act)
    {
        dl::Windows::OnNextModal([act = std::move(act)](QDialog* dlg) {
            auto* pop = qobject_cast<MemoPop*>(dlg);
            ASSERT_TRUE(pop);
            act(pop);
        });
    }
    // Pixel measures come back as multiples of 15 twips, so 8 pixels are 120, and a tolerance of
    // 15 in the layout checks means one pixel.
    static double tw(int px) { return px * 15.0; }
};

} // namespace

TEST_F(MemoTest, EmptyPadOffersOnlyAdd)
{
    auto v = open();
    EXPECT_EQ(v->lblTitle->text(), " 메모 ( 0 )");
    EXPECT_EQ(v->cmbSort->currentText(), "제목");
    QTest::mouseClick(v->lvList->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(v->mnuMemo_Add->isEnabled());
    EXPECT_FALSE(v->mnuMemo_Edit->isEnabled());
    EXPECT_FALSE(v->mnuMemo_Del->isEnabled());
    v->mnuMemoPop->hide();
    dl::MsgBoxScript boxes;
    QTest::keyClick(v->lvList, Qt::Key_Delete);
    QTest::keyClick(v->lvList, Qt::Key_Return);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(dl::Windows::ModalHistory().isEmpty());
}

TEST_F(MemoTest, FilterAndSortComeFromTheSettingsAndGoBackAtExit)
{
    // The category row has to exist before the pad opens, as the filter is saved by its number,
    // 40, and shown by its name. The sort, in contrast, is saved as the text of its entry.
    dl::DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (40, 'MO', '아이디어')");
    addMemo(1, "가", "a", 40);
    addMemo(2, "나", "b", 26);
    dl::WriteINI("CMBSET", "MCat", "40");
    dl::WriteINI("CMBSET", "MSort", "입력날짜");
    auto v = open();
    EXPECT_EQ(v->cmbCat->currentText(), "아이디어");
    EXPECT_EQ(v->cmbSort->currentText(), "입력날짜");
    ASSERT_EQ(rowTitles(v->lvList), QStringList{"가"});
    EXPECT_EQ(v->lvList->topLevelItem(0)->text(3), "아이디어");
    // The detail pane: the date as stored and the category.
    EXPECT_EQ(v->lblDate->text(), "2026-03-01");
    EXPECT_EQ(v->lblCat->text(), "아이디어");

    // "범주편집..." opens the editor of the memo categories and keeps the filter.
    v->cmbCat->setCurrentIndex(v->cmbCat->findText("범주편집..."));
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // tests emit it themselves to set off the pad's response.
    emit v->cmbCat->activated(v->cmbCat->currentIndex());
    EXPECT_EQ(calls, QStringList{"frmCat2_MO"});
    EXPECT_EQ(v->catTag(), "아이디어");

    v->cmbSort->setCurrentIndex(v->cmbSort->findText("제목"));
    emit v->cmbSort->activated(v->cmbSort->currentIndex());
    dl::SaveComboSettings();
    EXPECT_EQ(dl::ReadINI("CMBSET", "MSort", ""), "제목");
    // The filter was last touched by choosing the edit entry, yet 40 is written back: that entry
    // acts as a command and is not stored as a category.
    EXPECT_EQ(dl::ReadINI("CMBSET", "MCat", ""), "40");
}

TEST_F(MemoTest, SearchSortAndPrivateRows)
{
    addMemo(1, "장보기", "우유", 26, "2026-03-01");
    addMemo(2, "가계부", "우유 값", 26, "2026-03-05", 1);
    addMemo(3, "메모", "다른", 26, "2026-03-03");
    auto v = open();
    ASSERT_EQ(rowTitles(v->lvList), (QStringList{"가계부", "메모", "장보기"}));
    EXPECT_FALSE(v->lvList->topLevelItem(0)->icon(1).isNull());
    v->cmbSort->setCurrentIndex(1);
    emit v->cmbSort->activated(1);
    ASSERT_EQ(rowTitles(v->lvList), (QStringList{"가계부", "메모", "장보기"}));
    EXPECT_EQ(v->lvList->topLevelItem(0)->text(2), "26-03-05");

    QTest::keyClicks(v->txtSearch, "'");
    EXPECT_EQ(v->txtSearch->text(), "");
    v->txtSearch->setText(QStringLiteral("우유"));
    QTest::keyClick(v->txtSearch, Qt::Key_Return);
    // The word stands in the text of memos 1 and 2 but in no title, so the search reads the
    // contents and matches a part of them: "우유 값" is found by "우유".
    EXPECT_EQ(rowTitles(v->lvList), (QStringList{"가계부", "장보기"}));
    EXPECT_EQ(v->lvList->palette().color(QPalette::Text), QColor(0, 0, 192));
    EXPECT_EQ(v->txtSearch->palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_EQ(v->txtSearch->selectedText(), "우유");  // Enter selects the text searched
    // A click into the box selects its whole text, as showing the pad does.
    QTest::mouseClick(v->txtSearch, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(v->txtSearch->selectedText(), "우유");
    v->txtSearch->deselect();
    v->hide();
    v->show();
    EXPECT_EQ(v->focusWidget(), v->txtSearch);
    EXPECT_EQ(v->txtSearch->selectedText(), "우유");
    // The value 3 hides private memos once the list is read again, so 가계부 goes although it matches
    // the search. It stays hidden after Escape, which is why the title counts 2 of the 3 memos
    // from there on.
    dl::PrivateView = 3;
    v->vbtnFilter_Click();
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"장보기"});
    EXPECT_EQ(v->lblTitle->text(), " 메모 ( 1 )");
    QTest::keyClick(v->txtSearch, Qt::Key_Escape);
    EXPECT_EQ(v->txtSearch->text(), "");
    EXPECT_EQ(v->lblTitle->text(), " 메모 ( 2 )");
    EXPECT_NE(v->lvList->palette().color(QPalette::Text), QColor(0, 0, 192));
    // Blanks alone are no search: every memo, in the list's own colours.
    v->txtSearch->setText("  ");
    QTest::keyClick(v->txtSearch, Qt::Key_Return);
    EXPECT_EQ(v->lblTitle->text(), " 메모 ( 2 )");
    EXPECT_NE(v->lvList->palette().color(QPalette::Text), QColor(0, 0, 192));
    EXPECT_NE(v->txtSearch->palette().color(QPalette::Base), QColor(255, 255, 128));
}

TEST_F(MemoTest, SortByTitleOrByInputDate)
{
    // Memos 1 and 4 share a title and memos 2 and 5 share a date, so that each order has a tie to
    // settle.
    addMemo(1, "가", "a", 26, "2026-03-01");
    addMemo(2, "나", "b", 26, "2026-03-05");
    addMemo(3, "다", "c", 26, "2026-03-03");
    addMemo(4, "가", "d", 26, "2026-03-07");
    addMemo(5, "라", "e", 26, "2026-03-05");
    auto v = open();
    auto rows = [&] {
        QStringList out;
        for (int i = 0; i < v->lvList->topLevelItemCount(); ++i)
            out << v->lvList->topLevelItem(i)->text(0) + " " + v->lvList->topLevelItem(i)->text(2);
        return out;
    };
    auto chooseSort = [&](const char* name) {
        const int i = v->cmbSort->findText(QString::fromUtf8(name));
        ASSERT_GE(i, 0);
        v->cmbSort->setCurrentIndex(i);
        emit v->cmbSort->activated(i);
    };
    // By title, equal titles newest first; by date newest first, equal dates by title.
    EXPECT_EQ(rows(), (QStringList{"가 26-03-07", "가 26-03-01", "나 26-03-05", "다 26-03-03", "라 26-03-05"}));
    chooseSort("입력날짜");
    EXPECT_EQ(rows(), (QStringList{"가 26-03-07", "나 26-03-05", "라 26-03-05", "다 26-03-03", "가 26-03-01"}));
    chooseSort("제목");
    EXPECT_EQ(rows(), (QStringList{"가 26-03-07", "가 26-03-01", "나 26-03-05", "다 26-03-03", "라 26-03-05"}));
}

TEST_F(MemoTest, AutomaticTitleAndRefusedContent)
{
    // Early in the morning, when the day in UTC is still yesterday.
    dl::SetClockForTests(QDateTime(QDate(2026, 3, 10), QTime(7, 30)));
    auto v = open();
    // With the pad in front, a saved memo becomes its current row;
    // NewMemoWithAnotherViewInFrontTakesNoFilterAndLeavesThePadsRow covers the opposite case.
    dl::CurView = dl::kViewMemo;
    answer([](MemoPop* pop) {
        EXPECT_EQ(pop->windowTitle(), "메모장 신규/수정");
        pop->txtMemo->setPlainText("   ");
        pop->vtxtTitle->SetFocus();
        {
            dl::MsgBoxScript boxes;
            QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, "내용을 입력하세요.");
        }
        EXPECT_EQ(pop->txtMemo->toPlainText(), "");
        EXPECT_EQ(pop->focusWidget(), pop->txtMemo);
        // The first line is empty and is passed over; the second, "  낱말  ", loses its blanks and
        // becomes the title. The content itself is stored untouched, with the leading line break
        // and the trailing blanks.
        pop->txtMemo->setPlainText("\n  낱말  \n끝  ");
        QTest::mouseClick(pop->vbtn[2], Qt::LeftButton);
    });
    // The click doesn't return before the handler above has saved and the window has closed, so
    // the table can be read right after it.
    QTest::mouseClick(v->vbtnGo[0], Qt::LeftButton);
    const auto rs = dl::DB().OpenRecordset("SELECT * FROM TNoteTable");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text("NtTitle"), "낱말");
    EXPECT_EQ(rs.Text("NtMemo"), "\n  낱말  \n끝  ");
    EXPECT_EQ(rs.Long("NtCat"), 26);
    EXPECT_EQ(rs.Text("NtDate"), "2026-03-10");
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"낱말"});
    EXPECT_EQ(v->IngMemoNo, 1);
    EXPECT_EQ(v->txtMemo->toPlainText(), "\n  낱말  \n끝  ");

    // A title of blanks is kept as typed.
    answer([](MemoPop* pop) {
        pop->vtxtTitle->SetText("  ");
        pop->txtMemo->setPlainText("본문");
        QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
    });
    OpenPop(PopKind::Memo, PopArgs{});
    EXPECT_EQ(dl::DB().OpenRecordset("SELECT NtTitle FROM TNoteTable WHERE NtNo = 2").Text("NtTitle"), "  ");
}

TEST_F(MemoTest, AnEditedMemoKeepsItsDateCategoryAndPrivateTick)
{
    dl::DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (40, 'MO', '아이디어')");
    addMemo(1, "비밀", "내용", 40, "2026-02-02", 1);
    PopArgs args;
    // PopMode 1 with the record's number in IngID opens an existing memo; a default PopArgs opens
    // a new one.
    args.PopMode = 1;
    args.IngID = 1;
    answer([](MemoPop* pop) {
        EXPECT_EQ(pop->DTPicker1->date(), QDate(2026, 2, 2));
        EXPECT_EQ(pop->cmbCat->currentText(), "아이디어");
        EXPECT_TRUE(pop->vchkPrivate->Value());
        // Only the text is changed, so the checks after the save show that the date, category and
        // private mark are written back as they were loaded and not reset to those of a new memo.
        pop->txtMemo->setPlainText("고친 내용");
        QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
    });
    OpenPop(PopKind::Memo, args);
    const auto rs = dl::DB().OpenRecordset("SELECT * FROM TNoteTable WHERE NtNo = 1");
    EXPECT_EQ(rs.Text("NtMemo"), "고친 내용");
    EXPECT_EQ(rs.Text("NtDate"), "2026-02-02");
    EXPECT_EQ(rs.Long("NtCat"), 40);
    EXPECT_EQ(rs.Long("NtPrivateChk"), 1);

    // "신규 (&A)" starts a new memo without the tick.
    answer([](MemoPop* pop) {
        QTest::keyClick(pop, Qt::Key_A, Qt::AltModifier);
        EXPECT_FALSE(pop->vchkPrivate->Value());
        pop->reject();
    });
    OpenPop(PopKind::Memo, args);
}

TEST_F(MemoTest, NewMemoWithAnotherViewInFrontTakesNoFilterAndLeavesThePadsRow)
{
    dl::DB().Execute("INSERT INTO TLookUpTable (LkNo, LkCatID, LkCatName) VALUES (40, 'MO', '아이디어')");
    addMemo(1, "가", "a", 40);
    addMemo(2, "나", "b", 40);
    auto v = open();
    v->cmbCat->setCurrentIndex(v->cmbCat->findText("아이디어"));
    emit v->cmbCat->activated(v->cmbCat->currentIndex());
    v->lvList->setCurrentItem(v->lvList->topLevelItem(1));
    ASSERT_EQ(v->lblTitleD->text(), "나");
    // The pad stays open with its filter on 아이디어, but the home view counts as in front; the new
    // memo then starts at 범주없음 and the pad keeps its row.
    dl::CurView = dl::kViewHome;
    QString cat;
    answer([&](MemoPop* pop) {
        cat = pop->cmbCat->currentText();
        // The category is noted before it is changed. Choosing 아이디어 lets the new memo pass the
        // pad's filter; in another category it wouldn't appear in the list, and the kept row would
        // prove less.
        pop->cmbCat->setCurrentIndex(pop->cmbCat->findText("아이디어"));
        pop->txtMemo->setPlainText("다");
        QTest::keyClick(pop, Qt::Key_S, Qt::AltModifier);
    });
    OpenPop(PopKind::Memo, PopArgs{});
    EXPECT_EQ(cat, "범주없음");
    EXPECT_EQ(rowTitles(v->lvList), (QStringList{"가", "나", "다"}));
    ASSERT_TRUE(v->lvList->currentItem());
    EXPECT_EQ(v->lvList->currentItem()->text(0), "나");
    EXPECT_EQ(v->lblTitleD->text(), "나");
}

TEST_F(MemoTest, DeleteFromListAndFromWindow)
{
    addMemo(1, "가", "a");
    addMemo(2, "나", "b");
    addMemo(3, "다", "c");
    auto v = open();
    v->lvList->setCurrentItem(v->lvList->topLevelItem(0));
    // Enter and a double click open the current memo; Delete and the
    // context entry ask before they delete.
    const QPoint first = v->lvList->visualItemRect(v->lvList->topLevelItem(0)).center();
    for (const bool enter : {true, false}) {
        QString opened;
        answer([&](MemoPop* pop) {
            opened = pop->vtxtTitle->Text();
            pop->reject();
        });
        if (enter) {
            QTest::keyClick(v->lvList, Qt::Key_Return);
        } else {
            QTest::mouseClick(v->lvList->viewport(), Qt::LeftButton, {}, first);
            QTest::mouseDClick(v->lvList->viewport(), Qt::LeftButton, {}, first);
        }
        dl::Windows::ClearModalAnswers();  // none left over when nothing opened
        EXPECT_EQ(opened, "가") << (enter ? "Enter" : "double click");
    }
    for (const bool key : {true, false}) {
        // A refusal must delete nothing, and the three rows counted after the loop confirm it. The
        // script is made anew in each pass, so its count starts at zero.
        dl::MsgBoxScript boxes{dl::vbNo};
        if (key)
            QTest::keyClick(v->lvList, Qt::Key_Delete);
        else
            v->mnuMemo_Del->trigger();
        EXPECT_EQ(boxes.count(), 1) << (key ? "Delete" : "메모 삭제");
    }
    EXPECT_EQ(count("TNoteTable"), 3);
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        QTest::keyClick(v->lvList, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(boxes.count(), 1);
    }
    EXPECT_EQ(rowTitles(v->lvList), (QStringList{"나", "다"}));
    EXPECT_EQ(v->lblTitleD->text(), "나");
    answer([](MemoPop* pop) {
        EXPECT_EQ(pop->vtxtTitle->Text(), "나");
        dl::MsgBoxScript boxes{dl::vbYes};
        QTest::keyClick(pop, Qt::Key_D, Qt::AltModifier);
    });
    v->txtSearch->setFocus();
    QTest::keyClick(v->txtSearch, Qt::Key_C, Qt::AltModifier);  // edit, wherever the focus is
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"다"});
    EXPECT_EQ(v->focusWidget(), v->lvList);  // the list takes the focus after the delete
    EXPECT_EQ(count("TNoteTable"), 1);
    EXPECT_EQ(v->lblTitle->text(), " 메모 ( 1 )");
}

TEST_F(MemoTest, ThePaneFollowsEveryMoveOfTheCurrentRowSoDeleteTakesTheMemoShown)
{
    // Two-digit titles make the order by text the same as the order by number: unpadded, 메모 10
    // would come before 메모 2.
    for (int i = 1; i <= 40; ++i)
        addMemo(i, QStringLiteral("메모 %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("내용 %1").arg(i));
    auto v = open();
    QTreeWidgetItem* second = v->lvList->topLevelItem(1);
    QTest::mouseClick(v->lvList->viewport(), Qt::LeftButton, {}, v->lvList->visualItemRect(second).center());
    EXPECT_EQ(v->lblTitleD->text(), "메모 02");
    QString before = v->lvList->currentItem()->text(0);
    // The sequence gives each key a row to move to: from row 2 a page down stops short of row 40,
    // End goes there, and page up and Home lead back. If all 40 rows fitted on one page, End would
    // find its row already current and the check would fail.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, v->lvList);
        QTest::keyClick(focus, key);
        const QTreeWidgetItem* current = v->lvList->currentItem();
        ASSERT_TRUE(current);
        EXPECT_NE(current->text(0), before);  // the key moved the current row
        before = current->text(0);
        EXPECT_EQ(v->lblTitleD->text(), current->text(0));
        // mid(3) cuts off the two syllables and the blank, and toInt drops the zero: 메모 07 gives 7
        // and so 내용 7.
        EXPECT_EQ(v->txtMemo->toPlainText(), QStringLiteral("내용 %1").arg(current->text(0).mid(3).toInt()));
    }
    const QString shown = v->lblTitleD->text();
    dl::MsgBoxScript boxes{dl::vbYes};
    QTest::mouseClick(v->vbtnGo[2], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(count("TNoteTable"), 39);
    EXPECT_FALSE(rowTitles(v->lvList).contains(shown)) << shown.toStdString();
}

TEST_F(MemoTest, LayoutAndSplitter)
{
    auto v = open();
    // 14640 x 6840 twips.
    EXPECT_EQ(tw(v->lvList->x()), 120);
    EXPECT_EQ(tw(v->lvList->y()), 855);
    EXPECT_NEAR(tw(v->lvList->width()), 6885, 15);
    EXPECT_NEAR(tw(v->lvList->height()), 5440, 15);
    EXPECT_NEAR(tw(v->vbtnGo[0]->y()), 6395, 30);  // pixels round twips down
    EXPECT_NEAR(tw(v->txtSearch->y()), 6395, 30);
    EXPECT_NEAR(tw(v->fDetail->x()), 7115, 15);
    EXPECT_NEAR(tw(v->fDetail->width()), 7455, 15);
    EXPECT_NEAR(tw(v->fDetail->height()), 5840, 15);
    EXPECT_NEAR(tw(v->txtMemo->height()), 5840 - 1300, 15);
    EXPECT_NEAR(tw(v->lblMove->x()), 7035, 15);
    EXPECT_EQ(tw(v->lblMove->y()), 600);
    EXPECT_NEAR(tw(v->lblMove->height()), 5690, 15);
    EXPECT_NEAR(tw(v->lvList->columnWidth(0)), 4050, 15);

    // A drag lays the window out at each move: the bar, the border, the
    // title column and the memo box follow the panes at once. (X is taken
    // from the bar where it stands.)
    const double listW = tw(v->lblTitle->width());
    const double detailW = tw(v->fDetail->width());
    const double barLeft = tw(v->lblMove->x());
    v->lblMove_MouseDown(30);
    // Pressed at 30 and moved to 1530, the bar travels 1500 twips, or 100 pixels; the left pane
    // gains what the right one loses.
    v->lblMove_MouseMove(30 + 1500);
    EXPECT_NEAR(tw(v->lblTitle->width()), listW + 1500, 15);
    EXPECT_NEAR(tw(v->fDetail->width()), detailW - 1500, 15);
    EXPECT_NEAR(tw(v->lblMove->x()), barLeft + 1500, 15);
    EXPECT_NEAR(tw(v->shpBorder->width()), listW + 1500 + 30, 15);
    EXPECT_NEAR(tw(v->lvList->columnWidth(0)), 4050 + 1500, 15);
    EXPECT_NEAR(tw(v->txtMemo->width()), detailW - 1500 - 240, 15);
    // The frame may narrow to 1606 twips, cutting its date and category
    // row: a move that would leave it 1605 wide moves nothing, one that
    // leaves it 1620 (whole pixels) moves the panes, and the parts follow.
    const double frame = tw(v->fDetail->width());
    // With a frame of 7455 - 1500 = 5955 twips, this asks for a step of 4350 and would leave 1605.
    // A refused move changes nothing at all; the panes are not taken to the limit instead.
    v->lblMove_MouseMove(30 + frame - 1605);
    EXPECT_EQ(tw(v->fDetail->width()), frame);
    EXPECT_NEAR(tw(v->lblMove->x()), barLeft + 1500, 15);
    // The refused move left the bar where it was, so the step is again counted from there: 5955 -
    // 4335 leaves 1620, which is 108 pixels.
    v->lblMove_MouseMove(30 + frame - 1620);
    EXPECT_EQ(tw(v->fDetail->width()), 1620);
    EXPECT_EQ(tw(v->fDetail->x() + v->fDetail->width()), tw(v->width()) - 75);  // the right edge stays
    EXPECT_NEAR(tw(v->txtMemo->width()), 1620 - 240, 15);
    EXPECT_NEAR(tw(v->lblMove->x()), barLeft + 1500 + frame - 1620, 15);
    // Past the limit nothing moves, and a move back within it goes on from
    // where the panes stopped.
    v->lblMove_MouseMove(30 + 15);
    EXPECT_EQ(tw(v->fDetail->width()), 1620);
    // From 1620 the frame gets back 7455 - 1000 - 1620 = 4835 twips and is 6455 wide, so the bar
    // ends 1000 to the right of its start.
    v->lblMove_MouseMove(30 - (detailW - 1000 - 1620));
    EXPECT_NEAR(tw(v->fDetail->width()), detailW - 1000, 15);
    v->lblMove_MouseUp(30);
    EXPECT_NEAR(tw(v->lblMove->x()), barLeft + 1000, 15);
    v->lblMove_MouseMove(30 + 500);  // no drag under way
    EXPECT_NEAR(tw(v->fDetail->width()), detailW - 1000, 15);
    // To the left likewise: a move that would leave the list too narrow
    // moves nothing.
    const double list = tw(v->lblTitle->width());
    // A new press is needed because MouseUp ended the last drag; without it the move below would
    // be ignored and the checks would pass for the wrong reason.
    v->lblMove_MouseDown(30);
    v->lblMove_MouseMove(30 - list);
    EXPECT_EQ(tw(v->lblTitle->width()), list);
    EXPECT_NEAR(tw(v->fDetail->width()), detailW - 1000, 15);
    v->lblMove_MouseUp(30 - list);
}

// The list's menu acts on the memo right-clicked: "메모 수정..." opens it,
// "메모 삭제" asks before it deletes it, "메모 추가..." opens a new memo.
TEST_F(MemoTest, TheListsMenuEditsDeletesAndAdds)
{
    addMemo(1, "가", "a");
    addMemo(2, "나", "b");
    auto v = open();
    // The left click makes the row current before the menu opens, and the position is worked out
    // per call because a delete shifts the rows. The popup is closed again, and the test triggers
    // its entries directly.
    auto rightClick = [&v](int row) {
        const QPoint at = v->lvList->visualItemRect(v->lvList->topLevelItem(row)).center();
        QTest::mouseClick(v->lvList->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(v->lvList->viewport(), Qt::RightButton, {}, at);
        v->mnuMemoPop->hide();
    };
    QString shown = "-";
    answer([&shown](MemoPop* pop) {
        shown = pop->vtxtTitle->Text();
        pop->reject();
    });
    rightClick(1);
    {
        dl::MsgBoxScript boxes;
        v->mnuMemo_Edit->trigger();
        EXPECT_EQ(boxes.count(), 0);
    }
    EXPECT_EQ(shown, "나");

    rightClick(1);
    {
        dl::MsgBoxScript boxes{dl::vbYes};
        v->mnuMemo_Del->trigger();
        EXPECT_EQ(boxes.count(), 1);
    }
    EXPECT_EQ(rowTitles(v->lvList), QStringList{"가"});

    answer([&shown](MemoPop* pop) {
        shown = pop->vtxtTitle->Text();
        pop->reject();
    });
    v->mnuMemo_Add->trigger();
    EXPECT_EQ(shown, "");
    EXPECT_EQ(dl::Windows::UnansweredModals(), 0);
}
