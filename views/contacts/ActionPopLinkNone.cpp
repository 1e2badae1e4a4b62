#include "ActionPopLink.h"

namespace dl::contacts {

// Without the next-action window there is nobody to answer.
void RegisterActionPopLinks() {}
void OpenActionForEdit(qint32) {}

} // namespace dl::contacts
