#pragma once

#include <QString>

namespace dl {

// The program's folder: where the templates and the "data" folder live.
// Tests point it at a temporary folder.
QString AppPath();
void SetAppPath(const QString& folder);

// The folder "data" beside the program, without a trailing separator.
QString DataDir();

} // namespace dl
