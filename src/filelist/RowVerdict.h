#pragma once

#include <QString>

// What the last run made of one row, as the list shows it: one word in the
// "Result" column and a tooltip with the details (what the file carried, or
// why it got no clean copy). None until a run has handled the row.
struct RowVerdict
{
    enum class Kind
    {
        None,
        Cleaned, // a checked clean copy
        NotChecked, // a copy that could not be read back
        Leftovers, // a copy that still holds fields ExifTool cannot remove
        Failed, // no copy
    };

    Kind kind = Kind::None;
    QString details;

    [[nodiscard]] QString word() const;
    [[nodiscard]] bool operator==(const RowVerdict &other) const
    {
        return kind == other.kind && details == other.details;
    }
};
