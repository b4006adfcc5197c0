#pragma once

#include "LookValues.h"

#include <QStringList>

#include <optional>

// The arguments after the tool path that make a faithful clean copy: every
// field goes except what decides how the picture looks (orientation, ICC
// profile, EXIF colour space, PNG gamma and sRGB intent), and the result is
// written to output instead of changing the source.
//
// With the source's values known (read before the copy is made) they are
// written back as numbers, which gives the same bytes as copying them with
// -tagsFromFile at a fraction of the cost, as ExifTool then need not extract
// every tag of the source. Without them, ExifTool copies the fields itself.
[[nodiscard]] QStringList FaithfulArguments(const QString &output, const QString &source,
                                            const std::optional<LookValues> &values);

// The written-back value arguments for values, in the order ExifTool is given
// them; empty when a value is not of the form such a field has.
[[nodiscard]] std::optional<QStringList> LookValueArguments(const LookValues &values);
