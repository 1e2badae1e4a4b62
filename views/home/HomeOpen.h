#pragma once

// The windows of other modules that the home view opens. Each returns when
// the window has closed (modal windows) or does nothing visible while the
// window is not part of the program.

#include <QString>
#include <QtGlobal>

#include <functional>

class QObject;

namespace dl::home {

// The next-action window: edit `actionId` (popMode 1) or a new action
// (popMode 0) with the quick kind `timedAct` (1 timed, 2 waiting-for) or
// linked to `projectId` (fromProject 1).
void OpenActionWindow(int popMode, qint32 actionId, qint16 timedAct = 0, qint32 projectId = 0,
                      qint16 fromProject = 0);
// The calendar-entry window: edit `infoId` (popMode 1) or a new entry.
void OpenCalInfoWindow(int popMode, qint32 infoId);
// A new project.
void OpenNewProjectWindow();
// A new project made from the action, preset with its title, memo and
// category and linked to it.
void OpenProjectFromAction(qint32 actionId);
// The project view on `prjNo`, with `actNo` selected when not 0.
void ProjectSelectFromOutside(qint32 prjNo, qint32 actNo);
// The project view on `prjNo`, which its list also keeps selected when it is
// rebuilt later (its `IngPrjNo` takes the number first).
void ProjectGoTo(qint32 prjNo);
// The review-later view on item `frNo`.
void ReviewSelectFromOutside(qint32 frNo);
// The contact window on `contNo`, in edit mode.
void OpenContactWindow(qint32 contNo);
// The category management window for contexts.
void OpenContextCategories();

// The project view's sort choice ("상태", "제목" or "사용자정의"); its
// stored choice while the project view is not loaded.
QString ProjectSortText();

// Registers what the next-action and calendar-entry windows read of the
// home view while it is loaded: the date chosen in its calendar.
void RegisterHomeTexts(QObject* owner, std::function<QString()> selDate);
// Registers a number other windows hand to the home view ("IngPrjNo",
// "vlblPrj.Tag", "lvActByPrj.Tag").
void RegisterHomeNumber(QObject* owner, const QString& name, std::function<void(qint32)> set);

} // namespace dl::home
