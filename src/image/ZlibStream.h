#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <limits>
#include <optional>

// zlib streams as PNG holds them (iCCP, zTXt, iTXt): inflated with a bound
// on the result, so a small hostile stream cannot claim gigabytes.
constexpr qsizetype LargestInflatedSize = 64 * 1024 * 1024;

// The inflated bytes; nothing when the stream is damaged, incomplete, or
// would inflate past `limit`. Bytes after the stream's end are ignored.
[[nodiscard]] std::optional<QByteArray> InflateZlib(QByteArrayView stream, qsizetype limit = LargestInflatedSize);

// The first `size` bytes the stream inflates to: of a stream that holds
// more than an image needs. Fewer when it is damaged or ends before.
[[nodiscard]] QByteArray InflateZlibPrefix(QByteArrayView stream, qsizetype size);

// A zlib stream of the bytes, compressed as well as zlib can.
[[nodiscard]] QByteArray DeflateZlib(QByteArrayView bytes);
