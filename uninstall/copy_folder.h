#pragma once
// The folder the working copy runs from: new, empty, with a random name in the
// temporary folder. The copy runs with the highest rights the user has, so on
// the NT line no other code of the same user may write into it.
#include <string>

// The folder with a final backslash; "" when none could be made. An existing folder is
// never reused: someone else may have put files into it. On the NT line its access list
// is explicit, inherits nothing and grants access only to the token's owner, SYSTEM and
// the Administrators.
std::string CreateCopyFolder();
