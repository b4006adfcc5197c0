#pragma once

#include "inspect/MetadataRead.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The fields of one file as the reader collects them, each value already in
// the form ExifTool's "-args -n" prints it, so that a field read here equals
// the one parsed from ExifTool's output. A hostile file cannot make the list
// grow without end: past LargestCount fields the rest are dropped.
class FieldList
{
public:
    explicit FieldList(QList<MetadataField> &fields)
        : m_fields(fields)
    {
    }

    void add(const QString &group, const QString &tag, const QString &value);
    void add(const QString &group, const QString &tag, double value) { add(group, tag, PerlNumber(value)); }
    // Bytes ExifTool shows only by their size.
    void addBinary(const QString &group, const QString &tag, qsizetype size);
    // Bytes as ExifTool prints them (unprintable ones as '.', NULs dropped),
    // read back as UTF-8.
    void addText(const QString &group, const QString &tag, QByteArrayView bytes);
    // A part that could not be read, as ExifTool reports one; nothing for an empty problem.
    void addWarning(const QString &problem);

    [[nodiscard]] QList<MetadataField> &fields() { return m_fields; }

    // Text of the Windows Latin 1 set, as ExifTool reads text of no declared set.
    [[nodiscard]] static QString Latin(QByteArrayView bytes);

    // A number as Perl prints it (15 significant digits).
    [[nodiscard]] static QString PerlNumber(double value);
    // Unprintable characters as '.', NULs and trailing white space dropped.
    [[nodiscard]] static QString Printed(const QString &value);

    static constexpr qsizetype LargestCount = 100000;

private:
    QList<MetadataField> &m_fields;
};
