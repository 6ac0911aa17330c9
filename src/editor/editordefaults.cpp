#include "editor/editordefaults.h"

#include "model/coloritems.h"
#include "model/colortext.h"

#include <array>

namespace EditorDefaults
{
namespace
{

// In the file form Disp,Hutoji,FontColor,BackColor,Kasen, item 1 first.
constexpr std::array<const char *, ColorItems::Count> Values = {
    "1,0,000000,f0fbff,0", // TXT
    "1,0,000000,efefef,0", // RUL
    "1,0,ff0000,f0fbff,0", // UND
    "1,0,ff0000,efefef,0", // LNO
    "1,1,ff0000,efefef,0", // MOD
    "1,0,808080,f0fbff,0", // TAB
    "0,0,c0c0c0,f0fbff,0", // SPC
    "1,0,c0c0c0,f0fbff,0", // ZEN
    "1,0,00ffff,f0fbff,0", // CTL
    "1,0,ff8000,f0fbff,0", // EOL
    "1,0,ff00ff,f0fbff,0", // RAP
    "1,0,ffff00,000000,0", // EOF
    "0,0,0000eb,f0fbff,0", // NUM
    "1,0,000000,00ffff,0", // FND
    "1,0,ff0000,f0fbff,0", // KW1
    "1,0,0080ff,f0fbff,0", // KW2
    "1,0,008000,f0fbff,0", // CMT
    "1,0,808040,f0fbff,0", // SQT
    "1,0,400080,f0fbff,0", // WQT
    "1,0,ff0000,f0fbff,1", // URL
    "0,0,ff0000,f0fbff,0", // RK1
    "0,0,ff0000,f0fbff,0", // RK2
    "0,0,ff0000,f0fbff,0", // RK3
    "0,0,ff0000,f0fbff,0", // RK4
    "0,0,ff0000,f0fbff,0", // RK5
    "0,0,ff0000,f0fbff,0", // RK6
    "0,0,ff0000,f0fbff,0", // RK7
    "0,0,ff0000,f0fbff,0", // RK8
    "0,0,ff0000,f0fbff,0", // RK9
    "0,0,ff0000,f0fbff,0", // RKA
    "1,0,d20000,ffd0a2,0", // DFA
    "1,0,006f00,c0fdbd,0", // DFC
    "1,0,006ad5,ace9ff,0", // DFD
    "0,1,000080,f0fbff,0", // BRC
    "1,0,f0fbff,c08000,0", // MRK
};

} // namespace

ColorRec color(int n)
{
    ColorItems::requireItemNumber(n);
    return *ColorText::splitValue(QString::fromLatin1(Values[std::size_t(n - 1)]));
}

} // namespace EditorDefaults
