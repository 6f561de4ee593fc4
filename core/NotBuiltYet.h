#pragma once
// One warning per operation that is called before its subsystem is built: it does nothing yet.
#include <string>

void NotBuiltYet(const std::string& operation);
