#pragma once
// The version predicates on the running system. Every call asks the platform
// afresh (GetVersionExA); a failed query counts as version 0.0 of no platform.
#include "registration/os_version.h"

OsVersion QueryOsVersion();
bool IsWin2000OrLater();
bool IsXpOr2003();
bool IsVistaOrLater();
bool IsWin8Family();
bool IsWin8Exact();
OsClass CurrentOsClass();
