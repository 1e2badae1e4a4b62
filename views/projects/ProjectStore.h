#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dl::projects {

struct ProjectRow {
    qint32 PrjNo = 0;
    QString PrjTitle;
    QString PrjMemo;
    QString PrjStatus;
    qint64 PrjProgress = 0;
    qint32 PrjCat = 0;
    QString PrjStartDate;
    QString PrjEndDate;
    qint64 PrjColor = -1;
    int PrjPrivateChk = 0;
    qint32 PrjOrder = 0;
    QString CatName;
};

// The sort choices of the project view, in the order of its box.
const QStringList& ProjectSortChoices();

// The projects of the project view: completed ones (`done`) or the others,
// of one category name of kind "NA" (or "모두"), in the order the sort text
// names; private projects left out while private items are hidden. A sort
// text that is none of the choices is refused with a DlError. Throws DlError.
std::vector<ProjectRow> LoadProjects(bool done, const QString& category, const QString& sort, bool privateHidden);

// One project, or nothing when it is gone. Throws DlError.
std::optional<ProjectRow> LoadProject(qint32 prjNo);

// Deletes the project and every action linked to it, in one transaction.
// Throws DlError (and deletes nothing) on failure.
void DeleteProjectWithActions(qint32 prjNo);

// The status commands: writes the status; "완료" also writes the finished
// colour, the other three write their status colour only when the stored
// colour is one of the four status colours. Nothing is written when the
// status is already the stored one. Returns whether anything was written.
// A project that is gone throws DlError 3021.
bool SetProjectStatus(qint32 prjNo, const QString& status);
// Writes the project's own colour (-1: the colour of its status). A project
// that is gone throws DlError 3021.
void SetProjectColor(qint32 prjNo, qint64 color);

} // namespace dl::projects
