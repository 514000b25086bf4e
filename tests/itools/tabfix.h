// Shared set-up of the print-list table tests: the writer and layout headers
// and the stream, text and golden-file helpers.
#pragma once
#include "itools/ioli/iolitabkey.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ioli/ioliwrtver.h"
#include "tests/testutil.h"

#include <string>
#include <vector>

using testutil::Lines_Of;
