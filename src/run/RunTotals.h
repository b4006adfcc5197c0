#pragma once

#include "copy/FileVerdict.h"
#include "inspect/SourceSummary.h"

#include <QString>

// The closing box's totals: how many files got which verdict, and what the
// cleaned ones had carried ("48 files cleaned: 12 had a GPS position, 40
// named the camera").
class RunTotals
{
public:
    // summary: what the source carried, when it was read.
    void add(const FileVerdict &verdict, const SourceSummary *summary = nullptr);
    void clear() { *this = RunTotals(); }

    [[nodiscard]] int cleaned() const { return m_cleaned; }
    [[nodiscard]] int leftovers() const { return m_leftovers; }
    [[nodiscard]] int notChecked() const { return m_notChecked; }
    [[nodiscard]] int failed() const { return m_failed; }
    // One line a total; empty when no file was handled.
    [[nodiscard]] QString text() const;

private:
    int m_cleaned = 0;
    int m_leftovers = 0;
    int m_notChecked = 0;
    int m_failed = 0;
    int m_gps = 0;
    int m_camera = 0;
    int m_serial = 0;
    int m_people = 0;
    int m_previews = 0;
};
