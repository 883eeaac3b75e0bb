// Text that goes into an XML file (SVG) as it is meant: escaped, and without
// the characters XML does not allow at all (control characters other than
// tab and the line ends, U+FFFE, U+FFFF, lone surrogates).
#pragma once

#include <QByteArray>
#include <QString>

// `text` fit to stand between two tags: <, >, & and quotes as references.
QString XmlEscaped(const QString& text);

// A UTF-8 XML document's bytes without the characters XML forbids; the rest
// is left byte for byte. For what a generator wrote unchecked.
QByteArray WithoutXmlForbiddenCharacters(const QByteArray& utf8);
