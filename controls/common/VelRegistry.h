#pragma once

#include "PropertyBag.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace vel {

// Makes a control of one class: the factory creates the widget under
// `parent`; with design settings it reads them (ReadProperties), without them
// the control keeps the values of a newly placed control.
using ControlFactory = std::function<QWidget*(QWidget* parent, const PropertyBag* designSettings)>;

// The process-wide table of control classes. Each control library registers
// its class name ("VelLibrary_VelCheckButton.VelCheckButton") from a static
// registrar object when it is loaded. create() loads the library named by the
// class ("VelLibrary_<Library>.<Class>" -> lib<Library>.so beside the
// program) when the class is not registered yet.
class ControlRegistry {
public:
    static ControlRegistry& instance();

    void registerClass(const QString& className, ControlFactory factory);
    bool isRegistered(const QString& className) const;
    QStringList classNames() const;

    // nullptr when the class is unknown and its library cannot be loaded.
    QWidget* create(const QString& className, QWidget* parent,
                    const PropertyBag* designSettings = nullptr);

    // Loads the library that holds `className`; true when the class is
    // registered afterwards.
    bool load(const QString& className);

private:
    ControlRegistry() = default;
    QHash<QString, ControlFactory> factories_;
};

// The factory of a control class made as `new Control(parent)` that reads its
// design settings with ReadProperties.
template <class Control>
ControlFactory FactoryOf()
{
    return [](QWidget* parent, const PropertyBag* designSettings) -> QWidget* {
        auto* control = new Control(parent);
        if (designSettings)
            control->ReadProperties(*designSettings);
        return control;
    };
}

// Registers a class when the library holding this object is loaded.
struct ControlRegistrar {
    ControlRegistrar(const QString& className, ControlFactory factory)
    {
        ControlRegistry::instance().registerClass(className, std::move(factory));
    }
};

} // namespace vel
