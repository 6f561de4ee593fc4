#pragma once
// One error line per reference a scene lacks, however often the caller reaches for it; the caller
// then skips what needed it.
#include <string>

void MissingReference(const std::string& what);
