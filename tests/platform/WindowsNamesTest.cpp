// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowsNames.h"

#include <gtest/gtest.h>

namespace {

using Kind = WindowsNameFault::Kind;

struct NameCase {
    const char* path;
    Kind kind;
    const char* part;
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << c.path; }

class WindowsNames : public testing::TestWithParam<NameCase> {};

TEST_P(WindowsNames, TellTheFirstPartThatNamesNoFile) {
    const WindowsNameFault fault = WindowsNameFaultOf(QString::fromUtf8(GetParam().path));
    EXPECT_EQ(fault.kind, GetParam().kind);
    EXPECT_EQ(fault.part, QString::fromUtf8(GetParam().part));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsNames,
    testing::Values(NameCase{"C:/scripts/tower.vlk", Kind::None, ""},
                    NameCase{"C:/", Kind::None, ""},
                    NameCase{"//server/share/tower.vlk", Kind::None, ""},
                    NameCase{"C:/scripts/console.vlk", Kind::None, ""},
                    NameCase{"C:/scripts/COM10", Kind::None, ""},
                    NameCase{"C:/scripts/.vlk", Kind::None, ""},
                    NameCase{"C:/scripts/CON", Kind::Device, "CON"},
                    NameCase{"C:/scripts/nul.vlk", Kind::Device, "nul.vlk"},
                    NameCase{"C:/scripts/Aux.tar.gz", Kind::Device, "Aux.tar.gz"},
                    NameCase{"C:/scripts/prn .vlk", Kind::Device, "prn .vlk"},
                    NameCase{"C:/scripts/COM1.vlk", Kind::Device, "COM1.vlk"},
                    NameCase{"C:/scripts/lpt9", Kind::Device, "lpt9"},
                    NameCase{"C:/scripts/COM\u00B9", Kind::Device, "COM\u00B9"},
                    NameCase{"C:/scripts/CONOUT$", Kind::Device, "CONOUT$"},
                    NameCase{"C:/nul/tower.vlk", Kind::Device, "nul"},
                    NameCase{"//./COM1", Kind::Device, "COM1"},
                    NameCase{"C:/scripts/tower.", Kind::TrailingDotOrSpace, "tower."},
                    NameCase{"C:/scripts/tower ", Kind::TrailingDotOrSpace, "tower "},
                    NameCase{"C:/old ./tower.vlk", Kind::TrailingDotOrSpace, "old ."},
                    NameCase{"C:/scripts/a.vlk:hidden", Kind::Character, "a.vlk:hidden"},
                    NameCase{"C:/scripts/what?.vlk", Kind::Character, "what?.vlk"},
                    NameCase{"C:/scripts/tab\t.vlk", Kind::Character, "tab\t.vlk"},
                    NameCase{"C:/scripts/CON:", Kind::Character, "CON:"}));

} // namespace
