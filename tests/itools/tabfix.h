// Shared set-up of the print-list table tests: the writer and layout headers
// and the stream, text and golden-file helpers.
#pragma once
#include "itools/iolitabkey.h"
#include "itools/ioliwrt.h"
#include "itools/ioliwrtlay.h"
#include "itools/ioliwrtln.h"
#include "itools/ioliwrtver.h"
#include "tests/testutil.h"

#include <string>
#include <vector>

using testutil::Lines_Of;
