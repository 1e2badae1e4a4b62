#pragma once

// The category boxes of the views: the names of one lookup kind and the
// filling of a box with them.

#include <QString>
#include <QStringList>

class QComboBox;

namespace dl::ui {

// Names of one lookup kind in name order, without empty names and without
// "범주없음". Throws DlError.
QStringList CategoryNames(const QString& kind);

// Fills the box without running its handlers: the lead entries, the names of
// the kind (read by `names`), the trailing entries. When the names cannot be
// read the error is shown, the box keeps the lead entries only and the result
// is false.
bool FillCategoryBox(QComboBox* box, const QString& kind, const QStringList& lead, const QStringList& trail,
                     QStringList (*names)(const QString& kind) = &CategoryNames);

} // namespace dl::ui
