#include "ViewCommon.h"

#include "Icons.h"
#include "OpenRequest.h"
#include "ProjectsEdit.h"
#include "ListRows.h"
#include "SharedState.h"
#include "Twips.h"
#include "ViewRegistry.h"

#include <QColorDialog>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace dl::projects {
namespace {

ColorChooser& colorChooser()
{
    static ColorChooser chooser = [](const QColor& initial, QWidget* owner) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, owner);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    return chooser;
}

} // namespace

QIcon ListIcon(const QString& key)
{
    static QHash<QString, QIcon> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, Icon(key));
    return it.value();
}

bool SelectRowByNumber(QTreeWidget* list, qint32 n)
{
    const QString key = QStringLiteral("ID%1").arg(n);
    QTreeWidgetItem* row = FindRowByKey(list, key);
    if (!row)
        return false;
    SetCurrentRowQuietly(list, row);
    list->scrollToItem(row);
    return true;
}

bool AltAlone(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::AltModifier;
}

void ShowReviewLaterView()
{
    RunCommand(QStringLiteral("mnuView_Review"));
}

void ShowProjectViewTab()
{
    RunCommand(QStringLiteral("mnuView_Prj"));
}

ColorChooser SetColorChooser(ColorChooser chooser)
{
    ColorChooser previous = std::move(colorChooser());
    colorChooser() = std::move(chooser);
    return previous;
}

std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner)
{
    return colorChooser()(initial, owner);
}

bool ConfirmPrivateItemPassword(QWidget* /*owner*/)
{
    PassConfirmed = false;
    RunCommand(QStringLiteral("frmCFMPass_PrivateItem"));
    return PassConfirmed;
}

void OpenActionWindow(int popMode, qint32 actionId, qint32 projectId)
{
    ActionPopArgs args;
    args.PopMode = popMode;
    args.IngActionID = actionId;
    args.IngPrjID = projectId;
    ActionPop::Open(args);
}

void OpenProjectWindow(int popMode, qint32 projectId)
{
    ProjectPopArgs args;
    args.PopMode = popMode;
    args.IngPrjID = projectId;
    ProjectPop::Open(args);
}

void OpenProjectWindowFromAction(qint32 actionId)
{
    const ProjectPopArgs args = ProjectPop::ArgsFromAction(actionId);
    if (args.PopMode < 0)
        return;  // the action could not be read (already shown)
    ProjectPop::Open(args);
}

void OpenContactWindow(qint32 contactId)
{
    PopMode = 1;
    RunOpenRequest(QStringLiteral("frmContPop_Edit"),
                   {{QStringLiteral("PopMode"), 1}, {QStringLiteral("IngContID"), contactId}});
}

} // namespace dl::projects
