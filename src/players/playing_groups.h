#pragma once
// The playing groups are gathered from the player records in the data layer, where the reports of
// every subsystem reach them; this name stays for the code that includes it from here.
#include "data/playing_groups.h"
