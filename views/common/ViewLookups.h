#pragma once

// The category boxes of the views: the names of one lookup kind and the
// filling of a box with them.

#include <QString>
#include <QStringList>

class QComboBox;

namespace dl::ui {

// Names of one lookup kind in name order, without null names and without
// "범주없음"; empty names are left out too unless `blanks` keeps them.
// Throws DlError.
enum class BlankNames { Skip, Keep };
QStringList CategoryNames(const QString& kind, BlankNames blanks);
inline QStringList CategoryNames(const QString& kind) { return CategoryNames(kind, BlankNames::Skip); }

// Fills the box without running its handlers: the lead entries, the names of
// the kind (read by `names`), the trailing entries. When the names cannot be
// read the error is shown, the box keeps the lead entries only and the result
// is false.
bool FillCategoryBox(QComboBox* box, const QString& kind, const QStringList& lead, const QStringList& trail,
                     QStringList (*names)(const QString& kind) = &CategoryNames);

} // namespace dl::ui
