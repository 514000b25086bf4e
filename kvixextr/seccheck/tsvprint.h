// Print text of a partial-internal-forces result.
#pragma once
#include "kvixextr/seccheck/tsvplas.h"

#include <cstdio>
#include <string>

// 0 when the stream or the result is missing, else 1. The level is not read;
// indent none prints as an empty text.
[[nodiscard]] int Print_TSV_Result(FILE *file, int level, const char *indent, const TsvResult *result);
// The same lines appended to the text (nothing without text or result).
void Append_TSV_Result(std::string *text, const char *indent, const TsvResult *result);
