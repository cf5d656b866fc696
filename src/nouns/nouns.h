// The noun knowledge of the drill, in one include for its callers: the UTF-8
// character operations, the noun list and its file format, and the plural rules.
#pragma once

#include "nounlist.h"
#include "plural.h"
#include "utf8.h"
