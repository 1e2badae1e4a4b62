#pragma once

// How a linked record is named where another record shows it. While private
// items are hidden for the run (PrivateView 3), a private contact linked to
// an action is never named: every detail, list and label that shows the link
// shows the placeholder instead; and a private project is not shown at all
// (its actions leave the lists, its panel empties).

#include <QString>

namespace dl {

inline const QString kPrivateContactCaption = QStringLiteral("[보안설정된 연락처]");

// True while private items are hidden for this run.
bool PrivateItemsHidden();

// The display name of a linked contact, or the placeholder when the contact
// is private and private items are hidden.
QString ShownContactName(const QString& look, bool contactPrivate);
// The same by contact number (GetContLook and GetContPrivateChk).
QString ShownContactName(qint32 contNo);

// True when the project is private and private items are hidden: a panel
// that shows it (chosen while they were shown) empties.
bool ProjectHiddenAsPrivate(qint32 prjNo);

} // namespace dl
