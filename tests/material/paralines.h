// Text lines that the print-list writer put into a captured stream: the lines
// of the paragraph blocks, without the blank that starts each of them.
#pragma once
#include "itools/ioli/ioliwrt.h"
#include "tests/testutil.h"

#include <string>
#include <vector>

inline std::vector<std::string> Para_Lines(testutil::Capture &out)
{
    End_OLI_Para(out.f);
    std::vector<std::string> lines;
    std::string all = out.text(), line;
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == '\n') {
            if (!line.empty() && line[0] == ' ')
                lines.push_back(line.substr(1));
            line.clear();
        } else {
            line += all[i];
        }
    }
    out.clear();
    return lines;
}

// Whether one of the lines holds the text.
inline bool Has_Text(const std::vector<std::string> &lines, const std::string &text)
{
    for (auto &l : lines)
        if (l.find(text) != std::string::npos)
            return true;
    return false;
}
