#pragma once

class QTreeWidget;

namespace dl::projects {

enum class MoveKind {
    ActionList,      // frmAction.lvList: next actions, same date only
    ProjectActions,  // frmProject.lvAct: next actions, same date only
    Projects,        // frmProject.lvPrj: projects, any neighbour
};

// Whether the selected row may change places with its neighbour (index 0
// up, any other value down): there is a neighbour, and for actions it has
// the same date.
bool CanMoveRow(const QTreeWidget* list, int index, MoveKind kind);

// Moves the selected row one place up (index 0) or down: the two records
// exchange their order values in the data file (one transaction), the two
// rows change places, the other views that list these records are rebuilt,
// and the moved row stays selected, visible and focused. A move that is not
// allowed changes nothing (the list takes the focus unless it is empty). A
// failed write is reported and changes nothing on screen.
void MoveListRow(QTreeWidget* list, int index, MoveKind kind);

} // namespace dl::projects
