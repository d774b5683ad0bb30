#include "tests/support/RuntimeFixture.h"
