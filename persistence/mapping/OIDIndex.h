#pragma once
// The identity map's OID index is the domain's flat OID index.
#include "domain/core/OIDIndex.h"
