// The state every material test starts from: a fresh run (Reset_All_State)
// with the echo of messages off and the German national-annex set in force.
#pragma once
#include "host/hostmsg.h"
#include "nad/nadset.h"
#include "stahl_ec3/reset.h"
#include "tests/testutil.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

inline void Reset_Material_World()
{
    Reset_All_State();
    Host_Set_Message_Echo(0);
    Set_NAD_By_Name(NAD_NAME_GERMAN);
}

// What read answers on the bytes given, read into *r.
template <typename Record>
IoResult Read_From(const std::string &bytes, IoResult (*read)(FILE *, Record *), Record *r)
{
    FILE *f = testutil::Stream_Of(bytes);
    if (!f) {
        ADD_FAILURE() << "no stream of the bytes";
        return IO_FAILED;
    }
    const IoResult result = read(f, r);
    std::fclose(f);
    return result;
}

// The block that write makes of c (*block) read back into *r, fresh from
// init; writing and reading must both answer IO_OK (call it under
// ASSERT_NO_FATAL_FAILURE).
template <typename Record>
void Write_And_Read_Back(const Record &c, IoResult (*write)(FILE *, const Record *), void (*init)(Record *),
                         IoResult (*read)(FILE *, Record *), Record *r, std::string *block)
{
    *block = testutil::Written([&](FILE *f) { ASSERT_EQ(write(f, &c), IO_OK); });
    init(r);
    ASSERT_EQ(Read_From(*block, read, r), IO_OK);
}

// The lines of a written block between its version line and its last line.
inline std::string Block_Body(const std::string &block)
{
    const size_t last_line = block.rfind('\n', block.size() - 2) + 1;
    return block.substr(block.find('\n') + 1, last_line - block.find('\n') - 1);
}
