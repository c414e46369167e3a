#pragma once
// Where the registration points one extension at its class, by Windows scheme:
// what the install record must capture beforehand and the uninstaller give back.
#include "record/install_record.h"
#include "registration/os_version.h"

constexpr int kMaxPlacesPerExtension = 3;

// Fills places and returns how many there are. An unticked extension gets none.
int ExtensionPlaces(OsClass osClass, bool ticked, bool forAllUsers,
                    ValuePlace places[kMaxPlacesPerExtension]);
