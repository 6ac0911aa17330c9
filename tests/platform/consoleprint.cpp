// Prints a line of Japanese to stdout and another to stderr through Console::write, for the
// checks of what a pipe and a console receive.

#include "platform/console.h"

int main()
{
    using pigmara::Console::write;
    const bool out =
        write(stdout, QStringLiteral("色設定ファイル「テスト.col」を書き出しました。\n"));
    const bool error = write(stderr, QStringLiteral("エラー: 読み込めません（％）\n"));
    return out && error ? 0 : 1;
}
