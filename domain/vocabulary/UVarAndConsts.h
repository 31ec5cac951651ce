#pragma once
// The whole process-wide vocabulary of the domain in one include: enumerations, their texts and
// conversions, identifiers, text and number helpers, relative date ranges, the parameter, room-text
// and grid vocabularies, and the process-wide variables.

#include "domain/vocabulary/ColumnGroups.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "domain/vocabulary/StateEnums.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/helpers/NumberConversions.h"
#include "domain/helpers/DateRanges.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "domain/core/ProcessVariables.h"
