#include "tests/support/TestWorld.h"
