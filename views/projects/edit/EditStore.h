#pragma once

// The statements of the editing windows of this folder: the windows keep the
// widgets, this module reads and writes the rows they need. Every function
// throws DlError.

#include <QString>

#include <optional>

namespace dl::edit {

// The parts of an action that a project made from it starts with.
struct ActionSeed {
    QString NaTitle;
    QString NaMemo;
    qint32 NaCat = 0;
};
// Nothing when the action is gone.
std::optional<ActionSeed> ReadActionSeed(qint32 naNo);

// The category (PrjCat) of a project; nothing when the project is gone.
std::optional<qint32> ProjectCategoryOf(qint32 prjNo);

// Deletes one action by its number.
void DeleteAction(qint32 naNo);

// Links an action to a project by the action's number; an action that is
// gone gives 3021 and nothing is written. Call inside the save's transaction.
void LinkActionToProject(qint32 naNo, qint32 prjNo);

} // namespace dl::edit
