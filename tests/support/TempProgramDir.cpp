/*
 * Creates the temporary folder first, because path_ is copied from dir_.
 */
#include "TempProgramDir.h"

TempProgramDir::TempProgramDir() : dir_(QDir::tempPath() + "/dayloom-test-XXXXXX"), path_(dir_.path()) {}
