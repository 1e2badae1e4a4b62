#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace dl::maint {

// The choosers and the end of the program, through the seams of Maintenance.h.
std::optional<QColor> ChooseColor(const QColor& initial, QWidget* owner);
QString ChooseFile(QWidget* owner, const QString& title, const QString& folder, const QString& filter);
void EndProgram();

} // namespace dl::maint
