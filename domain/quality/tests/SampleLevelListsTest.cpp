#include "domain/quality/tests/SamplingFixture.h"
