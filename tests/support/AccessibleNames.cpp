#include "AccessibleNames.h"
#include "WindowChecks.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace dl::test {
namespace {

QString Where(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return InWindowPart(w, name) + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
           QLatin1Char(')');
}

// A box the user types or picks a value in.
bool IsInput(const QWidget* w)
{
    return w->inherits("vel::VelTextBox") || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

int ControlsIn(const QWidget* parent)
{
    int n = 0;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        n += IsControl(w) ? 1 : ControlsIn(w);
    }
    return n;
}

void Walk(QWidget* parent, QStringList& problems, QHash<QString, QString>& inputs)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        if (!IsControl(w)) {
            Walk(w, problems, inputs);
            continue;
        }
        const QString name = AccessibleNameOf(w);
        if (name.isEmpty()) {
            problems << Where(w) + QStringLiteral(" has no name");
            continue;
        }
        // A combo box without a name of its own reads out its value.
        if (qobject_cast<const QComboBox*>(w) && name == static_cast<QComboBox*>(w)->currentText())
            problems << Where(w) + QStringLiteral(" is named only by its value \"%1\"").arg(name);
        // A group box's title names its one control, not each of several.
        if (const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
            group && name == group->title() && ControlsIn(group) > 1)
            problems << Where(w) + QStringLiteral(" is named after its group box \"%1\"").arg(name);
        if (IsInput(w)) {
            if (inputs.contains(name))
                problems << Where(w) + QStringLiteral(" has the name \"%1\" of %2").arg(name, inputs.value(name));
            else
                inputs.insert(name, Where(w));
        }
        // The part that takes the focus in its place (a text box's inner
        // editor) is what a screen reader announces on entering it.
        QWidget* proxy = w->focusProxy();
        if (proxy && proxy != w && w->isAncestorOf(proxy) && AccessibleNameOf(proxy) != AccessibleNameOf(w))
            problems << Where(w) + QStringLiteral(" takes the focus in a part named \"%1\"").arg(AccessibleNameOf(proxy));
    }
}

} // namespace

QString AccessibleNameOf(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

QStringList UnnamedControls(QWidget* window)
{
    QStringList problems;
    QHash<QString, QString> inputs;  // name -> the input box that has it
    Walk(window, problems, inputs);
    return problems;
}

} // namespace dl::test
