/*
 * Gives plain combo boxes an accessible interface that keeps the name apart from the chosen entry.
 * The installed factory is handed a class name and an object, and builds the interface for combo
 * boxes alone. The interface holds no state of its own: each query reads the live widget, so its
 * text and children follow a box that becomes editable later.
 */
#include "ComboAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace dl {
namespace {

class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // The window's name for it or its label's text; without either,
            // the chosen entry as before.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? value() : name;
        }
        case QAccessible::Value:
            return value();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The list of entries, then the editor of an editable box.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    // Must number the children as child() does: 0 for the list, 1 for the editor. Editability is
    // tested first because lineEdit() is null in a box that is not editable.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point is in screen coordinates, so the editor's corner is mapped there too. With an
        // 80 by 20 editor at (100, 50), (179, 69) hits and (180, 69) misses.
        if (box()->isEditable() && QRect(box()->lineEdit()->mapToGlobal(QPoint(0, 0)), box()->lineEdit()->size()).contains(x, y))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        // Both actions toggle the list, so either one also closes a list that is open.
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString value() const { return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText(); }
};

QAccessibleInterface* MakeComboBoxAccessible(const QString& className, QObject* object)
{
    // Qt tries the object's own class name, then those of its base classes, so a subclass without
    // a factory still matches here.
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = qobject_cast<QComboBox*>(object);
    return box ? new ComboBoxAccessible(box) : nullptr;
}

} // namespace

void InstallComboBoxAccessible()
{
    QAccessible::installFactory(&MakeComboBoxAccessible);
}

} // namespace dl
