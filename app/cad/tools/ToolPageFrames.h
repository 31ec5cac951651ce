#pragma once
// The Grid and Sections pages of the drawing-tool window, as far as the tool manager talks to them:
// the grid-manager frame and the section list frame.

#include "app/cad/tools/FraGridManager.h"
#include "app/cad/tools/FraSectionList.h"
