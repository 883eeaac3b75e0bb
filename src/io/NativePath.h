// File names are bytes. A name given on the command line that is not UTF-8
// (a Windows-1257 name, say "p\xe9.vlm") must still open that file and write
// that name, so a path keeps its bytes through a QString: each byte that is
// no part of a UTF-8 character stands as the character U+DC00 + byte, which
// no UTF-8 name can hold. Every file system call takes NativePath(path).
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString PathFromNative(std::string_view bytes);
std::string NativePath(const QString& path);

// The name for a one-line message: as it is when it is printable UTF-8;
// otherwise in the shell's $'…' quoting, bytes that are not UTF-8 and
// control characters (a line break) as \xNN or \n, so the message stays one
// line and the name can be typed back.
QString ShownPath(const QString& path);
