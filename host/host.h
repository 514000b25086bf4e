// Stand-in for the host framework's closed libraries and the Windows calls.
// This header gathers the pieces; each family has its own header.
#pragma once
