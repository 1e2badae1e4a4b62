/*
 * Keeps one static map from a command or "form.proc" name to its members, filled by a Held object
 * for the length of one call. Reading a name without an entry gives an empty map.
 */
#include "OpenRequest.h"

#include "ViewRegistry.h"

#include <QHash>

namespace dl {
namespace {

QHash<QString, QVariantMap>& requests()
{
    static QHash<QString, QVariantMap> r;
    return r;
}

// Holds the members for the time of one call, also when it throws.
class Held {
public:
    Held(const QString& name, const QVariantMap& members) : name_(name), previous_(requests().value(name))
    {
        requests().insert(name_, members);
    }
    ~Held()
    {
        // A nested call under the same name gives the outer call its members back; an empty
        // previous map is treated as no entry, which readers cannot tell apart.
        if (previous_.isEmpty())
            requests().remove(name_);
        else
            requests().insert(name_, previous_);
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    QString name_;
    QVariantMap previous_;
};

} // namespace

QVariantMap OpenRequest(const QString& name)
{
    return requests().value(name);
}

bool RunOpenRequest(const QString& command, const QVariantMap& members)
{
    const Held held(command, members);
    return RunCommand(command);
}

bool CallViewProcWith(const QString& form, const QString& proc, const QVariantMap& members)
{
    const Held held(form + QLatin1Char('.') + proc, members);
    return CallViewProc(form, proc);
}

} // namespace dl
