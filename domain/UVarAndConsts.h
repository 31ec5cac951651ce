#pragma once
// The whole process-wide vocabulary of the domain in one include: enumerations, their texts and
// conversions, identifiers, text and number helpers, relative date ranges, the parameter, room-text
// and grid vocabularies, and the process-wide variables.

#include "domain/ColumnGroups.h"
#include "domain/DomainEnums.h"
#include "domain/InspectionEnums.h"
#include "domain/StateEnums.h"
#include "domain/UniqueIDs.h"
#include "domain/TextHelpers.h"
#include "domain/NumberConversions.h"
#include "domain/DateRanges.h"
#include "domain/ParameterTypes.h"
#include "domain/ProcessVariables.h"
