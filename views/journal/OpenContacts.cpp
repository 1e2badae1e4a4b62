// Contacts through their module.
#include "JournalOpen.h"

#include "ContactsWindows.h"

namespace dl::journal {

void OpenContactWindow(qint32 contNo)
{
    contacts::OpenContactWindow(1, contNo);
}

} // namespace dl::journal
