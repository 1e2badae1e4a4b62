/*
 * Checks two window helpers: choosing a combo box entry by its text, and giving a window its
 * taskbar button. The combo tests share a list of four entries and watch its signals, because the
 * choice must not set off handlers. The taskbar tests read the button from the window type,
 * Qt::Window with it and Qt::Dialog without, first on a hidden dialog and then on one that is
 * running modally.
 */
#include "SystemServices.h"
#include "Windows.h"

#include <QComboBox>
#include <QDialog>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class SelectComboTextTest : public ::testing::Test {
protected:
    void SetUp() override { combo.addItems({"모두", "업무", "개인", "범주없음"}); }

    QStringList items() const
    {
        QStringList list;
        for (int i = 0; i < combo.count(); ++i)
            list << combo.itemText(i);
        return list;
    }

    QComboBox combo;
};

TEST_F(SelectComboTextTest, SelectsTheEntryWithoutRunningHandlers)
{
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    QSignalSpy activated(&combo, &QComboBox::activated);
    EXPECT_TRUE(dl::SelectComboText(&combo, "개인", "모두"));
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(activated.count(), 0);
    // The box must be handed back with its signals working, or later choices by the user would go
    // unnoticed.
    EXPECT_FALSE(combo.signalsBlocked());
}

TEST_F(SelectComboTextTest, ComparesExactly)
{
    combo.setCurrentIndex(1);
    // "개" is only the beginning of "개인" and must not match it. The start at index 1 makes the move
    // to the fallback at index 0 visible.
    EXPECT_FALSE(dl::SelectComboText(&combo, "개", "모두"));
    EXPECT_EQ(combo.currentIndex(), 0); // the "모두" already listed
    EXPECT_EQ(items(), (QStringList{"모두", "업무", "개인", "범주없음"}));
}

TEST_F(SelectComboTextTest, MissingTextAddsTheFallbackOnce)
{
    combo.clear();
    combo.addItems({"업무", "개인"});
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);

    // The fallback is absent too, so it is appended and selected; the result stays false because
    // the wanted text was not found. The second call finds it and must not append it again.
    EXPECT_FALSE(dl::SelectComboText(&combo, "가족", "모두"));
    EXPECT_EQ(items(), (QStringList{"업무", "개인", "모두"}));
    EXPECT_EQ(combo.currentText(), QStringLiteral("모두"));

    EXPECT_FALSE(dl::SelectComboText(&combo, "가족", "모두"));
    EXPECT_EQ(items(), (QStringList{"업무", "개인", "모두"}));
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
}

Qt::WindowType windowType(const QWidget& w)
{
    return w.windowType();
}

TEST(ShowInTaskbar, FlipsOrGivesTheButton)
{
    QWidget owner;
    QDialog dialog(&owner);
    ASSERT_EQ(windowType(dialog), Qt::Dialog);
    // True flips the type, so two calls lead back to Qt::Dialog. False sets Qt::Window and leaves
    // it there when repeated.
    dl::ShowInTaskbar(&dialog, true);
    EXPECT_EQ(windowType(dialog), Qt::Window);
    dl::ShowInTaskbar(&dialog, true);
    EXPECT_EQ(windowType(dialog), Qt::Dialog);
    dl::ShowInTaskbar(&dialog, false);
    EXPECT_EQ(windowType(dialog), Qt::Window);
    dl::ShowInTaskbar(&dialog, false);
    EXPECT_EQ(windowType(dialog), Qt::Window);
    EXPECT_EQ(dialog.parentWidget(), &owner);
}

// The sign-in window gives itself the button while it is shown modally: it
// must stay open and modal, and close with the user's answer.
TEST(ShowInTaskbar, ModalWindowStaysOpen)
{
    QDialog dialog;
    dialog.setWindowTitle("로그인");
    bool visibleAfter = false;
    bool modalAfter = false;
    Qt::WindowType shownType = Qt::Widget;
    dl::Windows::OnNextModal([&](QDialog*) {
        // Changing the window flags of a visible widget hides it in Qt, so the helper has to show
        // the window again without ending the running exec().
        dl::ShowInTaskbar(&dialog, true);
        visibleAfter = dialog.isVisible();
        modalAfter = dialog.isModal();
        // The type is also read from the native window, since that is what the desktop sees.
        // Without a native window shownType stays Qt::Widget and the check below fails.
        if (dialog.windowHandle())
            shownType = static_cast<Qt::WindowType>(int(dialog.windowHandle()->flags() & Qt::WindowType_Mask));
        dialog.accept();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(visibleAfter);
    EXPECT_TRUE(modalAfter);
    EXPECT_EQ(shownType, Qt::Window);
    EXPECT_EQ(windowType(dialog), Qt::Window);
}

} // namespace
