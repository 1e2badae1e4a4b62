#pragma once

namespace dl {

// Makes a combo box read out as the text beside it: its accessible name, or
// the label whose buddy it is, with the chosen entry as its value. (Qt's own
// interface names a combo box on Linux by its chosen entry, so "2" or "3"
// was all a screen reader said of it.) Installed with the desktop platform.
void InstallComboBoxAccessible();

} // namespace dl
