/*
 * Connects the collection windows to the rest of the program. It remembers the loaded views in
 * static slots that other code can ask for, and registers the view factories and the commands by
 * name. The commands all end in OpenPop, which fills an editing window on the stack and runs it
 * modally.
 */
#include "CollectWindows.h"

#include "CollectInternal.h"
#include "CollectListView.h"
#include "CollectUi.h"
#include "ItemPop.h"
#include "MemoPop.h"
#include "MemoView.h"
#include "OpenRequest.h"
#include "SharedState.h"
#include "ViewRegistry.h"
#include "Windows.h"

#include <QPointer>

namespace dl {
namespace collect {
namespace {

// Kind runs from 1 to 3, so Inbox uses slot 0 and SM slot 2; a further kind needs a larger array.
// QPointer turns null when its view is destroyed, so a closed view is not handed out.
QPointer<CollectListView>& slot(Kind kind)
{
    static QPointer<CollectListView> views[3];
    return views[static_cast<int>(kind) - 1];
}

QPointer<MemoView>& memoSlot()
{
    static QPointer<MemoView> view;
    return view;
}

} // namespace

CollectListView* LoadedListView(Kind kind)
{
    return slot(kind).data();
}

void SetLoadedListView(Kind kind, CollectListView* view)
{
    slot(kind) = view;
}

MemoView* LoadedMemoView()
{
    return memoSlot().data();
}

void SetLoadedMemoView(MemoView* view)
{
    memoSlot() = view;
}

// The shared PopMode and the window's fields are set before Load, so that they are in place when
// it runs. Memo has to branch off first: the other three PopKind values equal those of Kind, which
// the cast to Kind below depends on, and 4 has no counterpart there.
void OpenPop(PopKind kind, const PopArgs& args)
{
    PopMode = args.PopMode;
    if (kind == PopKind::Memo) {
        MemoPop w(OwnerWindow());
        w.IngMemoID = args.IngID;
        w.FromFRMID = args.FromFRMID;
        w.FromItemNo = args.FromItemNo;
        w.TempTitle = args.TempTitle;
        w.TempMemo = args.TempMemo;
        w.Load();
        Windows::ShowModal(w);
        return;
    }
    ItemPop w(static_cast<Kind>(static_cast<int>(kind)), OwnerWindow());
    w.IngID = args.IngID;
    w.FromFRMID = args.FromFRMID;
    w.FromItemNo = args.FromItemNo;
    w.TempTitle = args.TempTitle;
    w.TempMemo = args.TempMemo;
    w.Load();
    // Comes after Load so that the loading does not replace the given category; empty text leaves
    // the box as loaded.
    if (!args.CategoryText.isEmpty())
        w.SetCategoryText(args.CategoryText);
    Windows::ShowModal(w);
}

} // namespace collect

void RegisterCollectViews()
{
    using namespace collect;
    RegisterViewFactory(QStringLiteral("frmInbox"), kViewInbox,
                        [](QWidget* parent) -> QWidget* { return new CollectListView(Kind::Inbox, parent); });
    RegisterViewFactory(QStringLiteral("frmSM"), kViewSomeday,
                        [](QWidget* parent) -> QWidget* { return new CollectListView(Kind::SM, parent); });
    RegisterViewFactory(QStringLiteral("frmReview"), kViewReview,
                        [](QWidget* parent) -> QWidget* { return new CollectListView(Kind::Review, parent); });
    RegisterViewFactory(QStringLiteral("frmMemo"), kViewMemo,
                        [](QWidget* parent) -> QWidget* { return new MemoView(parent); });
    // Makes a command that opens an empty window: default PopArgs mean PopMode 0, a new record
    // with no origin.
    auto opener = [](PopKind kind) {
        return [kind] {
            PopArgs args;
            OpenPop(kind, args);
        };
    };
    // Other windows (the search) open a record by its number:
    // RunOpenRequest("frmInboxPop_Open", {{"PopMode", 1}, {"IngInboxID", n}}).
    struct Named {
        const char* command;
        const char* member;
        PopKind kind;
    };
    static const Named named[] = {{"frmInboxPop_Open", "IngInboxID", PopKind::Inbox},
                                  {"frmSMPop_Open", "IngSMID", PopKind::SM},
                                  {"frmReviewPop_Open", "IngReviewID", PopKind::Review},
                                  {"frmMemoPop_Open", "IngMemoID", PopKind::Memo}};
    for (const Named& n : named) {
        // n is captured by copy because the command runs long after this loop. The request is read
        // at that moment, so each call sees its own values; a missing PopMode becomes 0 and opens
        // a new record.
        RegisterCommand(QLatin1String(n.command), [n] {
            const QVariantMap m = OpenRequest(QLatin1String(n.command));
            PopArgs args;
            args.PopMode = m.value(QStringLiteral("PopMode"), 0).toInt();
            args.IngID = m.value(QLatin1String(n.member), 0).toInt();
            OpenPop(n.kind, args);
        });
    }
    RegisterCommand(QStringLiteral("mnuEdit_New_InBox"), opener(PopKind::Inbox));
    RegisterCommand(QStringLiteral("mnuEdit_New_Memo"), opener(PopKind::Memo));
    RegisterCommand(QStringLiteral("mnuEdit_New_Review"), opener(PopKind::Review));
    RegisterCommand(QStringLiteral("mnuEdit_New_SM"), opener(PopKind::SM));
}

} // namespace dl
