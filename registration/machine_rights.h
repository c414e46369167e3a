#pragma once
// Whether this process may write the machine-wide keys of the registration.
// Without that right the writes below HKEY_LOCAL_MACHINE fail one by one and
// silently, so both programs ask once, before they change anything.

// Opens for writing every machine-wide key the registration writes (or, where
// one does not exist yet, the nearest existing parent for creating it); creates
// nothing. False as soon as one of them refuses.
bool CanWriteMachineKeys();
