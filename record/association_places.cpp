/*
 * Lists the registry places that one ticked extension's registration touches on each Windows
 * scheme, so they can be captured before setup writes.
 */
#include "record/association_places.h"

int ExtensionPlaces(OsClass osClass, bool ticked, bool forAllUsers,
                    ValuePlace places[kMaxPlacesPerExtension]) {
    if (!ticked) return 0;
    int count = 0;
    switch (osClass) {
        case OsClass::XpClass:
            places[count++] = ValuePlace::UserDefault;
            places[count++] = ValuePlace::UserProgId;
            // The XP scheme for all users fills all three slots, the most any case needs.
            if (forAllUsers) places[count++] = ValuePlace::Machine;
            break;
        case OsClass::VistaClass:
            places[count++] = ValuePlace::Machine;
            places[count++] = ValuePlace::UserChoice;
            break;
        case OsClass::OlderClass:
            places[count++] = ValuePlace::Machine;
            break;
    }
    return count;
}
