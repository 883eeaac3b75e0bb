// Qt stamps every PDF with the clock's time. For reproducible files the
// creation date is replaced by a fixed instant (SOURCE_DATE_EPOCH).
#pragma once

#include <QByteArray>
#include <ctime>

// Rewrites the /CreationDate of the document information in place, keeping
// its length so the cross-reference offsets stay right. A date that cannot
// be rewritten at the same length is left as it was.
QByteArray WithCreationDate(QByteArray pdf, std::time_t when);
