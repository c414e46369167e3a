#pragma once
// The value of an environment variable, for %VAR% expansion: false when it is not
// defined. A value longer than our folder texts is given whole, so that the caller's
// fit test sees its real length instead of a cut one.
#include <string>

bool LookUpEnvironment(const std::string& name, std::string& value);
