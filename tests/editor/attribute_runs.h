// SPDX-License-Identifier: GPL-3.0-or-later
// How a screen reader (Orca 43) gathers a text box's text from its runs of text attributes.
#pragma once

#include <QAccessible>
#include <QString>
#include <algorithm>

namespace vexlorn::testing {

// The runs walked from the first offset: each from its start to its end, the next asked for at the
// end of the last, or one offset further when a run ends where it began; neighbouring runs without
// attributes are joined into one, from the first's start to the last's end.
inline QString TextFromAttributeRuns(QAccessibleTextInterface* text) {
    const int count = text->characterCount();
    int joinedStart = 0;
    int joinedEnd = 0;
    int offset = 0;
    while (offset < count) {
        int start = 0;
        int end = 0;
        text->attributes(offset, &start, &end);
        if (offset == 0)
            joinedStart = std::max(start, offset);
        joinedEnd = end;
        offset = std::max(end, offset + 1);
    }
    return text->text(joinedStart, joinedEnd);
}

} // namespace vexlorn::testing
