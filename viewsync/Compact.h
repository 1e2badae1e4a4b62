#pragma once

#include <QString>

namespace dl {

// The File menu's "데이터파일 압축...": asks first, unloads the views, writes a
// compacted copy of the data file beside it (DLData.gmN; one left by an
// interrupted compaction is removed first), checks that the copy opens, flushes
// it to the disk and renames it over the data file in one step. The old file survives
// every failure: a failure is reported ("n:text", stop icon, the error's source
// as title), the data file stays as it was and is opened again, the views are
// loaded again and no completion message follows. A damaged data file (every
// page is checked first) is not compacted: the user is told so, and the
// views and the file stay as they were. Returns true when the data file was
// replaced by its compacted copy.
bool CompactDataFile();

} // namespace dl
