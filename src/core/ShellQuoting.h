#pragma once

#include <QByteArray>
#include <QString>

// A path as one line of text. A path that holds a control character (a line
// break, a tab, ESC, DEL, C1 codes) or bytes that are not valid UTF-8 is quoted
// as `ls --quoting-style=shell-escape` quotes it ('…' with $'\n' pieces), which a
// shell reads back to the same bytes; any other path is given as it is.
[[nodiscard]] QString ShellEscaped(const QByteArray &native);
[[nodiscard]] QString ShellEscaped(const QString &path);

// True when ShellEscaped quotes the path.
[[nodiscard]] bool NeedsShellEscape(const QByteArray &native);
